#include "engine/backend/sdl/SdlLargeBlocks.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {
namespace {

// The block's whole 2 MiB stretches, asked for as huge pages before anything touches them
// (SDL clears a new surface right after allocating it). Only blocks in mappings of their
// own: advising the heap would make it keep huge pages after small frees.
void AdviseHugePages([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (block == nullptr || size < kOwnMappingBytes) return;
  constexpr std::uintptr_t kHuge = 2u * 1024 * 1024;
  const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(block) + kHuge - 1) & ~(kHuge - 1);
  const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(block) + size) & ~(kHuge - 1);
  // Advice only: where the kernel has no huge pages the block is simply made of small ones.
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

void* Malloc(std::size_t size) {
  void* block = std::malloc(size);
  AdviseHugePages(block, size);
  return block;
}

void* Calloc(std::size_t count, std::size_t size) {
  void* block = std::calloc(count, size);
  if (block != nullptr) AdviseHugePages(block, count * size);  // calloc checked the product
  return block;
}

void* Realloc(void* old, std::size_t size) {
  void* block = std::realloc(old, size);
  AdviseHugePages(block, size);
  return block;
}

void Free(void* block) { std::free(block); }

}  // namespace

void UseOwnMappingsForLargeBlocks() {
#if defined(__GLIBC__)
  // A fixed threshold: glibc's moving one would put pages on the heap after the first
  // free, where unloaded pages stay resident. It stays above a frame's size (8 MiB at
  // 1080 x 1920): the software renderer makes and frees temporary surfaces of up to that
  // size in every frame, and a fresh mapping for each cost tens of milliseconds a frame in
  // page faults. The trim threshold is twice it, as glibc's own rule would set it.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnMappingBytes));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kOwnMappingBytes));
#endif
  // The same allocator underneath as SDL's own default, so a block SDL took before this
  // call is still freed correctly after it.
  SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free);
}

}  // namespace engine
