// Full-screen backgrounds of the screens, as textures ("UI/Backgrounds/<screen>"): the
// screens show them 1:1 behind everything, so they are not worth atlas space.
// The middle of each stays calm, where avatars and lists sit.

#include <cmath>

#include "tools/contentgen/room/RoomParts.h"
#include "tools/contentgen/ui/UiParts.h"

namespace contentgen::ui {

using namespace contentgen::sketch;

namespace {

// All the screen functions below place their shapes by hard-coded positions on this 1080 x 1920
// canvas, so changing either value moves only what is computed from it and leaves the rest where
// it was.
constexpr double W = 1080;
constexpr double H = 1920;

void Gradient(cairo_t* cr, const Rgb& top, const Rgb& bottom) {
  // FillVertical keeps the path it fills, so the second cairo_new_path drops the rectangle; left
  // in place, it could become part of the next shape. Because the fill covers the whole canvas,
  // this has to be the first step of a background.
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, W, H);
  FillVertical(cr, 0, top, H, bottom);
  cairo_new_path(cr);
}

// Soft light rays fanning out from a point.
void Rays(cairo_t* cr, double cx, double cy, int count, double alpha) {
  cairo_save(cr);
  // Each ray takes half of its share of the circle, so rays and gaps are equally wide: with a
  // count of 18, a ray starts every 20 degrees and spans 10. The rays do not overlap, so alpha
  // does not build up. The reach of 2400 exceeds the canvas diagonal of about 2203, which keeps
  // the outer ends out of sight.
  for (int i = 0; i < count; ++i) {
    const double a0 = 2 * M_PI * i / count, a1 = a0 + M_PI / count;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a0) * 2400, cy + std::sin(a0) * 2400);
    cairo_line_to(cr, cx + std::cos(a1) * 2400, cy + std::sin(a1) * 2400);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// A scatter of small shapes at fixed, evenly spread places (no randomness: the art is the
// same on every build).
template <class Draw>
void Scatter(cairo_t* cr, int count, double top, double bottom, Draw draw) {
  // Fixed steps wrapped by fmod spread the places: x runs 97, 486, 875, then 1264 wraps to 184.
  // With top 200 and bottom 1800, y runs 253, 516 and so on, and the seventh item wraps to 231.
  // Bottom must be greater than top, since fmod by zero gives NaN. The places are anchor points,
  // so a shape can reach past the limits.
  for (int i = 0; i < count; ++i) {
    const double x = std::fmod(97.0 + i * 389.0, W);
    const double y = top + std::fmod(53.0 + i * 263.0, bottom - top);
    draw(cr, x, y, i);
  }
}

void Hearts(cairo_t* cr, int count, double top, double bottom, const Rgb& c) {
  Scatter(cr, count, top, bottom, [&](cairo_t* k, double x, double y, int i) {
    Plain(k, [=](cairo_t* p) { Heart(p, x, y, 22 + (i % 3) * 8); }, c, 0);
  });
}

void Sparkles(cairo_t* cr, int count, double top, double bottom, const Rgb& c) {
  Scatter(cr, count, top, bottom, [&](cairo_t* k, double x, double y, int i) {
    // Mirroring x keeps sparkles off the columns that hearts of the same index use: item 0 is at
    // 983 here and at 97 in Hearts. Sizes cycle through 26, 36, 46 and 56.
    Plain(k, [=](cairo_t* p) { Sparkle(p, W - x, y, 26 + (i % 4) * 10); }, c, 0);
  });
}

void Title(cairo_t* cr) {
  Gradient(cr, Hex("#FBD3E3"), Hex("#E4F4EE"));
  Rays(cr, W / 2, 760, 18, 0.16);
  // The first entry spells out its type and the others take theirs from it, so whichever entry
  // comes first has to keep the std::tuple.
  for (const auto& [x, y, s] : {std::tuple{170.0, 700.0, 320.0}, {930.0, 640.0, 300.0}, {540.0, 270.0, 200.0},
                                 {200.0, 1150.0, 360.0}, {880.0, 1080.0, 340.0}}) {
    room::Cloud(cr, x, y, s, 0.85);
  }
  // The cloud the showcase avatars stand on.
  Plain(cr, [](cairo_t* k) { Ellipse(k, W / 2, 1290, 520, 120); }, WithAlpha(color::kWhite, 0.85), 0);
  room::Cloud(cr, W / 2, 1230, 980, 0.9);
  Sparkles(cr, 14, 200, 1800, WithAlpha(color::kWhite, 0.9));
  Hearts(cr, 8, 300, 1800, WithAlpha(Hex("#C9B3F0"), 0.5));
}

void Dressup(cairo_t* cr) {
  Gradient(cr, Hex("#FFF4F7"), Hex("#FFEFF3"));
  // Nine stripes of 60 with gaps of 60, ending at 1290, where the floor begins.
  for (double x = 0; x < W; x += 120) {
    Plain(cr, [x](cairo_t* k) { cairo_rectangle(k, x, 0, 60, 1290); }, WithAlpha(Hex("#FFE1EA"), 0.7), 0);
  }
  Hearts(cr, 18, 220, 1250, WithAlpha(Hex("#FFC6D6"), 0.7));
  // The stage floor and its round rug, where the avatar stands.
  cairo_new_path(cr);
  // The gradient gets the same limits as the rectangle, 1290 to H, so both end colours land on the
  // floor's edges.
  cairo_rectangle(cr, 0, 1290, W, H - 1290);
  FillVertical(cr, 1290, Hex("#F6D9C6"), H, Hex("#EFC9B3"));
  cairo_new_path(cr);
  // This strip spans 1286 to 1294 and so covers the seam between wall and floor at 1290.
  Plain(cr, [](cairo_t* k) { cairo_rectangle(k, 0, 1286, W, 8); }, Hex("#E3B9A2"), 0);
  Plain(cr, [](cairo_t* k) { Ellipse(k, W / 2, 1330, 330, 62); }, Hex("#FFD6E0"), 4);
  // The dash pattern belongs to the cairo state; without the restore, later strokes such as those
  // of the bunting would be dashed too.
  cairo_save(cr);
  const double dash[] = {18, 12};
  cairo_set_dash(cr, dash, 2, 0);
  Stroke(cr, [](cairo_t* k) { Ellipse(k, W / 2, 1330, 280, 46); }, Hex("#F5A9BC"), 4);
  cairo_restore(cr);
  room::Bunting(cr, 200, 880, 190, 50, 8);
}

void Shop(cairo_t* cr) {
  Gradient(cr, Hex("#E6F6EF"), Hex("#FFF5E6"));
  Scatter(cr, 40, 0, H, [](cairo_t* k, double x, double y, int) {
    Plain(k, [=](cairo_t* p) { Ellipse(p, x, y, 14, 14); }, WithAlpha(color::kWhite, 0.7), 0);
  });
  // A striped awning along the top, under the banner.
  const double top = 150, depth = 110;
  // Nine strips of 120 fill the width of 1080 exactly, and the odd number puts pink at both ends.
  // In cairo y grows downwards, so the arc from 0 to pi bulges down, from the strip's right corner
  // to its left one, and each scallop ends at 150 + 110 + 60 = 320.
  for (int i = 0; i < 9; ++i) {
    const double x = i * 120.0;
    const Rgb c = i % 2 ? color::kWhite : color::kPink;
    Shaded(cr, [=](cairo_t* k) {
      cairo_move_to(k, x, top);
      cairo_line_to(k, x + 120, top);
      cairo_line_to(k, x + 120, top + depth);
      cairo_arc(k, x + 60, top + depth, 60, 0, M_PI);
      cairo_close_path(k);
    }, c, ShadeStyle{4, 3, false});
  }
  Sparkles(cr, 10, 400, 1850, WithAlpha(Hex("#FFD34D"), 0.6));
}

void Money(cairo_t* cr) {
  Gradient(cr, Hex("#FFF3C4"), Hex("#FFE0C2"));
  Rays(cr, W / 2, 960, 22, 0.22);
  Scatter(cr, 12, 250, 1800, [](cairo_t* k, double x, double y, int i) {
    cairo_save(k);
    cairo_set_source_rgba(k, 1, 1, 1, 1);
    // The glyph is drawn into a layer of its own and then painted once at 0.35, so its overlapping
    // parts fade as one picture instead of showing through each other.
    cairo_push_group(k);
    // Every third item is a diamond of 92; the two before it are coins of 60 and 76.
    DrawGlyph(k, FindGlyph(i % 3 == 2 ? "diamond" : "coin"), x, y, 60 + (i % 3) * 16);
    cairo_pop_group_to_source(k);
    cairo_paint_with_alpha(k, 0.35);
    cairo_restore(k);
  });
  Sparkles(cr, 12, 200, 1850, WithAlpha(color::kWhite, 0.8));
}

void Gacha(cairo_t* cr) {
  Gradient(cr, Hex("#EDE3FB"), Hex("#FFE3EA"));
  Rays(cr, W / 2, 900, 16, 0.14);
  Scatter(cr, 16, 200, 1850, [](cairo_t* k, double x, double y, int i) {
    Plain(k, [=](cairo_t* p) { Star(p, x, y, 16 + (i % 3) * 6, 7 + (i % 3) * 2.5); }, WithAlpha(Hex("#FFE27A"), 0.7), 0);
  });
  Hearts(cr, 8, 300, 1800, WithAlpha(color::kWhite, 0.8));
}

void Splash(cairo_t* cr) {
  Gradient(cr, Hex("#FFC7D5"), Hex("#FFE9EF"));
  // Beyond the last stop a cairo gradient continues with its end colour, here fully transparent,
  // so painting the whole canvas leaves everything outside the radius of 700 unchanged.
  cairo_pattern_t* glow = cairo_pattern_create_radial(W / 2, 880, 0, W / 2, 880, 700);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.8);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  Sparkles(cr, 10, 200, 1800, WithAlpha(color::kWhite, 0.9));
}

}  // namespace

std::vector<TextureDef> ScreenBackgrounds() {
  std::vector<TextureDef> textures;
  // Spelling out the pair type lets the plain function names convert to DrawFunction. Nothing is
  // drawn here; each entry only carries its function along for later.
  for (const auto& [name, draw] : {std::pair<const char*, DrawFunction>{"title", Title}, {"dressup", Dressup},
                                   {"shop", Shop}, {"money", Money}, {"gacha", Gacha}, {"splash", Splash}}) {
    textures.push_back(TextureDef{std::string("UI/Backgrounds/") + name, W, H, draw});
  }
  return textures;
}

}  // namespace contentgen::ui
