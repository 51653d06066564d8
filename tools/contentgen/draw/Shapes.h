#pragma once
// Basic closed shapes added to the current path (new sub-path each), in canvas units.

#include <cairo.h>

namespace contentgen::draw {

constexpr double kPi = 3.14159265358979323846;

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void HeartPath(cairo_t* cr, double cx, double cy, double width);  // (cx, cy) is the centre
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5,
              double rotation = 0);
void SparklePath(cairo_t* cr, double cx, double cy, double size);  // four-point twinkle

}  // namespace contentgen::draw
