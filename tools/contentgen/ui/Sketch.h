#pragma once
// The room and interface art's layer over the shared drawing kit: short names, the
// shading recipe with a placed highlight, the glossy button body and label text.
// Everything is in canvas units.

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/contentgen/draw/Draw.h"

namespace contentgen::sketch {

using Rgb = draw::Color;
using Pt = draw::Pt;

// Colours and shapes come from the shared drawing kit; these names keep the room and
// interface code short.
using draw::Hex;
using draw::Mix;
using draw::WithAlpha;
inline Rgb Shade(const Rgb& c) { return draw::ShadowOf(c); }
inline Rgb Outline(const Rgb& c) { return draw::OutlineOf(c); }
inline Rgb Lighter(const Rgb& c, double t = 0.45) { return draw::Lighten(c, t); }
using draw::SetColor;

// The interface palette.
namespace color {
inline const Rgb kInk = draw::kInk;
inline const Rgb kWhite = draw::kWhite;
inline const Rgb kCream{0xFC / 255.0, 0xEE / 255.0, 0xD3 / 255.0, 1};
inline const Rgb kPink{0xFF / 255.0, 0xA9 / 255.0, 0xB7 / 255.0, 1};
inline const Rgb kCoin{0xFF / 255.0, 0xE2 / 255.0, 0x6F / 255.0, 1};
inline const Rgb kDiamond{0xFA / 255.0, 0xA6 / 255.0, 0xB4 / 255.0, 1};
inline const Rgb kDiamondText{0xC5 / 255.0, 0x7B / 255.0, 0xC4 / 255.0, 1};
}  // namespace color

using draw::SmoothClosed;
using draw::SmoothOpen;
inline void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  draw::RoundRectPath(cr, x, y, w, h, r);
}
inline void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  draw::EllipsePath(cr, cx, cy, rx, ry);
}
inline void Heart(cairo_t* cr, double cx, double cy, double size) { draw::HeartPath(cr, cx, cy, size); }
inline void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5,
                 double rotation = 0) {
  draw::StarPath(cr, cx, cy, outer, inner, points, rotation);
}
inline void Sparkle(cairo_t* cr, double cx, double cy, double size) { draw::SparklePath(cr, cx, cy, size); }

using PathFunction = std::function<void(cairo_t*)>;

struct ShadeStyle {
  double shift = 10;            // how far the base is pushed up-left over the shadow
  double outline = 3.5;         // outline width; 0 for none
  bool highlight = true;        // one soft white highlight ellipse
  double highlightX = 0.3;      // highlight centre, fraction of the shape's extents
  double highlightY = 0.25;
  double highlightSize = 0.22;  // fraction of the shape's smaller side
};

// The shading recipe: clip to the path, shadow tone, base shifted up-left, one highlight,
// then the outline stroked unclipped with round joins.
void Shaded(cairo_t* cr, const PathFunction& path, const Rgb& base, const ShadeStyle& style = {});
// Several overlapping shapes shaded as one: a shared outline around their union, then
// each shape shaded without its own outline, back to front; the last one gets the highlight.
void ShadedUnion(cairo_t* cr, const std::vector<PathFunction>& paths, const Rgb& base,
                 const ShadeStyle& style = {});
// Flat fill and outline (for small details where shading would be noise).
void Plain(cairo_t* cr, const PathFunction& path, const Rgb& fill, double outline = 3.5);
void PlainOutlined(cairo_t* cr, const PathFunction& path, const Rgb& fill, const Rgb& line,
                  double outline);
void Stroke(cairo_t* cr, const PathFunction& path, const Rgb& line, double width);

// A rounded glossy button body: 8-unit drop shadow, darker band along the bottom,
// a white gloss pill on top, outline. The body occupies (x, y, w, h - 8).
void ButtonBody(cairo_t* cr, double x, double y, double w, double h, double radius,
                const Rgb& fill);

// Centred text (toy font API, DejaVu Sans Bold): used for short labels in art only.
void Text(cairo_t* cr, const std::string& text, double cx, double cy, double size,
          const Rgb& fill, double outlineWidth = 0, const Rgb& outline = {});

// A soft drop shadow ellipse (used under objects standing on a floor).
void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.18);

// Linear vertical gradient filling the current path (preserves it).
void FillVertical(cairo_t* cr, double y0, const Rgb& top, double y1, const Rgb& bottom);

}  // namespace contentgen::sketch
