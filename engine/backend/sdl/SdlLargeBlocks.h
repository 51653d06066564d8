#pragma once
// SdlLargeBlocks: how the process allocates the big blocks an atlas page lives in (its
// decoded pixels and the renderer's copy, 11-16 MiB each). Call it first thing in main(),
// before SDL allocates much.

namespace engine {

// Blocks of at least kOwnMappingBytes get a mapping of their own, handed back to the
// system when freed; SDL's (every texture surface) start on a huge page and are made of
// huge pages where the kernel offers them, so filling a page takes a few hundred faults
// instead of thousands, and freeing it, at a scene change or at exit, a handful of page
// frees instead of thousands.
inline constexpr unsigned long kOwnMappingBytes = 10ul * 1024 * 1024;
void UseOwnMappingsForLargeBlocks();

}  // namespace engine
