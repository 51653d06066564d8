#include "engine/backend/sdl/SdlLargeBlocks.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {
namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)

// SDL's big blocks (texture surfaces) live in mappings of our own that start on a huge
// page: with glibc's, whose header sits in the first page, the first and last 2 MiB of
// every block were small pages, which made up most of the cost of freeing a page.
constexpr std::size_t kHuge = 2u * 1024 * 1024;
constexpr std::size_t kSmall = 4096;

std::size_t RoundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

// The live big blocks and their mapped lengths. Few ever live at once (the atlas pages in
// use); when the table is full a block simply comes from malloc.
class BigBlocks {
 public:
  bool Add(void* block, std::size_t length) {
    std::lock_guard<std::mutex> lock(mutex);
    for (auto& slot : live)
      if (slot.first == nullptr) {
        slot = {block, length};
        return true;
      }
    return false;
  }
  // Length: the mapped length of a big block; 0 for any other pointer. Take also forgets it.
  std::size_t Length(void* block) { return Look(block, false); }
  std::size_t Take(void* block) { return Look(block, true); }

 private:
  std::mutex mutex;
  std::array<std::pair<void*, std::size_t>, 128> live{};

  std::size_t Look(void* block, bool forget) {
    std::lock_guard<std::mutex> lock(mutex);
    for (auto& slot : live)
      if (slot.first == block) {
        const std::size_t length = slot.second;
        if (forget) slot = {nullptr, 0};
        return length;
      }
    return 0;
  }
};

BigBlocks& Blocks() {
  static auto* const blocks = new BigBlocks();  // used by SDL up to the very end
  return *blocks;
}

// MapBig: a fresh mapping of `size` bytes, starting on a huge page and asked to be made
// of huge pages (advice only: without them it is made of small ones). Its last stretch
// is a huge page too when most of it is used, and small pages otherwise, so that the
// resident size stays within half a huge page of what was asked. Null when out of
// address space or bookkeeping.
void* MapBig(std::size_t size) {
  std::size_t length = RoundUp(size, kSmall);
  if (length % kHuge >= kHuge * 3 / 4) length = RoundUp(length, kHuge);
  void* raw = mmap(nullptr, length + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = RoundUp(start, kHuge);
  if (aligned > start) munmap(raw, aligned - start);
  if (const std::size_t after = start + kHuge - aligned; after > 0)  // the slack past the block
    munmap(reinterpret_cast<void*>(aligned + length), after);
  void* block = reinterpret_cast<void*>(aligned);
  if (length >= kHuge) madvise(block, length / kHuge * kHuge, MADV_HUGEPAGE);
  if (!Blocks().Add(block, length)) {
    munmap(block, length);
    return nullptr;
  }
  return block;
}

// UnmapBig: frees `block` if it is one of ours. False for any other pointer.
bool UnmapBig(void* block) {
  if (block == nullptr) return false;
  const std::size_t length = Blocks().Take(block);
  if (length == 0) return false;
  munmap(block, length);
  return true;
}

std::size_t MappedLength(void* block) { return Blocks().Length(block); }

#else

void* MapBig(std::size_t) { return nullptr; }
bool UnmapBig(void*) { return false; }
std::size_t MappedLength(void*) { return 0; }

#endif

void* Malloc(std::size_t size) {
  if (size >= kOwnMappingBytes)
    if (void* block = MapBig(size)) return block;
  return std::malloc(size);
}

void* Calloc(std::size_t count, std::size_t size) {
  if (size != 0 && count > SIZE_MAX / size) return nullptr;
  if (count * size >= kOwnMappingBytes)
    if (void* block = MapBig(count * size)) return block;  // fresh mappings read as zeros
  return std::calloc(count, size);
}

void* Realloc(void* old, std::size_t size) {
  if (old == nullptr) return Malloc(size);
  const std::size_t oldLength = MappedLength(old);
  if (oldLength == 0) return std::realloc(old, size);  // stays where malloc put it
  // A big block grows or shrinks by moving.
  void* block = Malloc(size);
  if (block == nullptr) return nullptr;
  std::memcpy(block, old, oldLength < size ? oldLength : size);
  UnmapBig(old);
  return block;
}

void Free(void* block) {
  if (!UnmapBig(block)) std::free(block);
}

}  // namespace

void UseOwnMappingsForLargeBlocks() {
#if defined(__GLIBC__)
  // A fixed threshold for the game's own big blocks (decoded pixels on the null renderer,
  // photos): glibc's moving one would put them on the heap after the first free, where
  // they stay resident. It stays above a frame's size (8 MiB at 1080 x 1920): the software
  // renderer makes and frees temporary surfaces of up to that size in every frame, and a
  // fresh mapping for each cost tens of milliseconds a frame in page faults. The trim
  // threshold is twice it, as glibc's own rule would set it.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnMappingBytes));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kOwnMappingBytes));
  // One heap for every thread: a worker's decode buffers, freed after the upload, are then
  // reused by the next block anyone needs instead of staying resident in an arena of its
  // own (about 4 MiB a worker). Workers allocate a few big blocks a page, so they never
  // wait on each other for it.
  mallopt(M_ARENA_MAX, 1);
#endif
  // Anything SDL took before this call came from malloc, and Free still hands it there.
  SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free);
}

}  // namespace engine
