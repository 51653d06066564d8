#pragma once
// What an art module hands to the baker: named drawings on canvases measured in units
// (1 unit = 1 pixel at the 1x density). The baker scales, trims, packs and writes them.

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace contentgen {

// Draws in units, origin top-left, y down. The context is already scaled to the density.
using DrawFunction = std::function<void(cairo_t*)>;

struct SpriteDef {
  std::string name;
  double width = 0;   // untrimmed canvas, units
  double height = 0;
  double pivotX = 0.5;  // normalized, origin bottom-left
  double pivotY = 0.5;
  DrawFunction draw;
};

struct AtlasDef {
  std::string resourcePath;  // "Dressup/FemaleDressupAtlas"
  std::vector<SpriteDef> sprites;
  // Sprites the first screens show: packed alone on page 0, so that a small page is all the
  // first frame decodes while the others decode behind it. Names not in `sprites` are ignored.
  std::vector<std::string> firstPage;
};

struct TextureDef {
  std::string resourcePath;  // "Room/Backgrounds/bg_01"
  double width = 0;
  double height = 0;
  DrawFunction draw;
};

}  // namespace contentgen
