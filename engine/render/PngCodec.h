#pragma once
// PNG reading and writing with libpng. Images are RGBA8 with straight alpha; every PNG
// colour type is converted to that on decode.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/backend/RenderBackend.h"

namespace engine {

// PngHeader: the size stored in a PNG's header, read without decoding the pixels.
struct PngHeader {
  int width = 0;
  int height = 0;
};

// PngText: the text chunks written with an image ("Title", "Description"). Empty fields
// are left out; ASCII values are written as tEXt chunks, others as UTF-8 iTXt chunks.
// Whatever the fields hold, the chunks hold no control bytes: each control character
// (line breaks and tabs too) is written as a space, malformed UTF-8 as U+FFFD.
struct PngText {
  std::string title;
  std::string description;
};

// The largest side we accept: bigger images are refused rather than allocated.
inline constexpr int kMaxPngSide = 16384;

// ReadPngHeader: width and height from the file's header. Nothing when the file is
// missing, not a PNG, or larger than kMaxPngSide on a side.
std::optional<PngHeader> ReadPngHeader(const std::filesystem::path& path);

// DecodePng: decodes PNG bytes. An empty image when the bytes are not a valid PNG,
// are truncated, or exceed kMaxPngSide. Never throws for bad input.
PixelImage DecodePng(std::span<const std::uint8_t> bytes);
// DecodePngFile: reads and decodes a file; an empty image on any failure.
PixelImage DecodePngFile(const std::filesystem::path& path);

// EncodePng: the image as PNG bytes with the given zlib level (0-9; 1 is fast and still
// small for screenshots). Text chunks carry the title and description. Empty on failure
// (an empty image included).
std::vector<std::uint8_t> EncodePng(const PixelImage& image, const PngText& text = {},
                                    int compressionLevel = 6);

// AbandonPngDecodes: every decode running or started from now on gives up at its next row
// and returns an empty image; for the end of the process only, so an exit never waits for
// pages nobody will see.
void AbandonPngDecodes();
// PngDecodesAbandoned: whether AbandonPngDecodes was called: an empty picture then means
// the process is ending, not damaged art.
bool PngDecodesAbandoned();

// ReadPngText: the title and description chunks of PNG bytes (empty fields when absent).
PngText ReadPngText(std::span<const std::uint8_t> bytes);

}  // namespace engine
