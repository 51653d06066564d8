// More photo-booth props, drawn like the first nine: one soft shaded shape at a time on a
// 340-unit square, a ground shadow under what stands.

#include <cmath>
#include <tuple>

#include "tools/contentgen/room/RoomParts.h"
#include "tools/contentgen/ui/Sketch.h"

namespace contentgen::room {

using namespace contentgen::sketch;

namespace {

// Paints photo-booth props with cairo, one function per prop, and pairs those functions with names
// for the rest of the generator. The functions work back to front on the same context, so the
// order of calls decides what hides what: supports and joints go down first, and the shapes that
// cover their ends follow. Outlines are small path-building lambdas handed to the shared Shaded,
// Plain and Stroke helpers along with a colour. MoreDecorations draws nothing itself; it returns
// the table whose callbacks paint later, when they are given a context.
constexpr double S = 340;
// The canvas is square, so this serves as the horizontal centre and, in Moon, as the vertical one
// too.
constexpr double CX = S / 2;

// The path builder borrows x, y and r by reference, so it is valid only until this function
// returns.
void Dots(cairo_t* cr, double x, double y, double r, const Rgb& c) {
  Plain(cr, [&](cairo_t* k) { Ellipse(k, x, y, r, r); }, c, 0);
}

void Donut(cairo_t* cr) {
  GroundShadow(cr, CX, 262, 110, 16, 0.22);
  auto ring = [](cairo_t* k) {
    // Under the even-odd rule the area inside both ellipses counts twice and stays unfilled, which
    // makes the hole. The rule is set inside the path builder, so it is in force wherever that
    // path is built.
    cairo_set_fill_rule(k, CAIRO_FILL_RULE_EVEN_ODD);
    Ellipse(k, CX, 180, 120, 92);
    Ellipse(k, CX, 176, 36, 26);
  };
  Shaded(cr, ring, Hex("#F0C48F"), ShadeStyle{10, 4, false});
  Shaded(cr, [](cairo_t* k) {
    cairo_set_fill_rule(k, CAIRO_FILL_RULE_EVEN_ODD);
    SmoothClosed(k, {{CX - 112, 168}, {CX - 80, 104}, {CX, 90}, {CX + 80, 104}, {CX + 112, 168}, {CX + 80, 200},
                     {CX + 40, 186}, {CX, 210}, {CX - 40, 186}, {CX - 80, 200}});
    // The icing's hole is 40 by 30 against 36 by 26 in the dough, so a rim of dough 4 units wide
    // shows around the opening.
    Ellipse(k, CX, 176, 40, 30);
  }, Hex("#FF9FB4"), ShadeStyle{6, 3.5, true, 0.35, 0.3, 0.25});
  const char* sprinkles[] = {"#FFFFFF", "#FFE07A", "#9CC8F2", "#9EDDC0"};
  for (int i = 0; i < 14; ++i) {
    // The angle steps by 0.9 radians while the radius cycles through 58, 70 and 82, which scatters
    // the sprinkles without random numbers, so each run gives the same picture. For i = 4 the
    // angle is 3.6 and the radius 70, putting the sprinkle near (107, 133) once the vertical
    // squash of 0.55 is applied.
    const double a = i * 0.9, r = 58 + (i % 3) * 12;
    const double x = CX + std::cos(a) * r, y = 150 + std::sin(a) * r * 0.55;
    cairo_save(cr);
    // Moving first and turning second spins the pill about its own middle, because it is drawn
    // around the origin. In the reverse order the offset itself would be rotated. The save and
    // restore keep one sprinkle's transform from adding to the next.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    Plain(cr, [](cairo_t* k) { RoundRect(k, -8, -3, 16, 6, 3); }, Hex(sprinkles[i % 4]), 0);
    cairo_restore(cr);
  }
}

void Cactus(cairo_t* cr) {
  GroundShadow(cr, CX, S - 22, 80, 14, 0.22);
  const Rgb green = Hex("#8FD19E");
  // Arms go down before the trunk. The horizontal joints below run inward to 20 units from the
  // centre and the trunk reaches 44, so 24 units of each joint end up hidden under it.
  Shaded(cr, [](cairo_t* k) { RoundRect(k, CX - 118, 120, 52, 110, 26); RoundRect(k, CX + 66, 96, 52, 110, 26); },
         green, ShadeStyle{6, 4, false});
  Shaded(cr, [](cairo_t* k) { RoundRect(k, CX - 100, 190, 80, 34, 16); RoundRect(k, CX + 20, 170, 80, 34, 16); },
         green, ShadeStyle{5, 4, false});
  Shaded(cr, [](cairo_t* k) { RoundRect(k, CX - 44, 40, 88, 230, 44); }, green, ShadeStyle{8, 4, true, 0.3, 0.25, 0.2});
  for (int i = 0; i < 5; ++i) Stroke(cr, [&](cairo_t* k) { cairo_move_to(k, CX - 16 + (i % 2) * 32, 80 + i * 34); cairo_rel_line_to(k, 6, -6); }, Hex("#5E9F70"), 3);
  // The pot starts at 252 and its rim at 240, both above the trunk's lower end at 270, so they
  // must come after the trunk to make it look planted.
  Shaded(cr, [](cairo_t* k) { SmoothClosed(k, {{CX - 80, 252, true}, {CX + 80, 252, true}, {CX + 64, S - 30, true}, {CX - 64, S - 30, true}}); },
         Hex("#F7C6A3"), ShadeStyle{6, 4, false});
  Shaded(cr, [](cairo_t* k) { RoundRect(k, CX - 90, 240, 180, 30, 10); }, Hex("#F4B08C"), ShadeStyle{4, 3.5, false});
  Flower(cr, CX, 40, 56, "#FF9FB4");
}

void Books(cairo_t* cr) {
  GroundShadow(cr, CX, S - 24, 130, 14, 0.22);
  const char* covers[] = {"#9CC8F2", "#FFB7C7", "#FFE07A", "#C9B1EC"};
  for (int i = 0; i < 4; ++i) {
    // Books stack upward from i = 0, with a pitch of 50 for a height of 46, leaving 4 units
    // between covers. The last one has y = 340 - 70 - 150 = 120 and x = 50 + 18 = 68.
    const double y = S - 70 - i * 50, x = CX - 120 + (i % 2) * 18;
    Shaded(cr, [&](cairo_t* k) { RoundRect(k, x, y, 220 - i * 14, 46, 8); }, Hex(covers[i]), ShadeStyle{5, 3.5, false});
    // The pages shrink by the same 14 units per book as the cover, so they end 8 units inside its
    // right edge at each level. Change both widths together.
    Plain(cr, [&](cairo_t* k) { RoundRect(k, x + 190 - i * 14, y + 6, 22, 34, 4); }, Hex("#FFFDF8"), 0);
  }
  // A cup of cocoa on top, steaming.
  Shaded(cr, [](cairo_t* k) { RoundRect(k, CX - 40, 40, 80, 74, 18); }, Hex("#FFFFFF"), ShadeStyle{5, 3.5, true, 0.3, 0.3, 0.2});
  // Angles are in radians with 0 pointing right, so this sweep of about 160 degrees bows away from
  // the cup and leaves the handle open on the cup's side.
  Stroke(cr, [](cairo_t* k) { cairo_arc(k, CX + 48, 76, 18, -1.4, 1.4); }, Outline(Hex("#FFFFFF")), 8);
  Plain(cr, [](cairo_t* k) { Ellipse(k, CX, 48, 32, 9); }, Hex("#B48A6E"), 0);
  for (int i = 0; i < 2; ++i) {
    Stroke(cr, [&](cairo_t* k) { SmoothOpen(k, {{CX - 12 + i * 24, 30}, {CX - 20 + i * 24, 14}, {CX - 10 + i * 24, -2}}); },
           WithAlpha(Hex("#C9C3DA"), 0.8), 5);
  }
}

void HeartSign(cairo_t* cr) {
  GroundShadow(cr, CX, S - 20, 90, 12, 0.2);
  // The post comes before the hearts so that they are painted over its upper end.
  Stroke(cr, [](cairo_t* k) { cairo_move_to(k, CX, 250); cairo_line_to(k, CX, S - 24); }, Hex("#C79A76"), 10);
  Shaded(cr, [](cairo_t* k) { sketch::Heart(k, CX, 150, 230); }, Hex("#FF7F98"), ShadeStyle{10, 4, true, 0.3, 0.3, 0.25});
  Shaded(cr, [](cairo_t* k) { sketch::Heart(k, CX, 150, 140); }, Hex("#FFB7C7"), ShadeStyle{6, 3, false});
  Plain(cr, [](cairo_t* k) { Sparkle(k, CX + 60, 90, 30); }, color::kWhite, 0);
}

void Lantern(cairo_t* cr) {
  // The cord runs to 40, past the top of the cap at 36, so the cap covers its end. The lantern
  // hangs, hence no ground shadow.
  Stroke(cr, [](cairo_t* k) { cairo_move_to(k, CX, 8); cairo_line_to(k, CX, 40); }, Hex("#6B6675"), 5);
  Shaded(cr, [](cairo_t* k) { RoundRect(k, CX - 40, 36, 80, 22, 8); RoundRect(k, CX - 40, 262, 80, 22, 8); },
         Hex("#F6C94E"), ShadeStyle{4, 3.5, false});
  Shaded(cr, [](cairo_t* k) { Ellipse(k, CX, 160, 110, 108); }, Hex("#EE6A72"), ShadeStyle{10, 4, true, 0.35, 0.3, 0.3});
  // Ribs fan out from the cap, bulge at the middle and close again. The outermost, at i = 2,
  // starts 40 units from the centre, which is the cap's half width, and reaches 92 of the body's
  // 110; i = 0 gives a straight line.
  for (int i = -2; i <= 2; ++i) {
    Stroke(cr, [&](cairo_t* k) { SmoothOpen(k, {{CX + i * 20.0, 58}, {CX + i * 46.0, 160}, {CX + i * 20.0, 262}}); },
           WithAlpha(Outline(Hex("#EE6A72")), 0.6), 3);
  }
  Stroke(cr, [](cairo_t* k) { cairo_move_to(k, CX, 284); cairo_line_to(k, CX, 330); }, Hex("#F6C94E"), 6);
}

void Piano(cairo_t* cr) {
  GroundShadow(cr, CX, S - 20, 150, 16, 0.22);
  Shaded(cr, [](cairo_t* k) { RoundRect(k, CX - 150, 40, 300, 200, 20); }, Hex("#5E5668"), ShadeStyle{10, 4, true, 0.3, 0.3, 0.2});
  Shaded(cr, [](cairo_t* k) { RoundRect(k, CX - 150, 170, 300, 46, 8); }, Hex("#FFFFFF"), ShadeStyle{3, 3, false});
  for (int i = 0; i < 10; ++i) {
    // Skipping positions 2 and 6 of each seven gives the two-and-three grouping of black keys.
    // Over ten positions, 2, 6 and 9 drop out, leaving groups of two, three and two.
    if (i % 7 == 2 || i % 7 == 6) continue;
    Plain(cr, [&](cairo_t* k) { RoundRect(k, CX - 132 + i * 28, 170, 14, 26, 3); }, Hex("#3E2C36"), 0);
  }
  Shaded(cr, [](cairo_t* k) { RoundRect(k, CX - 140, 236, 22, 84, 6); RoundRect(k, CX + 118, 236, 22, 84, 6); },
         Hex("#5E5668"), ShadeStyle{3, 3.5, false});
  for (int i = 0; i < 3; ++i) {
    Plain(cr, [&](cairo_t* k) { sketch::Heart(k, CX - 70 + i * 70, 90 + (i % 2) * 20, 24); }, Hex("#FFB7C7"), 0);
  }
}

void Mushroom(cairo_t* cr) {
  GroundShadow(cr, CX, S - 22, 110, 14, 0.22);
  Shaded(cr, [](cairo_t* k) { RoundRect(k, CX - 40, 170, 80, 140, 30); }, Hex("#FFF3E0"), ShadeStyle{6, 4, false});
  // The cap's lower edge is at 190 and the stem's top at 170, so painting the cap second hides the
  // joint.
  Shaded(cr, [](cairo_t* k) {
    SmoothClosed(k, {{CX - 150, 190, true}, {CX - 130, 90}, {CX - 60, 36}, {CX, 28}, {CX + 60, 36}, {CX + 130, 90},
                     {CX + 150, 190, true}});
  }, Hex("#EE6A72"), ShadeStyle{10, 4, true, 0.3, 0.3, 0.25});
  // The braced elements must all deduce to the same tuple type, so each number is written as a
  // double; a single integer among them would stop the loop compiling.
  for (const auto& [x, y, r] : {std::tuple{CX - 70.0, 110.0, 20.0}, std::tuple{CX + 10.0, 70.0, 24.0},
                                std::tuple{CX + 84.0, 130.0, 18.0}, std::tuple{CX - 10.0, 150.0, 14.0}}) {
    Dots(cr, x, y, r, Hex("#FFFFFF"));
  }
  Plain(cr, [](cairo_t* k) { Ellipse(k, CX - 14, 236, 6, 7); Ellipse(k, CX + 14, 236, 6, 7); }, color::kInk, 0);
}

void Moon(cairo_t* cr) {
  // The crescent: the full disc with a second disc taken out of it, then the inner rim drawn back.
  cairo_push_group(cr);
  Shaded(cr, [](cairo_t* k) { Ellipse(k, CX, CX, 140, 140); }, Hex("#FFE59A"), ShadeStyle{10, 4, true, 0.3, 0.3, 0.25});
  // DEST_OUT removes what the group holds wherever the source covers it. The source's colour is
  // ignored and its alpha sets how much goes.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  // Cairo keeps the current path until it is cleared, so this stops leftover shapes from being
  // erased along with the second disc.
  cairo_new_path(cr);
  Ellipse(cr, CX + 70, CX - 40, 120, 120);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  Ellipse(cr, CX, CX, 141, 141);
  // The clip limits the rim stroke to the moon's disc, with 1 unit to spare over its radius of
  // 140; otherwise the whole cutting circle would be outlined. A clip can only shrink, so the
  // surrounding save and restore are what lift it.
  cairo_clip(cr);
  Stroke(cr, [](cairo_t* k) { Ellipse(k, CX + 70, CX - 40, 120, 120); }, Outline(Hex("#FFE59A")), 3.5);
  cairo_restore(cr);
  // The face has to sit on the remaining crescent. This eye is about 73 units from the moon's
  // centre, inside 140, and about 152 from the cutting disc's centre, outside 120.
  Plain(cr, [](cairo_t* k) { Ellipse(k, CX - 70, CX + 20, 8, 10); }, color::kInk, 0);
  Stroke(cr, [](cairo_t* k) { SmoothOpen(k, {{CX - 70, CX + 60}, {CX - 56, CX + 70}, {CX - 40, CX + 60}}); }, color::kInk, 4);
  Plain(cr, [](cairo_t* k) { Ellipse(k, CX - 96, CX + 50, 14, 8); }, Hex("#FF9FB4", 0.6), 0);
  // Stars are painted after the group is merged, so the cut does not touch them, even the first
  // one, which lies in the gap.
  for (const auto& [x, y] : {std::pair{CX + 90.0, CX + 60.0}, std::pair{CX + 40.0, CX + 120.0}, std::pair{CX + 120.0, CX - 110.0}}) {
    Shaded(cr, [&](cairo_t* k) { Star(k, x, y, 22, 9); }, Hex("#FFFFFF"), ShadeStyle{3, 3, false});
  }
}

void Rocket(cairo_t* cr) {
  const Rgb body = Hex("#F4F6FB");
  // The fins precede the hull, which then covers their inner edges.
  Shaded(cr, [](cairo_t* k) { SmoothClosed(k, {{CX - 60, 230, true}, {CX - 110, 300, true}, {CX - 56, 280, true}}); },
         Hex("#EE6A72"), ShadeStyle{4, 3.5, false});
  Shaded(cr, [](cairo_t* k) { SmoothClosed(k, {{CX + 60, 230, true}, {CX + 110, 300, true}, {CX + 56, 280, true}}); },
         Hex("#EE6A72"), ShadeStyle{4, 3.5, false});
  Shaded(cr, [](cairo_t* k) {
    SmoothClosed(k, {{CX, 10, true}, {CX + 50, 80}, {CX + 62, 200}, {CX + 50, 290, true}, {CX - 50, 290, true}, {CX - 62, 200}, {CX - 50, 80}});
  }, body, ShadeStyle{8, 4, true, 0.3, 0.3, 0.2});
  Shaded(cr, [](cairo_t* k) { Ellipse(k, CX, 140, 30, 30); }, Hex("#9CC8F2"), ShadeStyle{4, 3.5, true, 0.35, 0.3, 0.3});
  Shaded(cr, [](cairo_t* k) { SmoothClosed(k, {{CX - 34, 292}, {CX + 34, 292}, {CX + 14, 334, true}, {CX, 320}, {CX - 14, 334, true}}); },
         Hex("#FFC36B"), ShadeStyle{3, 3, false});
}

void Clock(cairo_t* cr) {
  GroundShadow(cr, CX, S - 20, 110, 14, 0.22);
  for (int side = -1; side <= 1; side += 2) {
    // The bells' centres are about 144 units from the face's centre while the radii add up to 160,
    // so the face, painted later, overlaps them by about 16.
    Shaded(cr, [&](cairo_t* k) { Ellipse(k, CX + side * 80, 60, 40, 40); }, Hex("#F6C94E"), ShadeStyle{5, 4, false});
    Shaded(cr, [&](cairo_t* k) { RoundRect(k, CX + side * 80 - 10, 270, 20, 50, 8); }, Hex("#6B6675"), ShadeStyle{3, 3.5, false});
  }
  Shaded(cr, [](cairo_t* k) { Ellipse(k, CX, 180, 120, 120); }, Hex("#9EDDC0"), ShadeStyle{10, 4, true, 0.3, 0.3, 0.2});
  Plain(cr, [](cairo_t* k) { Ellipse(k, CX, 180, 92, 92); }, Hex("#FFFDF8"), 3);
  for (int i = 0; i < 12; ++i) {
    // Steps of 30 degrees start at three o'clock and run clockwise, since y grows downward.
    // Multiples of three land on the quarter hours and get the larger dots.
    const double a = i * draw::kPi / 6;
    Dots(cr, CX + std::cos(a) * 76, 180 + std::sin(a) * 76, i % 3 == 0 ? 6 : 3.5, color::kInk);
  }
  // The second move returns to the hub, so the hands stay separate lines instead of being joined
  // tip to tip.
  Stroke(cr, [](cairo_t* k) { cairo_move_to(k, CX, 180); cairo_line_to(k, CX, 120); cairo_move_to(k, CX, 180); cairo_line_to(k, CX + 44, 196); },
         color::kInk, 6);
}

void Bouquet(cairo_t* cr) {
  // These three arrays are read with the same index, so a flower added to one needs an entry in
  // the others and a higher limit in both loops.
  const char* petals[] = {"#FFB7C7", "#FFFFFF", "#FFE59A", "#D9C6F3", "#FF9FB4", "#B9DDF7", "#FFB7C7"};
  const double xs[] = {CX - 70, CX, CX + 70, CX - 40, CX + 40, CX - 96, CX + 96};
  const double ys[] = {96, 70, 96, 140, 140, 150, 150};
  for (int i = 0; i < 7; ++i) {
    // Stems get their own pass so that none crosses a bloom. Each bends through the midpoint
    // between its flower and the centre line, for example (74 + 170) / 2 = 122, and all meet at
    // 280, where the paper later covers them.
    Stroke(cr, [&](cairo_t* k) { SmoothOpen(k, {{xs[i], ys[i]}, {(xs[i] + CX) / 2, 220}, {CX, 280}}); }, Hex("#6FBF8A"), 6);
  }
  for (int i = 0; i < 7; ++i) Flower(cr, xs[i], ys[i], 70, petals[i]);
  // Wrapping paper and a bow.
  Shaded(cr, [](cairo_t* k) { SmoothClosed(k, {{CX - 110, 170, true}, {CX + 110, 170, true}, {CX + 22, S - 10, true}, {CX - 22, S - 10, true}}); },
         Hex("#C9E3F8"), ShadeStyle{6, 4, false});
  for (int side = -1; side <= 1; side += 2) {
    Shaded(cr, [&](cairo_t* k) { SmoothClosed(k, {{CX, 250, true}, {CX + side * 46, 228}, {CX + side * 50, 272}}); },
           Hex("#FF8FAB"), ShadeStyle{3, 3.5, false});
  }
  Shaded(cr, [](cairo_t* k) { Ellipse(k, CX, 250, 12, 12); }, Hex("#FF8FAB"), ShadeStyle{3, 3.5, false});
}

}  // namespace

// The sizes must match the square the functions draw in. Names are later sorted as text, so the
// two-digit form matters: "obj_9" would sort after "obj_20".
std::vector<RoomDrawing> MoreDecorations() {
  return {
      {"obj_10", S, S, Donut},   {"obj_11", S, S, Cactus},  {"obj_12", S, S, Books},   {"obj_13", S, S, HeartSign},
      {"obj_14", S, S, Lantern}, {"obj_15", S, S, Piano},   {"obj_16", S, S, Mushroom}, {"obj_17", S, S, Moon},
      {"obj_18", S, S, Rocket},  {"obj_19", S, S, Clock},   {"obj_20", S, S, Bouquet},
  };
}

}  // namespace contentgen::room
