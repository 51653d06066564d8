#pragma once
// FillGeometry: the part of a rectangle that a filled image shows. Pure geometry in the
// image's own space, so the fill rules can be checked without drawing.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class FillGeometry {
 public:
  using Polygon = std::vector<Vector2>;

  // Linear: the slice of `rect` that a horizontal (or vertical) fill of `amount` (0..1)
  // shows, growing from the left (bottom) edge, or from the right (top) one when `fromEnd`.
  static Rect Linear(const Rect& rect, float amount, bool vertical, bool fromEnd);

  // Radial360: convex pieces that together cover `amount` (0..1) of a full turn around the
  // centre of `rect`, starting at `startDegrees` (0 right, 90 up) and turning clockwise or
  // counter-clockwise, each clipped to `clip`. Empty pieces are left out.
  static std::vector<Polygon> Radial360(const Rect& rect, const Rect& clip, float amount, float startDegrees,
                                        bool clockwise);

  // ClipToRect: a convex polygon cut to an axis-aligned rectangle.
  static Polygon ClipToRect(const Polygon& polygon, const Rect& r);

  // Area: the (unsigned) area of a simple polygon.
  static float Area(const Polygon& polygon);
};

}  // namespace engine
