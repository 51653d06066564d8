/*
 * Builds two-stop gradient values and turns them into cairo sources. The factories only fill in a
 * struct; a cairo pattern exists once SetGradient makes one. Coordinates are read in the user
 * space in force when the source is set.
 */
#include "tools/contentgen/draw/Gradient.h"

namespace contentgen::draw {

Gradient Vertical(double y0, const Color& top, double y1, const Color& bottom) {
  return Linear(0, y0, top, 0, y1, bottom);
}

Gradient Linear(double x0, double y0, const Color& from, double x1, double y1, const Color& to) {
  Gradient g;
  g.x0 = x0;
  g.y0 = y0;
  g.x1 = x1;
  g.y1 = y1;
  g.stops = {{0.0, from}, {1.0, to}};
  return g;
}

Gradient Radial(double cx, double cy, double radius, const Color& inner, const Color& outer) {
  Gradient g;
  g.radial = true;
  g.x0 = g.x1 = cx;
  g.y0 = g.y1 = cy;
  g.r0 = 0;
  g.r1 = radius;
  g.stops = {{0.0, inner}, {1.0, outer}};
  return g;
}

void SetGradient(cairo_t* cr, const Gradient& g) {
  cairo_pattern_t* pattern = g.radial
                                 ? cairo_pattern_create_radial(g.x0, g.y0, g.r0, g.x1, g.y1, g.r1)
                                 : cairo_pattern_create_linear(g.x0, g.y0, g.x1, g.y1);
  for (const auto& [offset, c] : g.stops) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
  }
  // The context takes its own reference here, so ours can be dropped right after.
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

void FillGradientPreserve(cairo_t* cr, const Gradient& g) {
  // The gradient stays the source afterwards, so set a colour before stroking the kept path.
  SetGradient(cr, g);
  cairo_fill_preserve(cr);
}

}  // namespace contentgen::draw
