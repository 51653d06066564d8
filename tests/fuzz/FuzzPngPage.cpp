// The PNG page loader on any bytes: never a crash or an oversized allocation; an image it
// accepts has RGBA bytes for exactly its size, within the largest side we accept.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/render/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  engine::PixelImage image = engine::DecodePng(bytes);
  if (!image.Empty()) {
    if (image.width <= 0 || image.height <= 0 || image.width > engine::kMaxPngSide || image.height > engine::kMaxPngSide ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
      std::abort();
  }
  engine::ReadPngText(bytes);
  return 0;
}
