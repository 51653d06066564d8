// Cheeks: blush and small cheek marks on the viewer's left cheek, mirrored by the game.

#include "tools/contentgen/dressup/body/BodyParts.h"

namespace contentgen::dressup::body {

namespace {

using draw::Color;
using draw::Pt;

// Draws a circle of radius rx in a space squashed vertically by ry / rx, so 30 by 20 scales y by
// about 0.67. The colour fades to zero alpha at the rim, which leaves no hard edge. rx must not be
// zero.
void SoftOval(cairo_t* cr, double x, double y, double rx, double ry, const Color& c, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1, ry / rx);
  // Set after the scale so that the gradient is squashed together with the arc; set before it, the
  // fade would stay circular and be cut off at the top and bottom of the oval.
  draw::SetGradient(cr, draw::Radial(0, 0, rx, draw::WithAlpha(c, alpha), draw::WithAlpha(c, 0)));
  cairo_arc(cr, 0, 0, rx, 0, 2 * draw::kPi);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Round(cairo_t* cr, const Landmarks& L, const Color& c) { SoftOval(cr, L.cheekX, L.cheekY, 30, 20, c, 0.7); }

// Two ovals overlap, a broad faint one and a small one that deepens the middle. Their alphas build
// up to at most about 0.71 there, since 1 - 0.45 * 0.65 is 0.7075.
void Wide(cairo_t* cr, const Landmarks& L, const Color& c) {
  SoftOval(cr, L.cheekX - 4, L.cheekY + 2, 42, 22, c, 0.55);
  SoftOval(cr, L.cheekX, L.cheekY, 18, 10, c, 0.35);
}

// Three round dots in a little triangle over a faint blush.
void Dots(cairo_t* cr, const Landmarks& L, const Color& c) {
  SoftOval(cr, L.cheekX, L.cheekY, 26, 16, c, 0.3);
  // Offsets from the cheek point: two dots above it and one below, as y grows downwards.
  for (const auto& [dx, dy] : {std::pair{-12.0, -5.0}, std::pair{10.0, -7.0}, std::pair{-1.0, 9.0}}) {
    draw::FillPath(cr, [&](cairo_t* k) { draw::EllipsePath(k, L.cheekX + dx, L.cheekY + dy, 5.5, 5.5); },
                   draw::WithAlpha(draw::Mix(c, draw::Hex("#C0506A"), 0.25), 0.85));
  }
}

// A glossy apple blush: a stronger oval with a small shine at its top.
void Glossy(cairo_t* cr, const Landmarks& L, const Color& c) {
  // The blush sits 2 units low and the shine 6 units up and to the left. The shine has to be
  // painted second, or the strong blush would tint it.
  SoftOval(cr, L.cheekX, L.cheekY + 2, 24, 17, c, 0.9);
  draw::FillPath(cr, [&](cairo_t* k) { draw::EllipsePath(k, L.cheekX - 6, L.cheekY - 6, 7, 3.5); },
                 draw::WithAlpha(draw::kWhite, 0.75));
}

// A soft blush crossed by three short strokes.
void Lines(cairo_t* cr, const Landmarks& L, const Color& c) {
  SoftOval(cr, L.cheekX, L.cheekY, 28, 18, c, 0.5);
  // Each move_to starts a new subpath, so one stroke call draws three separate lines. x is -14, -2
  // and 10 from the cheek point, and every line leans from upper right to lower left, covering -18
  // to 15 in all.
  draw::StrokePath(cr, [&](cairo_t* k) {
    for (int i = 0; i < 3; ++i) {
      const double x = L.cheekX - 14 + i * 12;
      cairo_move_to(k, x + 5, L.cheekY - 8);
      cairo_line_to(k, x - 4, L.cheekY + 8);
    }
  }, draw::Mix(c, draw::Hex("#C0506A"), 0.5), 2.8);
}

void Freckles(cairo_t* cr, const Landmarks& L, const Color& c) {
  SoftOval(cr, L.cheekX, L.cheekY, 28, 18, c, 0.35);
  // The dots mix a fixed brown with the variant's colour, so they stay related to the blush
  // beneath them.
  const Color dot = draw::WithAlpha(draw::Mix(draw::Hex("#B07A5E"), c, 0.25), 0.85);
  // Each row holds the x offset, y offset and radius of a dot. The offsets stay inside the 28 by
  // 18 blush.
  const double spots[][3] = {{-14, -6, 2.6}, {-2, -9, 2.2}, {10, -5, 2.6}, {-8, 3, 2.2}, {4, 4, 2.6}, {16, 2, 2.0}};
  for (const auto& s : spots) {
    draw::FillPath(cr, [&](cairo_t* k) { draw::EllipsePath(k, L.cheekX + s[0], L.cheekY + s[1], s[2], s[2]); }, dot);
  }
}

// The highlight is given in canvas coordinates, not relative to the heart, so moving the heart
// means moving the highlight by the same amount.
void Heart(cairo_t* cr, const Landmarks& L, const Color& c) {
  SoftOval(cr, L.cheekX, L.cheekY, 26, 16, c, 0.35);
  draw::Shaded(cr, [&](cairo_t* k) { draw::HeartPath(k, L.cheekX - 2, L.cheekY + 2, 24); },
               draw::Shade{.fill = c, .shiftX = -2, .shiftY = -2, .lineWidth = 2.4,
                           .spot = draw::HighlightSpot{L.cheekX - 8, L.cheekY - 3, 4, 2.5, -0.6, 0.8}});
}

// Same faint blush and shading offsets as the heart, but with the highlight turned off.
void Star(cairo_t* cr, const Landmarks& L, const Color& c) {
  SoftOval(cr, L.cheekX, L.cheekY, 26, 16, c, 0.3);
  draw::Shaded(cr, [&](cairo_t* k) { draw::StarPath(k, L.cheekX - 4, L.cheekY, 14, 6.5, 5, -0.2); },
               draw::Shade{.fill = c, .shiftX = -2, .shiftY = -2, .lineWidth = 2.4, .highlight = false});
}

// A sticking plaster across the cheek.
void Plaster(cairo_t* cr, const Landmarks& L, const Color& c) {
  // Moves the origin to the cheek point and tilts the axes by about 26 degrees, right end up, so
  // the parts below can use plain coordinates centred on zero. The restore at the end keeps the
  // tilt out of later drawing. Unlike the other marks, this one has no blush under it.
  cairo_save(cr);
  cairo_translate(cr, L.cheekX, L.cheekY);
  cairo_rotate(cr, -0.45);
  // The corner radius of 8 is half the height of 16, which makes the ends fully round.
  draw::Shaded(cr, [](cairo_t* k) { draw::RoundRectPath(k, -24, -8, 48, 16, 8); },
               draw::Shade{.fill = c, .shiftX = -2, .shiftY = -2, .lineWidth = 2.4, .highlight = false});
  // The lighter pad is 12 high on a 16 high strip, leaving 2 units of the strip visible above and
  // below it. The three holes are drawn last so that they lie on top.
  draw::FillPath(cr, [](cairo_t* k) { draw::RoundRectPath(k, -8, -6, 16, 12, 3); }, draw::Lighten(c, 0.45));
  for (double x : {-4.0, 0.0, 4.0}) {
    draw::FillPath(cr, [x](cairo_t* k) { draw::EllipsePath(k, x, 0, 1.1, 1.1); }, draw::OutlineOf(c));
  }
  cairo_restore(cr);
}

const std::vector<NamedColor>& BlushColors() {
  static const std::vector<NamedColor> colors{
      {"pink", "#FF8FAB"}, {"peach", "#FFAE85"}, {"coral", "#F47A78"}, {"lilac", "#CF96E6"}, {"rose", "#E86A94"},
      {"tan", "#E9C4A0"},  {"sky", "#9CC7F2"},   {"lemon", "#FFD96B"},
  };
  return colors;
}

// Names must match BlushColors exactly, because Pick skips unknown ones and the silhouette would
// lose that colour.
std::vector<NamedColor> Blush(const std::vector<std::string>& names) { return Pick(BlushColors(), names); }

}  // namespace

// Numbers run on across silhouettes, so list order and colour counts decide the item names. The
// male list gives ch_00 to ch_26, the female one ch_00 to ch_27. Inserting a colour or moving a
// row renames everything after it.
std::vector<ItemDef> Cheeks(bool male) {
  std::vector<ItemDef> out;
  if (male) {
    AddSilhouettes(out, "ch", male,
                   {{"ch_round", Round, Blush({"pink", "peach", "coral"})},
                    {"ch_lines", Lines, Blush({"pink", "coral", "rose"})},
                    {"ch_freckles", Freckles, Blush({"peach", "pink", "tan"})},
                    {"ch_wide", Wide, Blush({"peach", "coral", "lilac"})},
                    {"ch_plaster", Plaster, Blush({"tan", "sky", "lemon"})},
                    {"ch_star", Star, Blush({"lemon", "sky", "pink"})},
                    {"ch_heart", Heart, Blush({"rose", "coral", "sky"})},
                    {"ch_dots", Dots, Blush({"pink", "coral", "tan"})},
                    {"ch_glossy", Glossy, Blush({"peach", "pink", "coral"})}});
  } else {
    // The first row has four colours here, so ch_lines starts at ch_04 rather than ch_03. The rows
    // are also ordered differently, so the same number can mean another mark for each gender.
    AddSilhouettes(out, "ch", male,
                   {{"ch_round", Round, Blush({"pink", "peach", "coral", "lilac"})},
                    {"ch_lines", Lines, Blush({"pink", "rose", "coral"})},
                    {"ch_heart", Heart, Blush({"rose", "pink", "lilac"})},
                    {"ch_wide", Wide, Blush({"peach", "pink", "lilac"})},
                    {"ch_freckles", Freckles, Blush({"peach", "pink", "tan"})},
                    {"ch_star", Star, Blush({"lemon", "sky", "pink"})},
                    {"ch_plaster", Plaster, Blush({"tan", "sky", "pink"})},
                    {"ch_dots", Dots, Blush({"pink", "rose", "lilac"})},
                    {"ch_glossy", Glossy, Blush({"pink", "peach", "coral"})}});
  }
  return out;
}

}  // namespace contentgen::dressup::body
