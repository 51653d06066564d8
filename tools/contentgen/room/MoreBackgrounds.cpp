// Four more portrait rooms: a snowy park, a library, a blossom street and a concert stage.
// Same plan as the first six: wall or sky above, the floor from kFloorY, a calm middle.

#include <cmath>

#include "tools/contentgen/room/RoomPaint.h"
#include "tools/contentgen/room/RoomParts.h"
#include "tools/contentgen/ui/Sketch.h"

namespace contentgen::room {

using namespace contentgen::sketch;

namespace {

// W, H and F are short names for the shared room size and floor height. Many positions in the
// scenes are plain numbers, such as the hills' right edge at 1080 and the second shelf at 690, so
// a new room size needs those revised as well.
constexpr double W = kRoomWidth;
constexpr double H = kRoomHeight;
constexpr double F = kFloorY;

// Fills a band across the full width. The third argument is a height, not a bottom edge, which is
// why the floors pass H - F.
void Gradient(cairo_t* cr, double y, double h, const Rgb& top, const Rgb& bottom) {
  VerticalGradientRect(cr, 0, y, W, h, top, bottom);
}

// A rounded tree: trunk and three blobs of crown, optionally dotted with blossom or snow.
void Tree(cairo_t* cr, double x, double base, double size, const Rgb& crown, const Rgb& dots) {
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, x - size * 0.15, base - size * 2, size * 0.3, size * 2, 14); },
         Hex("#C79A76"), ShadeStyle{6, 4, false});
  Shaded(cr, [&](cairo_t* k) {
    Ellipse(k, x, base - size * 2.6, size, size * 0.9);
    Ellipse(k, x - size * 0.65, base - size * 2.05, size * 0.6, size * 0.55);
    Ellipse(k, x + size * 0.65, base - size * 2.05, size * 0.6, size * 0.55);
  }, crown, ShadeStyle{16, 4, true, 0.35, 0.25, 0.2});
  for (int i = 0; i < 9; ++i) {
    // A fixed pattern that looks random: dx stays within 0.8 * size either side of the trunk and
    // dy within 1.2 * size below the starting height. For size 150 and i = 4, dx = 292 mod 240 -
    // 120 = -68 and dy = 188 mod 180 = 8.
    const double dx = std::fmod(i * 73.0, size * 1.6) - size * 0.8, dy = std::fmod(i * 47.0, size * 1.2);
    Plain(cr, [&](cairo_t* k) { Ellipse(k, x + dx, base - size * 3.1 + dy, 11, 11); }, dots, 0);
  }
}

// --- bg_07: snowy park ---------------------------------------------------------------
void SnowyPark(cairo_t* cr) {
  Gradient(cr, 0, F, Hex("#B9D7F2"), Hex("#EEF5FC"));
  // The hills are closed along F, so the snow painted from F downward meets them without a gap.
  Plain(cr, [&](cairo_t* k) {
    cairo_move_to(k, 0, 1060);
    cairo_curve_to(k, 260, 940, 520, 960, 700, 1050);
    cairo_curve_to(k, 860, 980, 1000, 960, 1080, 1010);
    cairo_line_to(k, 1080, F);
    cairo_line_to(k, 0, F);
    cairo_close_path(k);
  }, Hex("#F4F8FD"), 0);
  // The trunks end at F + 10, a little under the floor line. The ground is painted later and
  // covers that strip, so the trees look planted in the snow.
  Tree(cr, 150, F + 10, 150, Hex("#8FC7A8"), Hex("#FFFFFF"));
  Tree(cr, 940, F + 10, 130, Hex("#8FC7A8"), Hex("#FFFFFF"));
  // A snowman with a scarf on the right.
  Shaded(cr, [&](cairo_t* k) { Ellipse(k, 800, 1210, 110, 100); }, Hex("#FFFFFF"), ShadeStyle{10, 4, false});
  Shaded(cr, [&](cairo_t* k) { Ellipse(k, 800, 1060, 76, 70); }, Hex("#FFFFFF"), ShadeStyle{8, 4, true, 0.3, 0.3, 0.2});
  Plain(cr, [&](cairo_t* k) { Ellipse(k, 776, 1048, 7, 8); Ellipse(k, 824, 1048, 7, 8); }, color::kInk, 0);
  Shaded(cr, [&](cairo_t* k) { SmoothClosed(k, {{800, 1064, true}, {850, 1078, true}, {800, 1078, true}}); },
         Hex("#FFA35C"), ShadeStyle{3, 3, false});
  // One piece wraps the neck, where the head meets the body, and the other hangs down as the loose
  // end, from y = 1120 to 1210.
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 724, 1116, 152, 30, 14); RoundRect(k, 820, 1120, 34, 90, 12); },
         Hex("#EE7F8A"), ShadeStyle{4, 3.5, false});
  // Lamp post and bench on the left.
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 340, 820, 20, 500, 8); }, Hex("#6B6675"), ShadeStyle{4, 3.5, false});
  Shaded(cr, [&](cairo_t* k) { Ellipse(k, 350, 800, 40, 46); }, Hex("#FFF0B8"), ShadeStyle{6, 3.5, true, 0.35, 0.3, 0.3});
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 60, 1180, 240, 26, 10); RoundRect(k, 60, 1130, 240, 24, 10); },
         Hex("#C79A76"), ShadeStyle{4, 3.5, false});
  // Snow on the ground and falling.
  Gradient(cr, F, H - F, Hex("#FFFFFF"), Hex("#E4EEF8"));
  FloorLine(cr, Hex("#E4EEF8"));
  for (int i = 0; i < 60; ++i) {
    // The flakes spread by fixed steps wrapped with fmod, so the scene is the same on each run.
    // Their centres stay above F - 80, and i % 3 gives radii of 6, 8 and 10. They come after the
    // scenery to fall in front of it.
    const double x = std::fmod(i * 197.3 + 30, W), y = std::fmod(i * 131.7 + 20, F - 80);
    Plain(cr, [&](cairo_t* k) { Ellipse(k, x, y, 6 + (i % 3) * 2, 6 + (i % 3) * 2); }, WithAlpha(color::kWhite, 0.9), 0);
  }
  for (int i = 0; i < 7; ++i) {
    // Soft patches on the ground at three depths: i = 4 gives x = 680 and y = F + 160 + 120 = F +
    // 280.
    const double x = 80 + i * 150, y = F + 160 + (i % 3) * 120;
    Plain(cr, [&](cairo_t* k) { Ellipse(k, x, y, 90, 18); }, WithAlpha(Hex("#D3E2F2"), 0.7), 0);
  }
}

// --- bg_08: library ------------------------------------------------------------------
void Library(cairo_t* cr) {
  Rect(cr, 0, 0, W, F, Hex("#F3E4D3"));
  // Shelves full of books on both sides.
  const char* spines[] = {"#B9DDF7", "#FFB7C7", "#D9C6F3", "#BDE7CF", "#FFE59A", "#F4A9BA", "#C9E3F8"};
  for (int side = 0; side < 2; ++side) {
    const double x0 = side == 0 ? 30 : 690;
    Shaded(cr, [&](cairo_t* k) { RoundRect(k, x0, 140, 360, 1180, 18); }, Hex("#C79A76"), ShadeStyle{8, 4, false});
    for (int row = 0; row < 5; ++row) {
      // Five niches 190 high at a pitch of 224 leave 34 units of wood between them. The last one
      // spans y = 1076 to 1266, inside the case that ends at 1320.
      const double y = 180 + row * 224;
      Rect(cr, x0 + 20, y, 320, 190, Hex("#9B7259"));
      double x = x0 + 28;
      // The loop is ended by x, not by b: books are added until the next one would start at x0 +
      // 320 or beyond. The number per row therefore varies with their widths.
      for (int b = 0; x < x0 + 320; ++b) {
        // Remainders vary the sizes without randomness: widths are 30 to 45 and heights 140 to
        // 183, below the niche height of 190. For b = 3 and row = 2, the width is 30 + 27 % 16 =
        // 41 and the height 140 + 49 % 44 = 145.
        const double bw = 30 + (b * 7 + row * 3) % 16, bh = 140 + (b * 13 + row * 5) % 44;
        // Subtracting the height from y + 190 stands the books on the niche floor whatever their
        // size. Adding row to the colour index starts each row on a different colour.
        Shaded(cr, [&](cairo_t* k) { RoundRect(k, x, y + 190 - bh, bw, bh, 5); }, Hex(spines[(b + row) % 7]),
               ShadeStyle{3, 3, false});
        x += bw + 4;
      }
    }
  }
  // A tall arched window between the shelves.
  Shaded(cr, [&](cairo_t* k) {
    cairo_move_to(k, 430, 900);
    cairo_line_to(k, 430, 420);
    // The arch peaks at 0.25 * 420 + 0.75 * 240 = 285, not at the control points' 240. The upright
    // bar below starts at 290 for that reason; from 240 it would stick out above the window.
    cairo_curve_to(k, 430, 240, 650, 240, 650, 420);
    cairo_line_to(k, 650, 900);
    cairo_close_path(k);
  }, Hex("#CFE8F7"), ShadeStyle{8, 4, true, 0.3, 0.3, 0.25});
  Stroke(cr, [&](cairo_t* k) { cairo_move_to(k, 540, 290); cairo_line_to(k, 540, 900); cairo_move_to(k, 430, 600); cairo_line_to(k, 650, 600); },
         Hex("#9B7259"), 8);
  // Reading table with a lamp and a stack of books.
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 380, 1010, 320, 34, 12); }, Hex("#D7B59A"), ShadeStyle{4, 3.5, false});
  // The legs start at 1040, four units inside the table top that ends at 1044, so no seam shows.
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 400, 1040, 24, 270, 8); RoundRect(k, 656, 1040, 24, 270, 8); },
         Hex("#C79A76"), ShadeStyle{3, 3.5, false});
  Shaded(cr, [&](cairo_t* k) { SmoothClosed(k, {{430, 940, true}, {500, 940, true}, {484, 900}, {446, 900}}); },
         Hex("#BDE7CF"), ShadeStyle{4, 3.5, false});
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 460, 940, 10, 70, 4); }, Hex("#6B6675"), ShadeStyle{2, 3, false});
  for (int i = 0; i < 3; ++i) {
    // The stack grows upward: each book is 26 higher and 4 further left than the one before, with
    // the lowest ending at y = 1006, just above the table top at 1010.
    Shaded(cr, [&](cairo_t* k) { RoundRect(k, 560 - i * 4, 980 - i * 26, 110, 26, 6); }, Hex(spines[i + 1]),
           ShadeStyle{3, 3, false});
  }
  // Checked floor with a round rug.
  Gradient(cr, F, H - F, Hex("#E9D2BA"), Hex("#D9BDA1"));
  for (double y = F; y < H; y += 90) {
    // Even rows start at x = 0 and odd rows at x = 90, and tiles are 180 apart, which gives the
    // checks. The tiles are mostly transparent, so the floor gradient stays visible through them.
    for (double x = (static_cast<int>((y - F) / 90) % 2) * 90; x < W; x += 180) {
      Rect(cr, x, y, 90, 90, WithAlpha(Hex("#C9A88B"), 0.35));
    }
  }
  FloorLine(cr, Hex("#E9D2BA"));
  Plain(cr, [&](cairo_t* k) { Ellipse(k, 540, 1560, 380, 110); }, Hex("#B9D9C6"), 4);
}

// --- bg_09: blossom street -----------------------------------------------------------
void BlossomStreet(cairo_t* cr) {
  Gradient(cr, 0, F, Hex("#FFD9E4"), Hex("#FFF4EE"));
  Cloud(cr, 760, 200, 220, 0.9);
  // Houses along the street, a row of soft blocks with windows.
  const char* walls[] = {"#FFF1DC", "#E6F3FF", "#F3E8FF", "#E8F8EE"};
  for (int i = 0; i < 4; ++i) {
    // Houses are 250 wide at a pitch of 265, so the walls are 15 apart. Tops alternate between y =
    // 620 and y = 690, and the height F - top brings each one down to the floor line.
    const double x = 20 + i * 265, top = 620 + (i % 2) * 70;
    Shaded(cr, [&](cairo_t* k) { RoundRect(k, x, top, 250, F - top, 14); }, Hex(walls[i]), ShadeStyle{8, 4, false});
    // The roof overhangs the wall by 14 on both sides and peaks over its middle, at x + 125.
    // Overhangs of neighbouring houses overlap slightly, with the later house in front.
    Shaded(cr, [&](cairo_t* k) { SmoothClosed(k, {{x - 14, top + 10, true}, {x + 125, top - 90, true}, {x + 264, top + 10, true}}); },
           Hex(i % 2 ? "#F4A9BA" : "#9FC4E8"), ShadeStyle{5, 4, false});
    for (int w = 0; w < 2; ++w) {
      Shaded(cr, [&](cairo_t* k) { RoundRect(k, x + 36 + w * 100, top + 60, 76, 90, 10); }, Hex("#CFE8F7"),
             ShadeStyle{4, 3.5, true, 0.3, 0.3, 0.25});
    }
    Shaded(cr, [&](cairo_t* k) { RoundRect(k, x + 90, F - 170, 70, 170, 30); }, Hex("#D7B59A"), ShadeStyle{4, 3.5, false});
  }
  Tree(cr, 150, F + 30, 130, Hex("#FFB7C7"), Hex("#FFFFFF"));
  Tree(cr, 930, F + 30, 140, Hex("#FFB7C7"), Hex("#FFFFFF"));
  // Cobbled street.
  Gradient(cr, F, H - F, Hex("#EADFD6"), Hex("#D9CABD"));
  for (double y = F + 30; y < H; y += 64) {
    // The start depends on y, so each row shifts by 64 * 0.7 = 44.8 units, wrapped at the 120
    // pitch, and the joints do not line up. Taking off 60 lets a row begin beyond the left edge.
    // Stones of 100 by 44 leave gaps of 20 both ways.
    for (double x = std::fmod(y * 0.7, 120) - 60; x < W; x += 120) {
      Plain(cr, [&](cairo_t* k) { RoundRect(k, x, y, 100, 44, 18); }, WithAlpha(Hex("#CDBBAA"), 0.6), 0);
    }
  }
  FloorLine(cr, Hex("#EADFD6"));
  // Falling petals.
  for (int i = 0; i < 40; ++i) {
    const double x = std::fmod(i * 211.1 + 50, W), y = std::fmod(i * 151.3 + 40, H - 80);
    cairo_save(cr);
    // Moving first and rotating second turns each petal about its own centre; the other order
    // would swing it around the canvas corner. The save and restore in each round stop the moves
    // and turns from adding up over the 40 petals.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, i * 0.7);
    Plain(cr, [&](cairo_t* k) { Ellipse(k, 0, 0, 11, 6); }, Hex("#FF9FB4"), 0);
    cairo_restore(cr);
  }
}

// --- bg_10: concert stage ------------------------------------------------------------
void Stage(cairo_t* cr) {
  Gradient(cr, 0, F, Hex("#4E4480"), Hex("#8E6BC4"));
  // Spotlight beams from the top.
  for (int i = 0; i < 3; ++i) {
    const double x = 200 + i * 340;
    Plain(cr, [&](cairo_t* k) {
      cairo_move_to(k, x - 30, 0);
      cairo_line_to(k, x + 30, 0);
      // The two bottom corners shift with i so that the outer beams lean towards the middle. At
      // the floor they span 90 to 420, 320 to 650 and 550 to 880: each is 330 wide, and neighbours
      // overlap by 100, where the light looks stronger.
      cairo_line_to(k, x + 220 - i * 110, F);
      cairo_line_to(k, x - 220 + (2 - i) * 110 - 110, F);
      cairo_close_path(k);
    }, WithAlpha(Hex("#FFF3C4"), 0.18), 0);
  }
  // Curtains on both sides with golden tie-backs.
  for (int side = 0; side < 2; ++side) {
    // x0 is the outer edge and d points inward, so one set of offsets draws both curtains.
    const double d = side == 0 ? 1 : -1, x0 = side == 0 ? 0 : W;
    Shaded(cr, [&](cairo_t* k) {
      cairo_move_to(k, x0, 0);
      cairo_line_to(k, x0 + d * 260, 0);
      cairo_curve_to(k, x0 + d * 220, 500, x0 + d * 120, 700, x0 + d * 150, 900);
      cairo_curve_to(k, x0 + d * 200, 1100, x0 + d * 120, 1200, x0 + d * 90, F);
      cairo_line_to(k, x0, F);
      cairo_close_path(k);
    }, Hex("#D9475C"), ShadeStyle{14, 4, true, 0.3, 0.2, 0.25});
    // The tie sits at the point where the curtain's two edge curves join, 150 in from the side at
    // y = 900. Move both together.
    Shaded(cr, [&](cairo_t* k) { Ellipse(k, x0 + d * 150, 900, 30, 20); }, Hex("#F6C94E"), ShadeStyle{4, 3.5, false});
  }
  // The top drape starts 20 units outside the canvas at the top and sides, so its rounded upper
  // corners fall out of view. It follows the curtains to hide their upper ends.
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, -20, -20, W + 40, 130, 30); }, Hex("#D9475C"), ShadeStyle{10, 4, false});
  // The step of 56 is twice the tassel's half-width of 28, so neighbours just touch; y = 112 puts
  // them over the drape's lower edge at 110.
  for (double x = 20; x < W; x += 56) {
    Shaded(cr, [&](cairo_t* k) { Ellipse(k, x, 112, 28, 22); }, Hex("#F6C94E"), ShadeStyle{3, 3.5, false});
  }
  // Stars hanging from the top.
  for (int i = 0; i < 6; ++i) {
    const double x = 260 + i * 112, y = 220 + (i % 2) * 120;
    // The thread ends at y - 30, inside the star's upper point at y - 34, and the star is painted
    // over it.
    Stroke(cr, [&](cairo_t* k) { cairo_move_to(k, x, 110); cairo_line_to(k, x, y - 30); }, WithAlpha(Hex("#FFF3C4"), 0.6), 3);
    Shaded(cr, [&](cairo_t* k) { Star(k, x, y, 34, 15); }, Hex("#FFE07A"), ShadeStyle{4, 3.5, false});
  }
  // The stage floor, its front edge and footlights.
  Gradient(cr, F, H - F, Hex("#C79A76"), Hex("#9B7259"));
  // Thin board lines, 3 units high and 70 apart, starting 40 below the floor edge.
  for (double y = F + 40; y < H; y += 70) Rect(cr, 0, y, W, 3, WithAlpha(Mix(Hex("#9B7259"), color::kInk, 0.4), 0.4));
  FloorLine(cr, Hex("#C79A76"));
  for (int i = 0; i < 7; ++i) {
    Shaded(cr, [&](cairo_t* k) { Ellipse(k, 90 + i * 150, H - 90, 36, 22); }, Hex("#FFF0B8"),
           ShadeStyle{5, 3.5, true, 0.35, 0.3, 0.3});
  }
}

}  // namespace

std::vector<RoomDrawing> MoreBackgrounds() {
  // Each entry pairs a name with its scene function, which runs later. The size must be W by H,
  // since the scenes fill exactly that area.
  return {
      {"bg_07", W, H, SnowyPark},
      {"bg_08", W, H, Library},
      {"bg_09", W, H, BlossomStreet},
      {"bg_10", W, H, Stage},
  };
}

}  // namespace contentgen::room
