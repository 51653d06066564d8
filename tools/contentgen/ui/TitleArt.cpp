// The title logo, the money game's art, decorations and the application icon.

#include <cmath>

#include "tools/contentgen/ui/UiParts.h"

namespace contentgen::ui {

using namespace contentgen::sketch;

namespace {

SpriteDef Sprite(const std::string& name, double w, double h, DrawFunction draw) {
  return SpriteDef{name, w, h, 0.5, 0.5, std::move(draw)};
}

const Rgb kGold = Hex("#FFD34D");

// A ribbon bow: two loops, a knot and tails.
void Bow(cairo_t* cr, double cx, double cy, double s, const Rgb& c) {
  // Shift and outline are fractions of s, so a bow keeps its look at any size: at 150 the shift is
  // 7.5 and the outline 5.25.
  const ShadeStyle style{s * 0.05, s * 0.035, true, 0.3, 0.25, 0.2};
  // The factor d mirrors one set of points, left side first. Each tail is drawn over its loop, and
  // the knot comes last to cover the place where all four pieces meet.
  for (int side = 0; side < 2; ++side) {
    const double d = side ? 1 : -1;
    Shaded(cr, [=](cairo_t* k) {
      SmoothClosed(k, {{cx, cy, true}, {cx + d * s * 0.5, cy - s * 0.38}, {cx + d * s * 0.62, cy - s * 0.02},
                       {cx + d * s * 0.48, cy + s * 0.3}});
    }, c, style);
    Shaded(cr, [=](cairo_t* k) {
      SmoothClosed(k, {{cx + d * s * 0.04, cy + s * 0.05, true}, {cx + d * s * 0.2, cy + s * 0.5, true},
                       {cx + d * s * 0.08, cy + s * 0.44}, {cx - d * s * 0.02, cy + s * 0.52, true}});
    }, c, style);
  }
  Shaded(cr, [=](cairo_t* k) { Ellipse(k, cx, cy, s * 0.12, s * 0.12); }, c, style);
}

void Logo(cairo_t* cr) {
  // A soft cloud behind the word, then the word in white with a pink and an ink outline.
  Plain(cr, [](cairo_t* k) {
    // Without a new sub-path, cairo would join each circle to the previous one with a straight
    // line. All circles and the bar share one path and one fill, so the slightly transparent cream
    // does not get denser where they overlap.
    for (int i = 0; i < 7; ++i) {
      cairo_new_sub_path(k);
      cairo_arc(k, 150 + i * 100, 230 + (i % 2) * 24, 96 - (i % 3) * 8, 0, 2 * M_PI);
    }
    RoundRect(k, 80, 170, 740, 190, 90);
  }, WithAlpha(color::kCream, 0.96), 0);
  // The ink copy must come first and sits 6 lower with a wider outline. It reaches 16 beyond the
  // letters and the pink one 10, so ink shows 6 at the sides, 12 below and nothing above, like a
  // thickness under the word.
  Text(cr, "Frillora", 450, 240, 170, color::kInk, 16, color::kInk);
  Text(cr, "Frillora", 450, 234, 170, color::kWhite, 10, color::kPink);
  Bow(cr, 450, 70, 150, color::kPink);
  for (const Pt& p : {Pt{90, 120}, Pt{810, 110}, Pt{820, 340}, Pt{70, 330}}) {
    Plain(cr, [p](cairo_t* k) { Sparkle(k, p.x, p.y, 54); }, kGold, 3);
  }
  Plain(cr, [](cairo_t* k) { Heart(k, 760, 60, 44); Heart(k, 140, 50, 30); }, color::kPink, 3.5);
}

void TapTarget(cairo_t* cr) {  // a big shining coin to tap
  // Within the inner radius of 120 the glow keeps its full 0.8, then fades to nothing at 268, just
  // short of the sprite's half width of 270, so no hard edge shows at the border.
  cairo_pattern_t* glow = cairo_pattern_create_radial(270, 270, 120, 270, 270, 268);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.93, 0.6, 0.8);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.93, 0.6, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  DrawGlyph(cr, FindGlyph("coin"), 270, 270, 380);
  for (const Pt& p : {Pt{110, 120}, Pt{440, 150}, Pt{420, 430}}) {
    Plain(cr, [p](cairo_t* k) { Sparkle(k, p.x, p.y, 60); }, color::kWhite, 3);
  }
}

void GoldenTime(cairo_t* cr) {  // the badge the countdown sits on
  Shaded(cr, [](cairo_t* k) { RoundRect(k, 10, 30, 600, 160, 80); }, kGold, ShadeStyle{8, 5, true, 0.25, 0.2, 0.14});
  // The gloss bar lies inside the badge near its top. It is drawn before the star, which covers
  // its left end.
  Plain(cr, [](cairo_t* k) { RoundRect(k, 40, 44, 540, 28, 14); }, WithAlpha(color::kWhite, 0.55), 0);
  // The star reaches from 32 to 188 in height, just within the badge's 30 to 190.
  Shaded(cr, [](cairo_t* k) { Star(k, 100, 110, 78, 34); }, Hex("#FFF1A8"), ShadeStyle{6, 5, true});
  Plain(cr, [](cairo_t* k) { Sparkle(k, 560, 40, 50); Sparkle(k, 590, 170, 30); }, color::kWhite, 3);
}

void Glow(cairo_t* cr) {
  // The radius equals half of the 400 sprite, so the glow is fully transparent by the time it
  // touches the edges, and the corners stay empty.
  cairo_pattern_t* glow = cairo_pattern_create_radial(200, 200, 0, 200, 200, 200);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.9);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.7, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
}

}  // namespace

void DrawApplicationIcon(cairo_t* cr, double size) {
  // Everything below is laid out on a 512 grid and scaled as a whole, line widths included: a size
  // of 256 halves it all. The save and restore also keep the scale and the clip away from the
  // caller.
  cairo_save(cr);
  cairo_scale(cr, size / 512.0, size / 512.0);
  cairo_new_path(cr);
  RoundRect(cr, 0, 0, 512, 512, 112);
  // FillVertical leaves the rounded square as the current path, and cairo_clip then takes that
  // same path. Clearing it in between would leave an empty clip and hide everything drawn
  // afterwards. The clip also cuts the cream hill below, whose centre lies under the icon's lower
  // edge.
  FillVertical(cr, 0, Hex("#FFD1DA"), 512, Hex("#FF9FB4"));
  cairo_clip(cr);
  cairo_new_path(cr);
  Plain(cr, [](cairo_t* k) { Ellipse(k, 256, 560, 320, 200); }, Hex("#FCEED3"), 0);
  // A little dress on a hanger, with a bow and sparkles.
  Stroke(cr, [](cairo_t* k) { cairo_arc(k, 256, 92, 26, M_PI, M_PI * 2.5); }, Hex("#8E6A78"), 12);
  // The hook's arc ends at its lowest point, 92 + 26 = 118, which is where this neck starts.
  Stroke(cr, [](cairo_t* k) { cairo_move_to(k, 256, 118); cairo_line_to(k, 256, 138); }, Hex("#8E6A78"), 12);
  Shaded(cr, [](cairo_t* k) {
    // The points mirror each other around x = 256, so the two x values of a pair add up to 512, as
    // in 208 and 304. Move both when changing the outline.
    SmoothClosed(k, {{208, 132, true}, {232, 146}, {256, 156}, {280, 146}, {304, 132, true}, {312, 210}, {296, 232},
                     {396, 440, true}, {116, 440, true}, {216, 232}, {200, 210}});
  }, Hex("#FFFFFF"), ShadeStyle{12, 9, true, 0.3, 0.22, 0.2});
  // The belt covers the narrow waist at 232, and the bow is centred on the belt's middle height,
  // 216 + 13 = 229.
  Plain(cr, [](cairo_t* k) { RoundRect(k, 204, 216, 104, 26, 12); }, Hex("#FF8FAB"), 7);
  Bow(cr, 256, 229, 110, Hex("#FF8FAB"));
  Plain(cr, [](cairo_t* k) { Sparkle(k, 100, 120, 80); Sparkle(k, 420, 190, 60); Sparkle(k, 400, 80, 36); },
        kGold, 5);
  Plain(cr, [](cairo_t* k) { Heart(k, 150, 340, 40); Heart(k, 380, 360, 30); }, Hex("#FF8FAB"), 5);
  cairo_restore(cr);
}

std::vector<SpriteDef> TitleSprites() {
  std::vector<SpriteDef> sprites;
  // The sizes here have to match the coordinates fixed inside the drawing functions; a new size
  // alone would crop the art or leave it off centre. UiAtlas() also lists "logo", "app_icon" and
  // "tap_target" by name for its first page, so a rename must be made there too.
  sprites.push_back(Sprite("logo", 900, 420, Logo));
  // The icon is drawn on a 512 grid, so this sprite shows the same art as the application icon at
  // half scale.
  sprites.push_back(Sprite("app_icon", 256, 256, [](cairo_t* cr) { DrawApplicationIcon(cr, 256); }));
  sprites.push_back(Sprite("tap_target", 540, 540, TapTarget));
  sprites.push_back(Sprite("golden_time", 620, 200, GoldenTime));
  sprites.push_back(Sprite("golden_glow", 400, 400, Glow));
  sprites.push_back(Sprite("bow", 160, 160, [](cairo_t* cr) { Bow(cr, 80, 70, 150, color::kPink); }));
  sprites.push_back(Sprite("sparkle", 80, 80, [](cairo_t* cr) { Plain(cr, [](cairo_t* k) { Sparkle(k, 40, 40, 74); }, kGold, 3); }));
  sprites.push_back(Sprite("sparkle_white", 80, 80, [](cairo_t* cr) {
    Plain(cr, [](cairo_t* k) { Sparkle(k, 40, 40, 74); }, color::kWhite, 0);
  }));
  sprites.push_back(Sprite("star_deco", 100, 100, [](cairo_t* cr) {
    Shaded(cr, [](cairo_t* k) { Star(k, 50, 52, 44, 20); }, kGold, ShadeStyle{5, 4, true});
  }));
  sprites.push_back(Sprite("heart_deco", 100, 100, [](cairo_t* cr) {
    Shaded(cr, [](cairo_t* k) { Heart(k, 50, 52, 84); }, color::kPink, ShadeStyle{5, 4, true});
  }));
  return sprites;
}

}  // namespace contentgen::ui
