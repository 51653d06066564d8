#pragma once
// Writes cairo's premultiplied ARGB32 pixels as a straight-alpha RGBA PNG, the format the
// atlas pages and textures use.

#include <cstdint>
#include <filesystem>

namespace contentgen::bake {

// pixels: rows of `stride` bytes in cairo's native-endian premultiplied ARGB32.
// Throws std::runtime_error when the file cannot be written.
void WritePng(const std::filesystem::path& file, const unsigned char* pixels, int width, int height,
              int stride);

}  // namespace contentgen::bake
