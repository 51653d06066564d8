/*
 * Builds the room and interface look from path callbacks: a caller passes a function that adds a
 * shape to the cairo path, and the helpers here fill, shade or stroke it. Shaded works out where
 * the highlight goes and leaves the painting to the shared kit, while ShadedUnion layers Stroke
 * and Shaded to merge several shapes. Plain and PlainOutlined are the flat counterparts.
 * ButtonBody, Text, GroundShadow and FillVertical talk to cairo directly, so the order of their
 * path, clip and source calls matters.
 */
#include "tools/contentgen/ui/Sketch.h"

#include <algorithm>
#include <cmath>

namespace contentgen::sketch {

void Shaded(cairo_t* cr, const PathFunction& path, const Rgb& base, const ShadeStyle& style) {
  draw::Shade shade;
  shade.fill = base;
  shade.shiftX = -style.shift;
  shade.shiftY = -style.shift;
  shade.lineWidth = style.outline;
  shade.highlight = style.highlight;
  if (style.highlight) {
    // The highlight sits where the style asks, sized from the shape's extents.
    cairo_save(cr);
    // The path is built here only to be measured, and again for painting, so the callback must add
    // the same shape on every call. Both cairo_new_path calls are needed because cairo_save and
    // cairo_restore do not cover the path.
    cairo_new_path(cr);
    path(cr);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    cairo_restore(cr);
    const double w = x1 - x0, h = y1 - y0;
    // With the default style, a 100 x 60 shape gives 60 * 0.22 = 13.2, so radii of 9.9 and 6.6.
    // The minimums below keep the spot visible on tiny shapes.
    const double size = std::min(w, h) * style.highlightSize;
    draw::HighlightSpot spot;
    spot.cx = x0 + w * style.highlightX;
    spot.cy = y0 + h * style.highlightY;
    spot.rx = std::max(1.5, size * 0.75);
    spot.ry = std::max(1.0, size * 0.5);
    spot.alpha = 0.55 * base.a;
    shade.spot = spot;
  }
  draw::Shaded(cr, path, shade);
}

void ShadedUnion(cairo_t* cr, const std::vector<PathFunction>& paths, const Rgb& base,
                 const ShadeStyle& style) {
  // All outlines go down first at double width; the fills then cover the inner halves and any line
  // running through a neighbour. An outline of 3.5 is stroked 7 wide and leaves 3.5 around the
  // union.
  if (style.outline > 0) {
    for (const PathFunction& path : paths) Stroke(cr, path, WithAlpha(Outline(base), base.a), style.outline * 2);
  }
  ShadeStyle inner = style;
  inner.outline = 0;
  for (size_t i = 0; i < paths.size(); ++i) {
    inner.highlight = style.highlight && i + 1 == paths.size();
    Shaded(cr, paths[i], base, inner);
  }
}

void PlainOutlined(cairo_t* cr, const PathFunction& path, const Rgb& fill, const Rgb& line,
                  double outline) {
  draw::FillPath(cr, path, fill);
  if (outline > 0) draw::StrokePath(cr, path, line, outline);
}

void Plain(cairo_t* cr, const PathFunction& path, const Rgb& fill, double outline) {
  PlainOutlined(cr, path, fill, Outline(fill), outline);
}

void Stroke(cairo_t* cr, const PathFunction& path, const Rgb& line, double width) {
  draw::StrokePath(cr, path, line, width);
}

void ButtonBody(cairo_t* cr, double x, double y, double w, double h, double radius,
                const Rgb& fill) {
  // The 8 units taken off make room for the shadow: it is the same height but starts 8 lower, so
  // it ends exactly at y + h.
  const double bh = h - 8;
  cairo_save(cr);
  cairo_new_path(cr);
  RoundRect(cr, x + 1, y + 8, w - 2, bh, radius);
  SetColor(cr, WithAlpha(color::kInk, 0.22));
  cairo_fill(cr);

  cairo_new_path(cr);
  RoundRect(cr, x, y, w, bh, radius);
  // The clip keeps the fill, band and gloss inside the rounded body. It is lifted before the
  // outline is stroked, or the outer half of that line would be cut off.
  cairo_clip(cr);
  SetColor(cr, fill);
  cairo_paint(cr);
  // The darker band along the bottom, with a soft edge so it reads as a rim.
  cairo_pattern_t* band = cairo_pattern_create_linear(0, y + bh * 0.7, 0, y + bh * 0.8);
  const Rgb dark = Shade(fill);
  cairo_pattern_add_color_stop_rgba(band, 0, dark.r, dark.g, dark.b, 0);
  cairo_pattern_add_color_stop_rgba(band, 1, dark.r, dark.g, dark.b, 1);
  // The extra unit runs past the bottom edge, where the clip trims it, so no sliver of the plain
  // fill is left there.
  cairo_rectangle(cr, x, y + bh * 0.7, w, bh * 0.3 + 1);
  cairo_set_source(cr, band);
  cairo_fill(cr);
  cairo_pattern_destroy(band);
  // The gloss pill.
  const double inset = std::min(w * 0.07, 40.0);
  const double pillH = std::max(8.0, bh * 0.2);
  cairo_new_path(cr);
  RoundRect(cr, x + inset, y + std::max(5.0, bh * 0.07), w - 2 * inset, pillH, pillH / 2);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_fill(cr);
  cairo_restore(cr);

  cairo_save(cr);
  cairo_new_path(cr);
  RoundRect(cr, x, y, w, bh, radius);
  SetColor(cr, Mix(Outline(fill), color::kWhite, 0.15));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Text(cairo_t* cr, const std::string& text, double cx, double cy, double size,
          const Rgb& fill, double outlineWidth, const Rgb& outline) {
  cairo_save(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  cairo_new_path(cr);
  // Centring uses the inked box rather than the advance width or baseline: with a bearing of 2 and
  // a width of 100, the text starts at cx - 52.
  cairo_move_to(cr, cx - (ext.x_bearing + ext.width / 2), cy - (ext.y_bearing + ext.height / 2));
  cairo_text_path(cr, text.c_str());
  // The stroke is doubled because the fill then hides its inner half. It has to preserve the path,
  // which the fill still needs.
  if (outlineWidth > 0) {
    SetColor(cr, outline);
    cairo_set_line_width(cr, outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  SetColor(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  // A unit circle is scaled into the ellipse so the fade follows its shape. Neither radius may be
  // zero, as cairo rejects such a scale and the context stays in error.
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.35, 0.24, 0.29, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.35, 0.24, 0.29, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void FillVertical(cairo_t* cr, double y0, const Rgb& top, double y1, const Rgb& bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  // The path survives for the caller to clip to or clear, and the gradient stays set as the
  // source.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

}  // namespace contentgen::sketch
