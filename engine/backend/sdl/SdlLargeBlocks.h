#pragma once
// SdlLargeBlocks: how SDL allocates the big blocks an atlas page lives in (its texture
// surfaces, 11-16 MiB each). Call it first thing in main(), after os::ApplyMemoryPolicy
// and before SDL allocates much.

#include "engine/platform/OperatingSystem.h"

namespace engine {

// SDL's blocks of at least kOwnMappingBytes get a mapping of their own from the system
// (os::MapBigBlock), handed back to it when freed: on Linux made of huge pages where the
// kernel offers them, so filling a page takes a few hundred faults instead of thousands,
// and freeing it, at a scene change or at exit, a handful of page frees instead of
// thousands. Where the system has no such mapping they come from malloc as before.
// FRILLORA_BIG_BLOCKS=malloc leaves SDL's blocks with malloc (benchmarks compare the two).
inline constexpr unsigned long kOwnMappingBytes = os::kBigBlockBytes;
void UseOwnMappingsForLargeBlocks();

}  // namespace engine
