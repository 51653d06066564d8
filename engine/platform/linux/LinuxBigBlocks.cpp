// Big blocks on Linux: mappings of their own that start on a huge page and are advised
// to be made of huge pages.

#include <sys/mman.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

#include "engine/platform/OperatingSystem.h"

namespace engine {
namespace {

#if defined(MADV_HUGEPAGE)

// With glibc's own mappings, whose header sits in the first page, the first and last
// 2 MiB of every block were small pages, which made up most of the cost of freeing one.
constexpr std::size_t kHuge = 2u * 1024 * 1024;
constexpr std::size_t kSmall = 4096;

std::size_t RoundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

// The live big blocks and their mapped lengths. Few ever live at once (the atlas pages in
// use); when the table is full a block simply comes from malloc. Every free in the process
// asks it, so while nothing is live the count answers without the lock or the scan.
class BigBlocks {
 public:
  bool Add(void* block, std::size_t length) {
    std::lock_guard<std::mutex> lock(mutex);
    for (auto& slot : live)
      if (slot.first == nullptr) {
        slot = {block, length};
        count.fetch_add(1, std::memory_order_release);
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
  // A block handed to another thread arrives after its Add, so that thread sees it counted.
  std::atomic<int> count{0};

  std::size_t Look(void* block, bool forget) {
    if (count.load(std::memory_order_acquire) == 0) return 0;
    std::lock_guard<std::mutex> lock(mutex);
    for (auto& slot : live)
      if (slot.first == block) {
        const std::size_t length = slot.second;
        if (forget) {
          slot = {nullptr, 0};
          count.fetch_sub(1, std::memory_order_relaxed);
        }
        return length;
      }
    return 0;
  }
};

BigBlocks& Blocks() {
  static auto* const blocks = new BigBlocks();  // used by the allocator up to the very end
  return *blocks;
}

#endif

}  // namespace

#if defined(MADV_HUGEPAGE)

// Its last stretch is a huge page too when most of it is used, and small pages otherwise,
// so that the resident size stays within half a huge page of what was asked.
void* os::MapBigBlock(std::size_t size) {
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

bool os::UnmapBigBlock(void* block) {
  if (block == nullptr) return false;
  const std::size_t length = Blocks().Take(block);
  if (length == 0) return false;
  munmap(block, length);
  return true;
}

std::size_t os::BigBlockLength(void* block) { return Blocks().Length(block); }

#else

void* os::MapBigBlock(std::size_t) { return nullptr; }
bool os::UnmapBigBlock(void*) { return false; }
std::size_t os::BigBlockLength(void*) { return 0; }

#endif

}  // namespace engine
