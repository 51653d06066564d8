#pragma once
// Bakes drawings into the files the engine loads: atlases (trimmed frames packed into PNG
// pages plus a JSON index) and textures (one PNG each), at every density.
// The layout and the index format are described in docs/ARCHITECTURE.md.

#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/contentgen/ArtTypes.h"

namespace contentgen::bake {

struct Density {
  std::string folder;  // "1x"
  double scale;        // output pixels per canvas unit
};

const std::vector<Density>& Densities();  // 1x and 0.5x

inline constexpr int kMaxPageSize = 2048;
inline constexpr int kPadding = 2;

// A sprite drawn at one density and cut to its alpha bounds.
struct BakedSprite {
  std::string name;
  int sourceW = 0, sourceH = 0;  // untrimmed size, pixels
  int offsetX = 0, offsetY = 0;  // top-left of the frame in the untrimmed image (y down)
  int w = 0, h = 0;              // frame size; a fully transparent sprite is 1 x 1
  double pivotX = 0.5, pivotY = 0.5;
  std::vector<unsigned char> pixels;  // premultiplied ARGB32, w * 4 bytes per row
};

// Draws the sprite with its canvas scaled by `scale` and trims it.
BakedSprite BakeSprite(const SpriteDef& sprite, double scale);

// Writes <resourcesDir>/<density>/<resource path>.atlas.json and its pages for every density.
// Sprites are drawn in parallel. Throws std::runtime_error on a write failure, a duplicate
// sprite name or a frame too large for a page.
void WriteAtlas(const AtlasDef& atlas, const std::filesystem::path& resourcesDir);
// Writes <resourcesDir>/<density>/<resource path>.png for every density.
void WriteTexture(const TextureDef& texture, const std::filesystem::path& resourcesDir);

}  // namespace contentgen::bake
