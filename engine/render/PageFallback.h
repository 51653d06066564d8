#pragma once
// PageFallback: pixels for art whose own file cannot be decoded (a page cut short, a
// damaged stream behind an intact header), drawn from the other density's copy of the same
// art and scaled to this one's. The sprites keep their frames, so nothing that holds them
// notices; only the drawing is a little softer (0.5x art drawn at 1x) until the game is
// reinstalled. Runs wherever the page decodes: a worker thread or the first draw.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/RenderBackend.h"
#include "engine/core/Math.h"

namespace engine {

// PageSprite: where one sprite of a page lies: its frame in the page's pixels and the
// frame's top-left inside the untrimmed image, in canvas units.
struct PageSprite {
  std::string name;
  RectInt frame;
  Vector2 trimOffset;
};

// PageLayout: the sprites of one page and its density (pixels per canvas unit).
struct PageLayout {
  int width = 0;
  int height = 0;
  float scale = 1.0f;
  std::vector<PageSprite> sprites;
};

// ComposePageFrom: the page drawn from the sprites of the same names in the atlas at
// `otherIndex` (read and decoded here, without any fallback of its own). Empty, with the
// reason in *error, when that atlas cannot be loaded, lacks one of the page's sprites or
// cannot decode a page it needs.
PixelImage ComposePageFrom(const PageLayout& layout, const std::filesystem::path& otherIndex, std::string* error);

// ScaledImage: the whole image resampled to width x height (premultiplied bilinear, so a
// 2:1 reduction averages each 2 x 2 block). Empty for an empty image or size.
PixelImage ScaledImage(const PixelImage& image, int width, int height);

}  // namespace engine
