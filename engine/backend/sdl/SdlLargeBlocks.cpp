#include "engine/backend/sdl/SdlLargeBlocks.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/platform/OperatingSystem.h"

namespace engine {
namespace {

void* Malloc(std::size_t size) {
  if (size >= kOwnMappingBytes)
    if (void* block = os::MapBigBlock(size)) return block;
  return std::malloc(size);
}

void* Calloc(std::size_t count, std::size_t size) {
  if (size != 0 && count > SIZE_MAX / size) return nullptr;
  if (count * size >= kOwnMappingBytes)
    if (void* block = os::MapBigBlock(count * size)) return block;  // fresh mappings read as zeros
  return std::calloc(count, size);
}

void* Realloc(void* old, std::size_t size) {
  if (old == nullptr) return Malloc(size);
  const std::size_t oldLength = os::BigBlockLength(old);
  if (oldLength == 0) return std::realloc(old, size);  // stays where malloc put it
  // A big block grows or shrinks by moving.
  void* block = Malloc(size);
  if (block == nullptr) return nullptr;
  std::memcpy(block, old, oldLength < size ? oldLength : size);
  os::UnmapBigBlock(old);
  return block;
}

void Free(void* block) {
  if (!os::UnmapBigBlock(block)) std::free(block);
}

}  // namespace

void UseOwnMappingsForLargeBlocks() {
  // For the benchmark that weighs the mappings against malloc (bench/BigBlocksBench.sh).
  if (const char* chosen = std::getenv("FRILLORA_BIG_BLOCKS"); chosen != nullptr && std::strcmp(chosen, "malloc") == 0)
    return;
  // Anything SDL took before this call came from malloc, and Free still hands it there.
  SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free);
}

}  // namespace engine
