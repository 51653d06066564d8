// Six full portrait rooms. The upper two thirds are the wall or sky, the floor starts at
// kFloorY, and the middle stays fairly calm so placed avatars read clearly.

#include <cmath>

#include "tools/contentgen/room/RoomPaint.h"
#include "tools/contentgen/room/RoomParts.h"
#include "tools/contentgen/ui/Sketch.h"

namespace contentgen::room {

using namespace contentgen::sketch;

namespace {

// Only part of the layout follows these constants. Many positions are literals for a canvas 1080
// wide, such as the twelve café awning stripes of 90 and the end of the garden hills, so a new
// room size means reworking the scenes too.
constexpr double W = kRoomWidth;
constexpr double H = kRoomHeight;
constexpr double F = kFloorY;

// Wooden planks that widen towards the viewer.
void WoodFloor(cairo_t* cr, const Rgb& wood) {
  VerticalGradientRect(cr, 0, F, W, H - F, Lighter(wood, 0.15), wood);
  double y = F;
  double step = 38;
  int row = 0;
  while (y < H) {
    // Each row is 12 percent deeper than the one behind it: 38, then 42.6, then 47.7, so the seams
    // fall about 38, 80.6 and 128.2 below the floor's start. The last row may run past the bottom
    // of the canvas.
    const double y2 = y + step;
    Rect(cr, 0, y2 - 2, W, 3, WithAlpha(Mix(wood, color::kInk, 0.4), 0.5));
    // Odd rows shift their joints by half the 320 spacing, so row 0 has them at 60, 380 and so on,
    // and row 1 at 220, 540.
    const double off = (row % 2) * 160 + 60;
    for (double x = off; x < W; x += 320) Rect(cr, x, y, 3, step, WithAlpha(Mix(wood, color::kInk, 0.4), 0.35));
    y = y2;
    step *= 1.12;
    ++row;
  }
  // This has to follow the gradient and planks, which would otherwise paint over it.
  FloorLine(cr, wood);
}

void Rug(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& c) {
  GroundShadow(cr, cx, cy + 10, rx * 1.02, ry * 1.1, 0.15);
  Plain(cr, [&](cairo_t* k) { Ellipse(k, cx, cy, rx, ry); }, c, 4);
  // The saved state keeps the dash pattern from leaking into strokes drawn after the rug.
  cairo_save(cr);
  cairo_new_path(cr);
  Ellipse(cr, cx, cy, rx * 0.82, ry * 0.72);
  const double dashes[] = {18, 14};
  cairo_set_dash(cr, dashes, 2, 0);
  SetColor(cr, Lighter(c, 0.6));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void ScatterHearts(cairo_t* cr, double y0, double y1, const Rgb& c) {
  for (int i = 0; i < 22; ++i) {
    // Fixed steps wrapped by fmod look scattered but give the same picture on every run. With y0 =
    // 60 and y1 = 1000, i = 7 gives 965.3, which wraps to 25.3 and lands at y 85.3. y1 must be
    // greater than y0.
    const double x = std::fmod(i * 211.7 + 40, W);
    const double y = y0 + std::fmod(i * 137.9, y1 - y0);
    cairo_new_path(cr);
    Heart(cr, x, y, 22 + (i % 3) * 6);
    SetColor(cr, c);
    cairo_fill(cr);
  }
}

// --- bg_01: bedroom -------------------------------------------------------------------
void Bedroom(cairo_t* cr) {
  // The scene is built back to front: wall, panelling, floor, window, then furniture and rug.
  // Moving a block changes what it covers.
  Rect(cr, 0, 0, W, F, Hex("#FDE7EE"));
  for (double x = 0; x < W; x += 120) Rect(cr, x, 0, 60, F, Hex("#FBDCE6"));
  // Hearts that hang below y 1030 are covered by the panelling painted next.
  ScatterHearts(cr, 60, 1000, Hex("#F9C9D6"));
  // Wainscot.
  Rect(cr, 0, 1040, W, F - 1040, Hex("#FFF6EC"));
  Rect(cr, 0, 1030, W, 20, Hex("#F3D9C4"));
  for (double x = 30; x < W; x += 210) {
    Stroke(cr, [&](cairo_t* k) { RoundRect(k, x, 1080, 170, 180, 10); }, Hex("#EBD3BF"), 4);
  }
  WoodFloor(cr, Hex("#E6C1A1"));
  Bunting(cr, 0, W, 40, 90, 9);
  Window(cr, 110, 300, 360, 460, "#A9D8F5", "#E3F3FC", false);
  // The curtains must follow the window and the plant must follow both, since each one is painted
  // over what came before.
  Curtains(cr, 70, 260, 440, 560, "#FFB7C7");
  PottedPlant(cr, 290, 792, 110, "#F7C6A3");
  // Heart picture frame and a shelf with books.
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 680, 260, 240, 200, 18); }, Hex("#FFE3A8"), ShadeStyle{6, 4, false});
  // The picture area is inset by 24 on all four sides of the frame, and the heart is centred at x
  // 800, the middle of both.
  Rect(cr, 704, 284, 192, 152, Hex("#FFF8F2"));
  Shaded(cr, [&](cairo_t* k) { Heart(k, 800, 362, 110); }, Hex("#FF9FB4"), ShadeStyle{6, 3.5, true, 0.3, 0.3, 0.25});
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 640, 640, 340, 26, 10); }, Hex("#E9C6A5"), ShadeStyle{4, 3.5, false});
  const char* books[] = {"#B9DDF7", "#FFB7C7", "#D9C6F3", "#BDE7CF", "#FFE59A"};
  for (int i = 0; i < 5; ++i) {
    // Heights alternate between 110 and 134. Subtracting the height from 640, the top of the
    // shelf, keeps each book standing on it; the 44 step leaves gaps of 6 between books 38 wide.
    const double bh = 110 + (i % 2) * 24;
    Shaded(cr, [&](cairo_t* k) { RoundRect(k, 670 + i * 44, 640 - bh, 38, bh, 6); }, Hex(books[i]),
           ShadeStyle{4, 3, false});
  }
  // A round bear plush on the shelf.
  Shaded(cr, [&](cairo_t* k) {
    // Head and ears share one path, so they are shaded as a single shape. The head starts at x 874
    // and the last book ends at 884, so the bear has to be drawn after the books to sit in front.
    Ellipse(k, 920, 590, 46, 46);
    Ellipse(k, 888, 550, 16, 16);
    Ellipse(k, 952, 550, 16, 16);
  }, Hex("#F2D2B0"), ShadeStyle{5, 3.5, true, 0.35, 0.35, 0.2});
  Plain(cr, [&](cairo_t* k) { Ellipse(k, 908, 584, 5, 6); Ellipse(k, 932, 584, 5, 6); }, color::kInk, 0);
  // Bed on the right, nightstand with lamp on the left.
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 780, 930, 360, 420, 60); }, Hex("#F6D3B3"), ShadeStyle{10, 4, false});
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 760, 1160, 380, 260, 40); }, Hex("#FFFFFF"), ShadeStyle{10, 4, true, 0.3, 0.3, 0.2});
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 740, 1230, 400, 210, 36); }, Hex("#C9E3F8"), ShadeStyle{12, 4, true, 0.3, 0.3, 0.2});
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    Heart(cr, 800 + i * 80, 1320 + (i % 2) * 40, 30);
    SetColor(cr, Hex("#FFFFFF", 0.8));
    cairo_fill(cr);
  }
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 40, 1140, 200, 230, 20); }, Hex("#F3D9C4"), ShadeStyle{8, 4, false});
  Stroke(cr, [&](cairo_t* k) { RoundRect(k, 60, 1180, 160, 70, 10); RoundRect(k, 60, 1270, 160, 70, 10); }, Hex("#D9B99F"), 3.5);
  // The knobs sit at the middle of the drawers: a drawer from 1180 with height 70 has its centre
  // at 1215.
  Plain(cr, [&](cairo_t* k) { Ellipse(k, 140, 1215, 8, 8); Ellipse(k, 140, 1305, 8, 8); }, Hex("#FFE59A"), 3);
  // The lamp's stem ends at 1140, on top of the nightstand. Its upper 10 units disappear behind
  // the shade, which is drawn next and reaches down to 1050.
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 130, 1040, 20, 100, 8); }, Hex("#FFFFFF"), ShadeStyle{3, 3, false});
  Shaded(cr, [&](cairo_t* k) {
    SmoothClosed(k, {{90, 1050, true}, {190, 1050, true}, {165, 950, true}, {115, 950, true}});
  }, Hex("#FFE59A"), ShadeStyle{6, 3.5, true, 0.35, 0.3, 0.25});
  Rug(cr, 470, 1600, 400, 120, Hex("#FFC9D5"));
}

// --- bg_02: café ------------------------------------------------------------------------
void Cafe(cairo_t* cr) {
  Rect(cr, 0, 0, W, F, Hex("#E4F4EC"));
  for (double x = 0; x < W; x += 90) Rect(cr, x, 0, 4, F, Hex("#D3EBDF"));
  // Awning stripes along the top.
  for (int i = 0; i < 12; ++i) {
    const Rgb c = i % 2 ? Hex("#FFFFFF") : Hex("#FFAFC0");
    Shaded(cr, [&](cairo_t* k) {
      const double x = i * 90;
      cairo_move_to(k, x, 0);
      cairo_line_to(k, x + 90, 0);
      cairo_line_to(k, x + 90, 120);
      // Angles grow clockwise on a y-down canvas, so this arc goes from the right corner through
      // the bottom at y 165 to the left corner and gives the stripe its rounded end.
      cairo_arc(k, x + 45, 120, 45, 0, M_PI);
      cairo_close_path(k);
    }, c, ShadeStyle{5, 3, false});
  }
  // Chalkboard menu.
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 90, 260, 400, 470, 22); }, Hex("#C9A27E"), ShadeStyle{6, 4, false});
  Rect(cr, 115, 285, 350, 420, Hex("#5E7D70"));
  Text(cr, "MENU", 290, 345, 56, Hex("#FFF6E6"));
  const char* dots[] = {"#FFB7C7", "#FFE59A", "#B9DDF7", "#D9C6F3"};
  for (int i = 0; i < 4; ++i) {
    Plain(cr, [&](cairo_t* k) { Ellipse(k, 160, 420 + i * 70, 14, 14); }, Hex(dots[i]), 0);
    Stroke(cr, [&](cairo_t* k) { cairo_move_to(k, 195, 420 + i * 70); cairo_line_to(k, 400 - (i % 2) * 50, 420 + i * 70); },
           Hex("#FFF6E6", 0.8), 8);
  }
  // Pendant lamps.
  for (int i = 0; i < 3; ++i) {
    const double x = 620 + i * 170;
    Stroke(cr, [&](cairo_t* k) { cairo_move_to(k, x, 120); cairo_line_to(k, x, 300); }, Hex("#9C8A86"), 4);
    Shaded(cr, [&](cairo_t* k) {
      cairo_move_to(k, x - 60, 360);
      cairo_curve_to(k, x - 60, 290, x + 60, 290, x + 60, 360);
      cairo_close_path(k);
    }, Hex(i == 1 ? "#FFE59A" : "#FFB7C7"), ShadeStyle{6, 3.5, true, 0.3, 0.3, 0.3});
    GroundShadow(cr, x, 380, 60, 30, 0.0);
    Plain(cr, [&](cairo_t* k) { Ellipse(k, x, 364, 18, 12); }, Hex("#FFF8D8"), 2.5);
  }
  // Shelf with cups.
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 560, 620, 440, 24, 10); }, Hex("#E9C6A5"), ShadeStyle{4, 3.5, false});
  const char* cups[] = {"#FFFFFF", "#FFD3DC", "#CDE8F8", "#FFF0B8", "#DCEFD9"};
  for (int i = 0; i < 5; ++i) {
    const double x = 600 + i * 84;
    Shaded(cr, [&](cairo_t* k) {
      // The half circle bulges right from x + 54 to x + 68 and forms the handle. The cup body ends
      // at y 620, the top of the shelf.
      cairo_arc(k, x + 54, 590, 14, -M_PI / 2, M_PI / 2);
      RoundRect(k, x, 560, 56, 60, 12);
    }, Hex(cups[i]), ShadeStyle{4, 3, false});
  }
  // Counter with a cake display.
  Rect(cr, 0, 1040, W, F - 1040, Hex("#FFF6EC"));
  WoodFloor(cr, Hex("#F1D9BE"));
  // Checkered tiles over the wood, fading into the distance.
  cairo_save(cr);
  for (int row = 0; row < 10; ++row) {
    // The exponent makes rows shallow at the back and deeper in front: the first takes about 4
    // percent of the floor's depth, the last about 14. Each row's y1 equals the next row's y0, so
    // no gaps open between them.
    const double y0 = F + std::pow(row / 10.0, 1.4) * (H - F);
    const double y1 = F + std::pow((row + 1) / 10.0, 1.4) * (H - F);
    for (int col = 0; col < 10; ++col) {
      // Only every second tile is painted, in half-transparent white, so the planks stay visible
      // beneath.
      if ((row + col) % 2 == 0) continue;
      Rect(cr, col * 108, y0, 108, y1 - y0, Hex("#FFFFFF", 0.55));
    }
  }
  cairo_restore(cr);
  // The line is drawn again because the tiles begin right at the floor's start and were painted
  // after the one from WoodFloor.
  FloorLine(cr, Hex("#F1D9BE"));
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 620, 920, 480, 460, 24); }, Hex("#FFC9D5"), ShadeStyle{10, 4, false});
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 600, 890, 500, 50, 16); }, Hex("#F6E3CF"), ShadeStyle{5, 4, false});
  for (int i = 0; i < 3; ++i) {
    Stroke(cr, [&](cairo_t* k) { RoundRect(k, 650 + i * 140, 990, 110, 330, 14); }, Hex("#F4A9BA"), 4);
  }
  // Cake on the counter.
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 700, 800, 170, 92, 20); }, Hex("#FFF3E0"), ShadeStyle{6, 3.5, true, 0.3, 0.3, 0.2});
  Shaded(cr, [&](cairo_t* k) {
    // The lower edge alternates between y 820 and 842, which makes the icing look as if it drips
    // down the cake.
    SmoothClosed(k, {{700, 830}, {720, 790, true}, {850, 790, true}, {870, 830}, {835, 820}, {800, 842}, {765, 820}, {735, 842}});
  }, Hex("#FFB7C7"), ShadeStyle{4, 3, false});
  Shaded(cr, [&](cairo_t* k) { Ellipse(k, 785, 775, 18, 18); }, Hex("#FF7F98"), ShadeStyle{3, 3, false});
  // Little round table with a plant on the left.
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 135, 1180, 30, 230, 10); }, Hex("#D7B59A"), ShadeStyle{4, 3.5, false});
  // The table top hides the upper end of the leg, and the foot is centred at y 1410, where the leg
  // stops.
  Shaded(cr, [&](cairo_t* k) { Ellipse(k, 150, 1180, 140, 34); }, Hex("#FFFFFF"), ShadeStyle{5, 4, false});
  Shaded(cr, [&](cairo_t* k) { Ellipse(k, 150, 1410, 70, 16); }, Hex("#D7B59A"), ShadeStyle{3, 3.5, false});
  PottedPlant(cr, 150, 1168, 120, "#B9DDF7");
}

// --- bg_03: garden ----------------------------------------------------------------------
void Garden(cairo_t* cr) {
  VerticalGradientRect(cr, 0, 0, W, F, Hex("#9FD3F2"), Hex("#EAF7FD"));
  Cloud(cr, 220, 240, 300);
  Cloud(cr, 820, 420, 240, 0.95);
  Cloud(cr, 560, 150, 160, 0.85);
  // Distant hills.
  Plain(cr, [&](cairo_t* k) {
    cairo_move_to(k, 0, 1000);
    cairo_curve_to(k, 240, 860, 480, 880, 640, 980);
    cairo_curve_to(k, 800, 880, 980, 860, 1080, 940);
    cairo_line_to(k, 1080, F);
    cairo_line_to(k, 0, F);
    cairo_close_path(k);
  }, Hex("#C6E9C0"), 0);
  // Trees.
  for (int i = 0; i < 2; ++i) {
    // The trunk ends 10 below the start of the floor. The lawn, painted later, covers that part so
    // no gap shows at the ground; the fence posts use the same overlap.
    const double x = i == 0 ? 130 : 960, base = F + 10;
    Shaded(cr, [&](cairo_t* k) { RoundRect(k, x - 26, base - 340, 52, 340, 16); }, Hex("#C79A76"), ShadeStyle{6, 4, false});
    Shaded(cr, [&](cairo_t* k) {
      Ellipse(k, x, base - 460, 170, 150);
      Ellipse(k, x - 110, base - 360, 100, 90);
      Ellipse(k, x + 110, base - 360, 100, 90);
    }, Hex("#8FD19E"), ShadeStyle{16, 4, true, 0.35, 0.25, 0.2});
    for (int a = 0; a < 5; ++a) {
      Shaded(cr, [&](cairo_t* k) { Ellipse(k, x - 100 + a * 50, base - 470 + (a % 2) * 80, 14, 14); },
             Hex("#FF9FB4"), ShadeStyle{3, 3, false});
    }
  }
  // White picket fence.
  for (double x = 250; x < 840; x += 64) {
    Shaded(cr, [&](cairo_t* k) {
      cairo_move_to(k, x, F + 10);
      cairo_line_to(k, x, 1090);
      cairo_line_to(k, x + 22, 1060);
      cairo_line_to(k, x + 44, 1090);
      cairo_line_to(k, x + 44, F + 10);
      cairo_close_path(k);
    }, Hex("#FFFFFF"), ShadeStyle{4, 3.5, false});
  }
  // The two rails come after the pickets and so cross in front of them.
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 240, 1140, 610, 22, 8); RoundRect(k, 240, 1230, 610, 22, 8); },
         Hex("#FFFFFF"), ShadeStyle{3, 3.5, false});
  // Lawn and path.
  VerticalGradientRect(cr, 0, F, W, H - F, Hex("#A9DE9D"), Hex("#8CCF86"));
  FloorLine(cr, Hex("#A9DE9D"));
  // The path widens from 140 at the far end to 640 at the bottom of the canvas, which gives the
  // lawn its depth.
  Plain(cr, [&](cairo_t* k) {
    cairo_move_to(k, 470, F);
    cairo_line_to(k, 610, F);
    cairo_curve_to(k, 700, 1600, 820, 1750, 860, H);
    cairo_line_to(k, 220, H);
    cairo_curve_to(k, 260, 1750, 380, 1600, 470, F);
    cairo_close_path(k);
  }, Hex("#F4E1C1"), 4);
  for (int i = 0; i < 6; ++i) {
    const double t = i / 6.0;
    // Squaring t spreads the stones further apart as they come nearer, while their size grows
    // linearly. The first lies 60 below the horizon with radii 30 by 10, the last about 449 below
    // it with radii 63 by 23.
    Plain(cr, [&](cairo_t* k) { Ellipse(k, 540 + (i % 2 ? 40 : -40) * (1 + t), F + 60 + t * t * 560, 30 + t * 40, 10 + t * 16); },
         Hex("#E8CFA8"), 0);
  }
  // Flower beds.
  const char* petals[] = {"#FFB7C7", "#FFFFFF", "#FFE59A", "#D9C6F3", "#B9DDF7"};
  for (int i = 0; i < 16; ++i) {
    const double x = (i < 8) ? 40 + i * 46 : 660 + (i - 8) * 52;
    const double y = 1380 + (i % 3) * 60 + ((i < 8) ? i * 8 : (15 - i) * 8);
    // This keeps flowers off the path. The left bed ends at x 362 and the right one starts at 660,
    // so just i = 8 is skipped and 15 flowers are drawn.
    if (x > 380 && x < 700) continue;
    // The stem goes first so that the bloom hides its upper end.
    Stroke(cr, [&](cairo_t* k) { cairo_move_to(k, x, y); cairo_line_to(k, x, y + 50); }, Hex("#6FBF8A"), 4);
    Flower(cr, x, y, 44, petals[i % 5]);
  }
  // Grass tufts.
  for (int i = 0; i < 12; ++i) {
    const double x = std::fmod(i * 173.0 + 60, W), y = 1700 + std::fmod(i * 91.0, 200);
    Stroke(cr, [&](cairo_t* k) {
      cairo_move_to(k, x - 14, y);
      cairo_line_to(k, x - 8, y - 22);
      cairo_move_to(k, x, y);
      cairo_line_to(k, x, y - 30);
      cairo_move_to(k, x + 14, y);
      cairo_line_to(k, x + 8, y - 22);
    }, Hex("#6FBF8A"), 4);
  }
}

// --- bg_04: beach -----------------------------------------------------------------------
void Beach(cairo_t* cr) {
  VerticalGradientRect(cr, 0, 0, W, 1000, Hex("#8CCBF0"), Hex("#FFE6D6"));
  // Sun with soft rays.
  cairo_save(cr);
  // The glow fades to zero alpha at radius 340. Cairo extends a gradient's end colour outwards by
  // default, so painting the whole surface leaves everything beyond that radius unchanged.
  cairo_pattern_t* glow = cairo_pattern_create_radial(780, 360, 60, 780, 360, 340);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.75, 0.8);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.75, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  // The context holds its own reference while the pattern is its source, so releasing ours here is
  // correct, and restoring then drops the context's.
  cairo_pattern_destroy(glow);
  cairo_restore(cr);
  Shaded(cr, [&](cairo_t* k) { Ellipse(k, 780, 360, 110, 110); }, Hex("#FFE48A"), ShadeStyle{10, 0, true, 0.35, 0.35, 0.3});
  Cloud(cr, 250, 300, 260);
  Cloud(cr, 560, 560, 180, 0.9);
  // Sea with wave lines.
  VerticalGradientRect(cr, 0, 1000, W, F - 1000, Hex("#6EC3E6"), Hex("#A8E2F2"));
  for (int row = 0; row < 5; ++row) {
    // The wave lines start left of the canvas and run past its right edge so that no ends show.
    // Nearer rows are more opaque, rising from 0.35 to 0.67.
    const double y = 1040 + row * 55;
    Stroke(cr, [&](cairo_t* k) {
      cairo_move_to(k, -20, y);
      for (double x = -20; x < W + 40; x += 80) cairo_curve_to(k, x + 20, y - 12, x + 60, y - 12, x + 80, y);
    }, Hex("#FFFFFF", 0.35 + row * 0.08), 4);
  }
  // Foam edge and sand.
  VerticalGradientRect(cr, 0, F, W, H - F, Hex("#FCE8C4"), Hex("#F5D6A6"));
  Plain(cr, [&](cairo_t* k) {
    cairo_move_to(k, 0, F - 10);
    // The curve ends lie at F - 10 and the control points at F + 22, so each foam scallop dips to
    // F + 14. It is drawn after the sand in order to lap over it.
    for (double x = 0; x < W + 60; x += 60) cairo_curve_to(k, x + 15, F + 22, x + 45, F + 22, x + 60, F - 10);
    cairo_line_to(k, W, F - 30);
    cairo_line_to(k, 0, F - 30);
    cairo_close_path(k);
  }, Hex("#FFFFFF"), 0);
  Rect(cr, 0, F - 34, W, 8, Hex("#FFFFFF", 0.6));
  for (int i = 0; i < 30; ++i) {
    Plain(cr, [&](cairo_t* k) { Ellipse(k, std::fmod(i * 127.1, W), F + 80 + std::fmod(i * 83.3, 560), 5, 3); }, Hex("#E9C48E"), 0);
  }
  // Palm tree on the left.
  Shaded(cr, [&](cairo_t* k) {
    SmoothClosed(k, {{60, 1460, true}, {130, 1460, true}, {150, 1100}, {210, 760}, {250, 560, true}, {220, 560, true}, {170, 760}, {100, 1100}});
  }, Hex("#D9AE84"), ShadeStyle{8, 4, false});
  for (int i = 0; i < 6; ++i) {
    const double a = -M_PI + i * M_PI / 5 + 0.1;
    // The leaves fan over the upper half circle, and the extra 80 pulls the tips down so the outer
    // ones droop: i = 0 ends near (-24, 625), below the crown at y 560.
    const double tx = 235 + std::cos(a) * 260, ty = 560 + std::sin(a) * 150 + 80;
    Shaded(cr, [&](cairo_t* k) {
      SmoothClosed(k, {{235, 560, true}, {(235 + tx) / 2, (560 + ty) / 2 - 60}, {tx, ty, true}, {(235 + tx) / 2, (560 + ty) / 2 - 10}});
    }, Hex(i % 2 ? "#8FD19E" : "#7CC690"), ShadeStyle{6, 3.5, false});
  }
  // The coconuts come last because they cover the point where all the leaves meet the trunk.
  Shaded(cr, [&](cairo_t* k) { Ellipse(k, 220, 585, 24, 24); Ellipse(k, 256, 590, 24, 24); }, Hex("#B7865D"), ShadeStyle{4, 3, false});
  // Umbrella and towel on the right.
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 860, 1000, 14, 500, 6); }, Hex("#FFFFFF"), ShadeStyle{3, 3, false});
  for (int i = 0; i < 4; ++i) {
    Shaded(cr, [&](cairo_t* k) {
      // Four wedges of 45 degrees run from pi to 2 pi, the upper half of the circle. They share
      // the pole's centre line, x 867, and hide its top because the pole was drawn first.
      const double a0 = M_PI + i * M_PI / 4, a1 = a0 + M_PI / 4;
      cairo_move_to(k, 867, 1010);
      cairo_arc(k, 867, 1010, 230, a0, a1);
      cairo_close_path(k);
    }, Hex(i % 2 ? "#FFFFFF" : "#FF9FB4"), ShadeStyle{5, 3.5, false});
  }
  Shaded(cr, [&](cairo_t* k) {
    cairo_move_to(k, 700, 1560);
    cairo_line_to(k, 1040, 1520);
    cairo_line_to(k, 1070, 1640);
    cairo_line_to(k, 720, 1690);
    cairo_close_path(k);
  }, Hex("#B9DDF7"), ShadeStyle{8, 4, false});
  // Starfish and shell.
  Shaded(cr, [&](cairo_t* k) { Star(k, 300, 1700, 50, 24, 5, 0.2); }, Hex("#FFB48A"), ShadeStyle{5, 3.5, true, 0.35, 0.35, 0.25});
  Shaded(cr, [&](cairo_t* k) {
    cairo_move_to(k, 520, 1800);
    cairo_curve_to(k, 480, 1740, 520, 1700, 560, 1700);
    cairo_curve_to(k, 600, 1700, 640, 1740, 600, 1800);
    cairo_close_path(k);
  }, Hex("#FFD9E2"), ShadeStyle{5, 3.5, false});
}

// --- bg_05: classroom -------------------------------------------------------------------
void Classroom(cairo_t* cr) {
  Rect(cr, 0, 0, W, F, Hex("#FFF3DA"));
  Rect(cr, 0, 1000, W, F - 1000, Hex("#CDE6D4"));
  // This rail, from 990 to 1010, covers the seam between the two wall colours.
  Rect(cr, 0, 990, W, 20, Hex("#E9C6A5"));
  // Chalkboard.
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 150, 330, 780, 440, 20); }, Hex("#C9A27E"), ShadeStyle{6, 4, false});
  Rect(cr, 175, 355, 730, 390, Hex("#6D9A84"));
  Stroke(cr, [&](cairo_t* k) {
    cairo_move_to(k, 230, 450);
    cairo_curve_to(k, 300, 410, 350, 490, 420, 450);
  }, Hex("#FFFFFF", 0.7), 6);
  Text(cr, "A B C", 330, 560, 64, Hex("#FFFFFF", 0.85));
  Text(cr, "1+2=3", 700, 470, 54, Hex("#FFE8A3", 0.9));
  Stroke(cr, [&](cairo_t* k) { Heart(k, 730, 630, 80); }, Hex("#FFC6D2", 0.9), 6);
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 140, 760, 800, 22, 8); }, Hex("#E9C6A5"), ShadeStyle{3, 3.5, false});
  // The chalk ends at y 758, just above the tray, whose top is at 760.
  Plain(cr, [&](cairo_t* k) { RoundRect(k, 260, 744, 60, 14, 6); }, Hex("#FFFFFF"), 2.5);
  Plain(cr, [&](cairo_t* k) { RoundRect(k, 340, 744, 60, 14, 6); }, Hex("#FFC6D2"), 2.5);
  // Clock.
  Shaded(cr, [&](cairo_t* k) { Ellipse(k, 540, 190, 78, 78); }, Hex("#FFB7C7"), ShadeStyle{6, 4, false});
  Plain(cr, [&](cairo_t* k) { Ellipse(k, 540, 190, 60, 60); }, Hex("#FFFFFF"), 3);
  Stroke(cr, [&](cairo_t* k) {
    cairo_move_to(k, 540, 190);
    cairo_line_to(k, 540, 150);
    // Moving back to the centre starts a second hand without joining it to the tip of the first.
    cairo_move_to(k, 540, 190);
    cairo_line_to(k, 570, 200);
  }, color::kInk, 5);
  // Windows on both sides.
  Window(cr, -60, 300, 160, 520, "#A9D8F5", "#E3F3FC", false);
  Window(cr, 980, 300, 160, 520, "#A9D8F5", "#E3F3FC", false);
  // Bulletin flags.
  Bunting(cr, 160, 920, 300, 40, 8);
  WoodFloor(cr, Hex("#E0BB98"));
  // Desks at the sides.
  for (int side = 0; side < 2; ++side) {
    // The desks also lie evenly about x 540, from -40 to 280 and from 800 to 1120, leaving the
    // centre free.
    const double x = side == 0 ? -40 : 800;
    // The legs start at 1190, behind the desk top that reaches down to 1206, so they have to be
    // drawn before it.
    Shaded(cr, [&](cairo_t* k) { RoundRect(k, x + 30, 1190, 24, 260, 8); RoundRect(k, x + 256, 1190, 24, 260, 8); },
           Hex("#B9B4C8"), ShadeStyle{4, 3.5, false});
    Shaded(cr, [&](cairo_t* k) { RoundRect(k, x, 1150, 320, 56, 14); }, Hex("#F2C9A0"), ShadeStyle{6, 4, false});
    Shaded(cr, [&](cairo_t* k) { RoundRect(k, x + 60, 1110, 110, 40, 8); }, Hex(side ? "#B9DDF7" : "#FFB7C7"), ShadeStyle{3, 3, false});
    Shaded(cr, [&](cairo_t* k) { Ellipse(k, x + 230, 1118, 40, 32); }, Hex("#FF8E8E"), ShadeStyle{5, 3.5, true, 0.3, 0.3, 0.3});
  }
}

// --- bg_06: night city ------------------------------------------------------------------
void NightCity(cairo_t* cr) {
  VerticalGradientRect(cr, 0, 0, W, F, Hex("#2E2A5E"), Hex("#B38BC9"));
  for (int i = 0; i < 46; ++i) {
    // Star positions are repeatable, like the scattered hearts. They stay above y 760, and the
    // buildings drawn later cover those that fall behind them.
    const double x = std::fmod(i * 233.9 + 17, W), y = std::fmod(i * 151.3 + 30, 760);
    cairo_new_path(cr);
    if (i % 4 == 0) {
      Sparkle(cr, x, y, 26);
    } else {
      Ellipse(cr, x, y, 3 + (i % 3), 3 + (i % 3));
    }
    cairo_set_source_rgba(cr, 1, 0.97, 0.85, 0.6 + (i % 3) * 0.13);
    cairo_fill(cr);
  }
  // Moon.
  cairo_save(cr);
  cairo_pattern_t* glow = cairo_pattern_create_radial(820, 250, 80, 820, 250, 260);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.8, 0.45);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.8, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  cairo_restore(cr);
  cairo_save(cr);
  // The crescent is made on a temporary layer so that the clear operator cuts into the moon alone.
  // Applied directly, it would erase the sky and glow as well.
  cairo_push_group(cr);
  cairo_new_path(cr);
  Ellipse(cr, 820, 250, 100, 100);
  SetColor(cr, Hex("#FFF2C2"));
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  // The cutting disc is moved up and to the right, so the crescent that remains opens that way.
  Ellipse(cr, 870, 210, 90, 90);
  cairo_fill(cr);
  // Ending the group also restores the state saved when it began, so the paint below uses the
  // normal operator again.
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_restore(cr);
  // Two layers of buildings, the near one with lit windows.
  const struct { double x, w, top; const char* c; } far[] = {
      {-20, 200, 620, "#5A4E8C"}, {170, 150, 760, "#625595"}, {310, 220, 560, "#5A4E8C"},
      {520, 160, 700, "#625595"}, {670, 240, 600, "#5A4E8C"}, {900, 200, 720, "#625595"}};
  // Neighbouring far buildings overlap by at least 10, so no strip of sky shows between them.
  for (const auto& b : far) Rect(cr, b.x, b.top, b.w, F - b.top, Hex(b.c));
  const struct { double x, w, top; const char* c; } near[] = {
      {-30, 260, 880, "#6E5FA6"}, {220, 180, 980, "#7B69B2"}, {690, 200, 940, "#7B69B2"}, {880, 230, 840, "#6E5FA6"}};
  for (const auto& b : near) {
    // The extra 20 puts the rounded bottom corners below the start of the floor, where the
    // pavement covers them.
    Shaded(cr, [&](cairo_t* k) { RoundRect(k, b.x, b.top, b.w, F - b.top + 20, 10); }, Hex(b.c), ShadeStyle{8, 4, false});
    for (double wy = b.top + 40; wy < F - 60; wy += 80) {
      for (double wx = b.x + 30; wx < b.x + b.w - 40; wx += 60) {
        const bool lit = std::fmod(wx * 7 + wy * 3, 5) < 3.2;
        Plain(cr, [&](cairo_t* k) { RoundRect(k, wx, wy, 32, 44, 6); }, lit ? Hex("#FFE7A0") : Hex("#54488A"), 2.5);
      }
    }
  }
  // Neon heart sign.
  cairo_save(cr);
  cairo_new_path(cr);
  Heart(cr, 310, 930, 120);
  SetColor(cr, Hex("#FF8FB1", 0.35));
  cairo_set_line_width(cr, 22);
  // The path is kept for a second stroke: 8 wide over this translucent 22 leaves a glow of 7 on
  // each side of the bright line.
  cairo_stroke_preserve(cr);
  SetColor(cr, Hex("#FFD1E0"));
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Street: pavement, kerb and a road edge.
  VerticalGradientRect(cr, 0, F, W, H - F, Hex("#A79BC4"), Hex("#8D80B0"));
  FloorLine(cr, Hex("#A79BC4"));
  // The step grows before it is added, so the seams lie about 70, 152.6 and 250.1 below the
  // floor's start and spread out towards the viewer.
  for (double y = F + 70, step = 70; y < H; step *= 1.18, y += step) Rect(cr, 0, y, W, 3, Hex("#7D70A3", 0.6));
  for (double x = 0; x < W; x += 180) Rect(cr, x, F, 3, 200, Hex("#7D70A3", 0.5));
  // Street lamps.
  for (int side = 0; side < 2; ++side) {
    const double x = side == 0 ? 110 : 970;
    cairo_save(cr);
    cairo_pattern_t* lamp = cairo_pattern_create_radial(x, 1020, 10, x, 1020, 200);
    cairo_pattern_add_color_stop_rgba(lamp, 0, 1, 0.93, 0.7, 0.55);
    cairo_pattern_add_color_stop_rgba(lamp, 1, 1, 0.93, 0.7, 0);
    cairo_set_source(cr, lamp);
    // The glow goes on before the post, globe and cap so that it lights the scene behind the lamp
    // without tinting the lamp itself.
    cairo_paint(cr);
    cairo_pattern_destroy(lamp);
    cairo_restore(cr);
    Shaded(cr, [&](cairo_t* k) { RoundRect(k, x - 12, 1040, 24, 420, 8); }, Hex("#4E4480"), ShadeStyle{4, 3.5, false});
    // The globe reaches from y 960 to 1060 and hides the top of the post at 1040; the cap drawn
    // next covers the globe's upper edge.
    Shaded(cr, [&](cairo_t* k) { Ellipse(k, x, 1010, 44, 50); }, Hex("#FFF0B8"), ShadeStyle{6, 3.5, true, 0.35, 0.3, 0.3});
    Shaded(cr, [&](cairo_t* k) { RoundRect(k, x - 50, 960, 100, 22, 10); }, Hex("#4E4480"), ShadeStyle{3, 3.5, false});
    GroundShadow(cr, x, 1465, 60, 14);
  }
}

}  // namespace

std::vector<RoomDrawing> Backgrounds() {
  std::vector<RoomDrawing> all{
      {"bg_01", W, H, Bedroom},   {"bg_02", W, H, Cafe},      {"bg_03", W, H, Garden},
      {"bg_04", W, H, Beach},     {"bg_05", W, H, Classroom}, {"bg_06", W, H, NightCity},
  };
  // The additional rooms follow the six above, so the list order stays stable when more are added
  // there.
  for (RoomDrawing& more : MoreBackgrounds()) all.push_back(std::move(more));
  return all;
}

}  // namespace contentgen::room
