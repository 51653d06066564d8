#pragma once
// FontBackend: shapes and rasterises one line of UTF-8 text. Text is split into runs by
// script and each run gets a font that covers it (Latin, Japanese, Thai), so no glyph is
// missing. Wrapping and alignment are the UI's job; this draws single lines.

#include <string_view>

#include "engine/backend/RenderBackend.h"

namespace engine {

struct FontStyle {
  int pixelSize = 32;
  bool bold = false;
};

class FontBackend {
 public:
  virtual ~FontBackend() = default;
  // MeasureText: width and line height in pixels of the shaped line.
  virtual Vector2Int MeasureText(std::string_view utf8, const FontStyle& style) = 0;
  // RenderText: the shaped line as white glyphs with alpha (tint it when drawing).
  // Empty text gives an empty image.
  virtual PixelImage RenderText(std::string_view utf8, const FontStyle& style) = 0;
  // MissingGlyphs: how many characters of the text no available font covers.
  virtual int MissingGlyphs(std::string_view utf8) = 0;
};

}  // namespace engine
