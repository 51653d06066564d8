#pragma once
// Gradients as values, so a shape description can carry one and the shading recipe can
// paint its base with it instead of a flat colour.

#include <cairo.h>

#include <utility>
#include <vector>

#include "tools/contentgen/draw/Color.h"

namespace contentgen::draw {

struct Gradient {
  bool radial = false;
  // Linear: from (x0, y0) to (x1, y1). Radial: circles (x0, y0, r0) to (x1, y1, r1).
  double x0 = 0, y0 = 0, r0 = 0, x1 = 0, y1 = 0, r1 = 0;
  std::vector<std::pair<double, Color>> stops;
};

Gradient Vertical(double y0, const Color& top, double y1, const Color& bottom);
Gradient Linear(double x0, double y0, const Color& from, double x1, double y1, const Color& to);
Gradient Radial(double cx, double cy, double radius, const Color& inner, const Color& outer);

// Sets the gradient as the source of cr. The pattern is released by cairo with the source.
void SetGradient(cairo_t* cr, const Gradient& g);
// Fills the current path with the gradient, keeping the path.
void FillGradientPreserve(cairo_t* cr, const Gradient& g);

}  // namespace contentgen::draw
