/*
 * Appends closed outlines to the current path without painting them. Each starts its own sub-path,
 * so no line joins it to earlier points and several shapes can be gathered for one fill. Cairo
 * arcs and curves do the work, except for the star's straight edges.
 */
#include "tools/contentgen/draw/Shapes.h"

#include <cmath>

namespace contentgen::draw {

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_new_sub_path(cr);
  // The scale covers only the arc and is undone before any stroke, so outlines keep an even width.
  // Both radii must be nonzero, since cairo rejects a singular matrix.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
}

void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // Capped at half the shorter side: 100 by 40 with radius 30 gives 20, a pill.
  const double r = std::fmin(radius, std::fmin(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void HeartPath(cairo_t* cr, double cx, double cy, double width) {
  const double s = width / 2;
  cairo_new_sub_path(cr);
  // Runs from the bottom tip up the left side to the dip, then back down the right. Width 100 puts
  // the tip 47.5 below cy and the dip 22.5 above.
  cairo_move_to(cr, cx, cy + s * 0.95);
  cairo_curve_to(cr, cx - s * 0.35, cy + s * 0.6, cx - s * 1.05, cy + s * 0.15, cx - s, cy - s * 0.3);
  cairo_curve_to(cr, cx - s * 0.95, cy - s * 0.95, cx - s * 0.15, cy - s * 1.0, cx, cy - s * 0.45);
  cairo_curve_to(cr, cx + s * 0.15, cy - s * 1.0, cx + s * 0.95, cy - s * 0.95, cx + s, cy - s * 0.3);
  cairo_curve_to(cr, cx + s * 1.05, cy + s * 0.15, cx + s * 0.35, cy + s * 0.6, cx, cy + s * 0.95);
  cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double r = (i % 2 == 0) ? outer : inner;
    // The quarter turn back puts the first tip at the top, as y grows downwards; five points give
    // ten vertices 36 degrees apart.
    const double a = rotation - kPi / 2 + i * kPi / points;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
}

void SparklePath(cairo_t* cr, double cx, double cy, double size) {
  const double s = size / 2, w = size * 0.12;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - s);
  // Control points near the centre pull the sides inwards.
  cairo_curve_to(cr, cx + w * 0.3, cy - w, cx + w, cy - w * 0.3, cx + s, cy);
  cairo_curve_to(cr, cx + w, cy + w * 0.3, cx + w * 0.3, cy + w, cx, cy + s);
  cairo_curve_to(cr, cx - w * 0.3, cy + w, cx - w, cy + w * 0.3, cx - s, cy);
  cairo_curve_to(cr, cx - w, cy - w * 0.3, cx - w * 0.3, cy - w, cx, cy - s);
  cairo_close_path(cr);
}

}  // namespace contentgen::draw
