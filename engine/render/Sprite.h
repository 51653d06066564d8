#pragma once
// Sprite: a named rectangle of a texture, with its untrimmed size, offset and pivot.
// Sizes are canvas units (output pixels divided by the density the art was baked at).

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class Texture;

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;  // null for sprites that have no pixels (null backend, tests)
  RectInt frame;                     // pixel rectangle in the texture, origin top-left
  Vector2 size;                      // untrimmed size in units
  Vector2 trimOffset;                // top-left of the frame inside the untrimmed image, units, y down
  Vector2 trimSize;                  // size of the frame in units
  Vector2 pivot{0.5f, 0.5f};         // normalized in the untrimmed image, origin bottom-left
  float pixelsPerUnit = 1.0f;        // the density the art was baked at
};

}  // namespace engine
