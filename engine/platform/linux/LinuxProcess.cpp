// The process on Linux with glibc: the allocator's settings and the immediate end.

#include <cstdlib>  // first: it says whether this is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/platform/OperatingSystem.h"

namespace engine {

void os::ApplyMemoryPolicy() {
#if defined(__GLIBC__)
  // A fixed threshold for the game's own big blocks (decoded pixels on the null renderer,
  // photos): glibc's moving one would put them on the heap after the first free, where
  // they stay resident. It stays above a frame's size (8 MiB at 1080 x 1920): the software
  // renderer makes and frees temporary surfaces of up to that size in every frame, and a
  // fresh mapping for each cost tens of milliseconds a frame in page faults. The trim
  // threshold is twice it, as glibc's own rule would set it.
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(kBigBlockBytes));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kBigBlockBytes));
  // One heap for every thread: a worker's decode buffers, freed after the upload, are then
  // reused by the next block anyone needs instead of staying resident in an arena of its
  // own (about 4 MiB a worker). Workers allocate a few big blocks a page, so they never
  // wait on each other for it.
  mallopt(M_ARENA_MAX, 1);
#endif
}

void os::EndNow(int status) { std::_Exit(status); }

}  // namespace engine
