#pragma once
// The one shading recipe every wardrobe shape uses, so skin, hair and cloth read as one look:
// clip to the shape, paint the shadow tone, paint the base again shifted up-left (a crescent
// of shadow stays lower right), add one highlight ellipse, then stroke the outline unclipped
// with round joins. The outline is the fill mixed half-and-half with the ink.

#include <cairo.h>

#include <functional>
#include <optional>

#include "tools/contentgen/draw/Color.h"
#include "tools/contentgen/draw/Gradient.h"

namespace contentgen::draw {

// Adds a shape to the current path. Called several times per shape, so it must not stroke
// or fill.
using PathFn = std::function<void(cairo_t*)>;

struct HighlightSpot {
  double cx = 0, cy = 0, rx = 0, ry = 0;
  double angle = -0.5;  // radians, tilted along the light from the upper left
  double alpha = 0.55;
};

struct Shade {
  Color fill{};
  std::optional<Gradient> gradient{};  // base painted with this instead of the flat fill
  std::optional<Color> shadow{};      // default ShadowOf(fill)
  std::optional<Color> outline{};     // default OutlineOf(fill)
  double shiftX = -10, shiftY = -10;  // base offset over the shadow (up-left)
  double lineWidth = 3.5;             // 0: no outline
  // Default: an ellipse in the upper left of the shape's extents; nullopt-like "none" with
  // highlight = false.
  bool highlight = true;
  std::optional<HighlightSpot> spot{};
  double highlightAlpha = 0.5;
};

// Paints the shape with the recipe. Leaves the current path empty and the state unchanged.
void Shaded(cairo_t* cr, const PathFn& path, const Shade& shade);
// A flat fill with an outline in OutlineOf(fill) (small details where shading is noise).
void Flat(cairo_t* cr, const PathFn& path, const Color& fill, double lineWidth = 3.0);
void FillPath(cairo_t* cr, const PathFn& path, const Color& fill);
void StrokePath(cairo_t* cr, const PathFn& path, const Color& line, double width);
// Paints whatever paintInside draws, clipped to the shape (folds, patterns, shine).
void Clipped(cairo_t* cr, const PathFn& path, const std::function<void(cairo_t*)>& paintInside);

}  // namespace contentgen::draw
