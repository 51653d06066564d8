/*
 * Paints shapes given as path callbacks by layering fills, clips and strokes. The functions clear
 * the current path, call the callback to build it anew, and restore the graphics state when done.
 * Cairo's save and restore do not cover the path, so one the caller had pending is lost.
 */
#include "tools/contentgen/draw/Shading.h"

#include <algorithm>

#include "tools/contentgen/draw/Shapes.h"

namespace contentgen::draw {

void Shaded(cairo_t* cr, const PathFn& path, const Shade& shade) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // Measured before cairo_clip consumes the path; the default highlight is placed from these
  // extents.
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_clip(cr);

  SetColor(cr, shade.shadow.value_or(ShadowOf(shade.fill)));
  cairo_paint(cr);

  cairo_save(cr);
  cairo_translate(cr, shade.shiftX, shade.shiftY);
  cairo_new_path(cr);
  path(cr);
  cairo_restore(cr);  // the path stays in user space shifted; the source is set unshifted
  if (shade.gradient) {
    SetGradient(cr, *shade.gradient);
  } else {
    SetColor(cr, shade.fill);
  }
  // The clip trims the shifted copy where it sticks out, and the shadow stays visible along the
  // opposite edge.
  cairo_fill(cr);

  if (shade.highlight) {
    HighlightSpot spot;
    if (shade.spot) {
      spot = *shade.spot;
    } else {
      const double w = x1 - x0, h = y1 - y0;
      // A 100 by 200 shape gets its spot 30 in and 40 down with radii 13 and 7.8. The minimums
      // keep tiny shapes from a zero scale, which cairo rejects.
      spot.cx = x0 + w * 0.3;
      spot.cy = y0 + h * 0.2;
      spot.rx = std::max(2.0, w * 0.13);
      spot.ry = std::max(1.5, std::min(h * 0.08, spot.rx * 0.6));
      spot.alpha = shade.highlightAlpha;
    }
    cairo_save(cr);
    cairo_translate(cr, spot.cx, spot.cy);
    cairo_rotate(cr, spot.angle);
    cairo_scale(cr, spot.rx, spot.ry);
    cairo_arc(cr, 0, 0, 1, 0, 6.283185307179586);
    cairo_restore(cr);
    SetColor(cr, WithAlpha(kWhite, spot.alpha));
    cairo_fill(cr);
  }
  cairo_restore(cr);

  // The clip is gone by now, so half the line width can fall outside the shape; clipped, only the
  // inner half would show.
  if (shade.lineWidth > 0) {
    StrokePath(cr, path, shade.outline.value_or(OutlineOf(shade.fill)), shade.lineWidth);
  }
}

void Flat(cairo_t* cr, const PathFn& path, const Color& fill, double lineWidth) {
  FillPath(cr, path, fill);
  if (lineWidth > 0) StrokePath(cr, path, OutlineOf(fill), lineWidth);
}

void FillPath(cairo_t* cr, const PathFn& path, const Color& fill) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  SetColor(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

void StrokePath(cairo_t* cr, const PathFn& path, const Color& line, double width) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  SetColor(cr, line);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Clipped(cairo_t* cr, const PathFn& path, const std::function<void(cairo_t*)>& paintInside) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  // This narrows any clip already set, and the restore below brings the old one back.
  cairo_clip(cr);
  cairo_new_path(cr);
  paintInside(cr);
  cairo_restore(cr);
}

}  // namespace contentgen::draw
