// Decorations for the photo booth: small props that read at 200-400 units.

#include <cmath>

#include "tools/contentgen/room/RoomParts.h"
#include "tools/contentgen/ui/Sketch.h"

namespace contentgen::room {

using namespace contentgen::sketch;

namespace {

// Each prop below is drawn in the same 340-unit square, with y growing downward and x measured
// from the middle line CX = 170. Nothing is layered by depth: a later call paints over an earlier
// one, so the statement order inside a function is the back-to-front order, and moving a call
// changes what hides what.
constexpr double S = 340;
constexpr double CX = S / 2;

void TeddyBear(cairo_t* cr) {
  const Rgb fur = Hex("#D9A77E"), light = Hex("#F6DCC0");
  GroundShadow(cr, CX, S - 20, 120, 16, 0.22);
  // The loop draws the left side first (d = -1) and then the right (d = 1), so one set of offsets
  // serves both halves. Arms and feet come before the body because the body has to cover their
  // inner ends: the left arm reaches from about x = 42 to 114, while the body starts near x = 84.
  for (int side = 0; side < 2; ++side) {
    const double d = side ? 1 : -1;
    Shaded(cr, [&](cairo_t* k) { Ellipse(k, CX + d * 92, 220, 36, 30); }, fur, ShadeStyle{5, 4, false});
    Shaded(cr, [&](cairo_t* k) { Ellipse(k, CX + d * 58, 290, 44, 34); }, fur, ShadeStyle{5, 4, false});
    Plain(cr, [&](cairo_t* k) { Ellipse(k, CX + d * 58, 296, 24, 18); }, light, 0);
  }
  Shaded(cr, [&](cairo_t* k) { Ellipse(k, CX, 240, 86, 78); }, fur, ShadeStyle{10, 4, false});
  Plain(cr, [&](cairo_t* k) { Ellipse(k, CX, 254, 48, 44); }, light, 0);
  // Ears go in before the head, which then hides their lower inner part and leaves just the outer
  // curve showing.
  for (int side = 0; side < 2; ++side) {
    const double d = side ? 1 : -1;
    Shaded(cr, [&](cairo_t* k) { Ellipse(k, CX + d * 70, 66, 30, 30); }, fur, ShadeStyle{4, 4, false});
    Plain(cr, [&](cairo_t* k) { Ellipse(k, CX + d * 70, 66, 16, 16); }, light, 0);
  }
  // The head's lower edge (126 + 78 = 204) dips well below the body's top (240 - 78 = 162), so
  // there is no gap at the neck, and the bow tie at y = 196 can sit on the overlap.
  Shaded(cr, [&](cairo_t* k) { Ellipse(k, CX, 126, 88, 78); }, fur, ShadeStyle{10, 4, true, 0.3, 0.2, 0.22});
  Plain(cr, [&](cairo_t* k) { Ellipse(k, CX, 150, 36, 26); }, light, 3);
  Plain(cr, [&](cairo_t* k) { Ellipse(k, CX, 140, 10, 7); }, Hex("#5A3E4B"), 0);
  for (int side = 0; side < 2; ++side) {
    const double d = side ? 1 : -1;
    Plain(cr, [&](cairo_t* k) { Ellipse(k, CX + d * 34, 112, 9, 11); }, Hex("#3E2C36"), 0);
    // The -3 is left out of the mirroring by d on purpose of the light: both glints sit left of
    // their pupils, at x = 133 and x = 201, as if lit from one side. Multiplying it by d would
    // make the eyes look crossed or splayed.
    Plain(cr, [&](cairo_t* k) { Ellipse(k, CX + d * 34 - 3, 108, 3.5, 3.5); }, color::kWhite, 0);
  }
  // Bow tie.
  const Rgb bow = Hex("#FF8FAB");
  for (int side = 0; side < 2; ++side) {
    const double d = side ? 1 : -1;
    Shaded(cr, [&](cairo_t* k) { SmoothClosed(k, {{CX, 196, true}, {CX + d * 40, 176}, {CX + d * 44, 214}}); }, bow, ShadeStyle{4, 3.5, false});
  }
  Shaded(cr, [&](cairo_t* k) { Ellipse(k, CX, 196, 12, 12); }, bow, ShadeStyle{3, 3.5, false});
}

void TulipPot(cairo_t* cr) {
  GroundShadow(cr, CX, S - 22, 90, 14, 0.22);
  const char* petals[] = {"#FF9FB4", "#FFE07A", "#FFB8D0"};
  const double xs[] = {CX - 58, CX, CX + 58}, ys[] = {120, 80, 126};
  // Stems start 30 units below each bloom's centre, inside the bloom that is painted later, and
  // all three meet at (170, 240), behind the pot. For i = 0 the curve runs from (112, 150) through
  // (141, 200) to (170, 240).
  for (int i = 0; i < 3; ++i) {
    Stroke(cr, [&](cairo_t* k) { SmoothOpen(k, {{xs[i], ys[i] + 30}, {(xs[i] + CX) / 2, 200}, {CX, 240}}); }, Hex("#6FBF8A"), 8);
  }
  for (int side = 0; side < 2; ++side) {
    const double d = side ? 1 : -1;
    // The leaf's root at y = 244 lies in the band the pot rim covers later (226 to 256), so the
    // pointed base is not seen.
    Shaded(cr, [&](cairo_t* k) { SmoothClosed(k, {{CX, 244, true}, {CX + d * 40, 196}, {CX + d * 86, 168, true}, {CX + d * 60, 222}}); },
           Hex("#8FD19E"), ShadeStyle{4, 3.5, false});
  }
  for (int i = 0; i < 3; ++i) {
    Shaded(cr, [&](cairo_t* k) {
      // The outline is listed in order around the bloom: three tips along the top with two dips
      // between them, then the round cup. It spans from y - 30 to y + 36, which is what hides the
      // stem's start at y + 30.
      SmoothClosed(k, {{xs[i] - 30, ys[i] - 20, true}, {xs[i] - 14, ys[i] - 6}, {xs[i], ys[i] - 30, true}, {xs[i] + 14, ys[i] - 6},
                       {xs[i] + 30, ys[i] - 20, true}, {xs[i] + 28, ys[i] + 14}, {xs[i], ys[i] + 36}, {xs[i] - 28, ys[i] + 14}});
    }, Hex(petals[i]), ShadeStyle{6, 3.5, true, 0.3, 0.3, 0.25});
  }
  Shaded(cr, [&](cairo_t* k) { SmoothClosed(k, {{CX - 74, 236, true}, {CX + 74, 236, true}, {CX + 56, S - 24, true}, {CX - 56, S - 24, true}}); },
         Hex("#B9DDF7"), ShadeStyle{8, 4, true, 0.3, 0.3, 0.25});
  // The rim is 10 units wider than the pot on each side (84 against 74) and is drawn last of the
  // two, so it hides the pot's top edge along with the stem and leaf ends.
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, CX - 84, 226, 168, 30, 10); }, Hex("#B9DDF7"), ShadeStyle{4, 4, false});
  Plain(cr, [&](cairo_t* k) { Heart(k, CX, 290, 36); }, color::kWhite, 0);
}

void Cupcake(cairo_t* cr) {
  GroundShadow(cr, CX, S - 22, 100, 14, 0.22);
  Shaded(cr, [&](cairo_t* k) { SmoothClosed(k, {{CX - 92, 190, true}, {CX + 92, 190, true}, {CX + 66, S - 26, true}, {CX - 66, S - 26, true}}); },
         Hex("#B9DDF7"), ShadeStyle{8, 4, false});
  for (int i = -3; i <= 3; ++i) {
    // The pleats lean inward because the step is 26 at the top and 19 at the bottom, following the
    // taper of the wrapper. For i = 3 the line runs from x = 248 to x = 227, inside the wrapper's
    // edges at 262 and 236.
    Stroke(cr, [&](cairo_t* k) { cairo_move_to(k, CX + i * 26, 196); cairo_line_to(k, CX + i * 19, S - 30); }, WithAlpha(Outline(Hex("#B9DDF7")), 0.5), 3);
  }
  // The frosting follows the pleats so that its wavy lower edge, between y = 196 and 216, covers
  // their top ends.
  Shaded(cr, [&](cairo_t* k) {
    SmoothClosed(k, {{CX - 110, 196}, {CX - 100, 140}, {CX - 60, 110}, {CX - 44, 70}, {CX, 40}, {CX + 44, 70},
                     {CX + 60, 110}, {CX + 100, 140}, {CX + 110, 196}, {CX + 70, 214}, {CX + 30, 200}, {CX - 10, 216}, {CX - 60, 200}});
  }, Hex("#FFC2D4"), ShadeStyle{10, 4, true, 0.32, 0.25, 0.22});
  const char* sprinkles[] = {"#FFE07A", "#8FD3F5", "#FFFFFF", "#B6E3B0", "#D9C6F3"};
  for (int i = 0; i < 10; ++i) {
    // The sprinkles look scattered but are computed, so each run gives the same picture. fmod
    // keeps x in 100 up to 240 and y in 100 up to 190: i = 3 gives 141 mod 140 = 1 and 93 mod 90 =
    // 3, so (101, 103). With ten sprinkles and five colours, each colour is used twice.
    const double x = CX - 70 + std::fmod(i * 47.0, 140), y = 100 + std::fmod(i * 31.0, 90);
    Stroke(cr, [&](cairo_t* k) { cairo_move_to(k, x, y); cairo_line_to(k, x + 8, y + 6); }, Hex(sprinkles[i % 5]), 7);
  }
  Shaded(cr, [&](cairo_t* k) { Ellipse(k, CX + 6, 34, 22, 22); }, Hex("#FF6F8A"), ShadeStyle{4, 3.5, true, 0.3, 0.3, 0.3});
  Stroke(cr, [&](cairo_t* k) { SmoothOpen(k, {{CX + 8, 16}, {CX + 16, 6}, {CX + 30, 4}}); }, Hex("#6FBF8A"), 5);
}

void Balloons(cairo_t* cr) {
  const char* colors[] = {"#FF9FB4", "#8FD3F5", "#FFE07A"};
  const double xs[] = {CX - 70, CX + 64, CX}, ys[] = {110, 100, 70};
  // The strings have their own loop ahead of the balloons; in a shared loop a later string could
  // cross the front of an earlier balloon. Each string starts at y + 80, under the knot that spans
  // y + 72 to y + 86, and ends at (170, 320).
  for (int i = 0; i < 3; ++i) {
    Stroke(cr, [&](cairo_t* k) { SmoothOpen(k, {{xs[i], ys[i] + 80}, {(xs[i] + CX) / 2 + 10, 250}, {CX, S - 20}}); }, Hex("#B7A2B0"), 3);
  }
  // The middle balloon is last in the arrays, so it overlaps the two at its sides. Reordering the
  // arrays changes which balloon is in front.
  for (int i = 0; i < 3; ++i) {
    Shaded(cr, [&](cairo_t* k) {
      SmoothClosed(k, {{xs[i], ys[i] - 66}, {xs[i] + 56, ys[i] - 14}, {xs[i] + 30, ys[i] + 58}, {xs[i], ys[i] + 74, true}, {xs[i] - 30, ys[i] + 58}, {xs[i] - 56, ys[i] - 14}});
    }, Hex(colors[i]), ShadeStyle{10, 4, true, 0.3, 0.25, 0.3});
    Plain(cr, [&](cairo_t* k) { SmoothClosed(k, {{xs[i], ys[i] + 72, true}, {xs[i] + 10, ys[i] + 86, true}, {xs[i] - 10, ys[i] + 86, true}}); }, Hex(colors[i]), 3);
  }
  // The heart comes last to cover the point where the three strings meet.
  Plain(cr, [&](cairo_t* k) { Heart(k, CX, S - 26, 30); }, Hex("#FF8FAB"), 3);
}

void GiftBox(cairo_t* cr) {
  GroundShadow(cr, CX, S - 24, 120, 16, 0.22);
  const Rgb box = Hex("#D9C6F3"), ribbon = Hex("#FF9FB4");
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, CX - 100, 150, 200, 166, 14); }, box, ShadeStyle{10, 4, false});
  // The lid is 16 units wider than the box on each side and reaches down to y = 168, over the
  // box's top edge at 150.
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, CX - 116, 118, 232, 50, 14); }, Lighter(box, 0.2), ShadeStyle{6, 4, false});
  // The ribbon runs from the lid's top at 118 to the box's bottom at 316 (118 + 198), so it has to
  // follow both. A change to either height needs the 198 changed too.
  Shaded(cr, [&](cairo_t* k) { cairo_rectangle(k, CX - 18, 118, 36, 198); }, ribbon, ShadeStyle{4, 3.5, false});
  for (int side = 0; side < 2; ++side) {
    const double d = side ? 1 : -1;
    Shaded(cr, [&](cairo_t* k) { SmoothClosed(k, {{CX, 116, true}, {CX + d * 40, 56}, {CX + d * 86, 70}, {CX + d * 60, 112}}); }, ribbon, ShadeStyle{5, 3.5, false});
  }
  // The knot hides the point at (170, 116) where the two loops start.
  Shaded(cr, [&](cairo_t* k) { Ellipse(k, CX, 112, 20, 16); }, ribbon, ShadeStyle{3, 3.5, false});
  for (int i = 0; i < 4; ++i) {
    // The remainder picks the column and the integer division picks the row: i = 0 and 1 give y =
    // 200, i = 2 and 3 give y = 270. So i = 3 lands at (226, 270).
    Plain(cr, [&](cairo_t* k) { Star(k, CX + (i % 2 ? 56 : -56), 200 + (i / 2) * 70, 14, 6); }, Hex("#FFF3B0"), 0);
  }
}

void StrawberryCake(cairo_t* cr) {
  GroundShadow(cr, CX, S - 22, 136, 18, 0.22);
  Shaded(cr, [&](cairo_t* k) { Ellipse(k, CX, S - 36, 140, 26); }, Hex("#FFFFFF"), ShadeStyle{4, 4, false});
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, CX - 118, 150, 236, 154, 30); }, Hex("#FFF3E3"), ShadeStyle{10, 4, false});
  // The filling is 2 units narrower than the cake on each side, which keeps it from painting over
  // the cake's side edges.
  Plain(cr, [&](cairo_t* k) { cairo_rectangle(k, CX - 116, 226, 232, 18); }, Hex("#FFB7C7"), 0);
  Shaded(cr, [&](cairo_t* k) {
    std::vector<Pt> pts = {{CX - 124, 150}};
    // Nine points make the dripping edge, alternating between y = 176 and y = 196. Because the
    // last index is even, both ends sit at the higher level; x runs from 52 to 52 + 8 * 29.5 =
    // 288, matching the cake's sides. A new count needs a new step as well.
    for (int i = 0; i <= 8; ++i) pts.push_back({CX - 118 + i * 29.5, 176 + (i % 2) * 20.0});
    // These points carry on from the right end of the drips, up and back along the top to the
    // left. The order matters, since the points form one closed outline that would cross itself if
    // they were shuffled.
    pts.push_back({CX + 124, 150});
    pts.push_back({CX + 100, 118});
    pts.push_back({CX - 100, 118});
    SmoothClosed(k, pts);
  }, Hex("#FFFFFF"), ShadeStyle{5, 4, false});
  for (int i = 0; i < 3; ++i) {
    // The berries stand at x = 106, 170 and 234, and the middle one is raised by 14 units, to y =
    // 88.
    const double x = CX - 64 + i * 64, y = 102 - (i == 1 ? 14 : 0);
    Shaded(cr, [&](cairo_t* k) { SmoothClosed(k, {{x - 24, y - 10}, {x + 24, y - 10}, {x + 10, y + 24}, {x, y + 30, true}, {x - 10, y + 24}}); },
           Hex("#FF6F8A"), ShadeStyle{4, 3.5, true, 0.3, 0.3, 0.3});
    Plain(cr, [&](cairo_t* k) { SmoothClosed(k, {{x - 16, y - 12}, {x, y - 24, true}, {x + 16, y - 12}, {x, y - 6}}); }, Hex("#8FD19E"), 3);
  }
  // A candle.
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, CX - 8, 18, 16, 66, 6); }, Hex("#B9DDF7"), ShadeStyle{3, 3, false});
  // The flame reaches down to y = 22, four units past the candle's top at 18, so the two stay
  // joined. Its tip is at y = 2, which leaves almost no room to raise it before the canvas edge
  // cuts it.
  Shaded(cr, [&](cairo_t* k) { SmoothClosed(k, {{CX, 2, true}, {CX + 10, 14}, {CX, 22}, {CX - 10, 14}}); }, Hex("#FFD45A"), ShadeStyle{2, 2.5, false});
}

void StarLamp(cairo_t* cr) {
  // The save and restore pair keeps the gradient from staying set as the source for later drawing.
  cairo_save(cr);
  cairo_pattern_t* glow = cairo_pattern_create_radial(CX, 110, 20, CX, 110, 160);
  // Both stops have the same colour and differ just in alpha, 0.6 fading to 0. The filled circle
  // below uses the gradient's outer radius of 160, so the glow reaches zero where the fill ends
  // and no rim shows. Change the two radii together.
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.7, 0.6);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.95, 0.7, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, CX, 110, 160, 0, 2 * M_PI);
  cairo_fill(cr);
  // cairo_set_source took its own reference to the pattern, so this gives up just the one made
  // here. Without it the pattern would leak on each drawing.
  cairo_pattern_destroy(glow);
  cairo_restore(cr);
  GroundShadow(cr, CX, S - 20, 80, 12, 0.22);
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, CX - 10, 170, 20, 140, 8); }, Hex("#E9C6A5"), ShadeStyle{3, 3.5, false});
  Shaded(cr, [&](cairo_t* k) { Ellipse(k, CX, S - 30, 70, 18); }, Hex("#E9C6A5"), ShadeStyle{4, 3.5, false});
  Shaded(cr, [&](cairo_t* k) { Star(k, CX, 118, 96, 46, 5, 0); }, Hex("#FFE48A"), ShadeStyle{10, 4, true, 0.35, 0.3, 0.25});
  Plain(cr, [&](cairo_t* k) { Ellipse(k, CX - 22, 120, 7, 9); Ellipse(k, CX + 22, 120, 7, 9); }, Hex("#5A3E4B"), 0);
  Stroke(cr, [&](cairo_t* k) { SmoothOpen(k, {{CX - 10, 140}, {CX, 148}, {CX + 10, 140}}); }, Hex("#5A3E4B"), 4);
  Plain(cr, [&](cairo_t* k) { Ellipse(k, CX - 40, 138, 10, 6); Ellipse(k, CX + 40, 138, 10, 6); }, Hex("#FF8FA3", 0.55), 0);
}

void Rainbow(cairo_t* cr) {
  const char* bands[] = {"#FFA3B5", "#FFD08A", "#FFF0A0", "#B6E3B0", "#A9D8F5", "#D9C6F3"};
  for (int i = 0; i < 6; ++i) {
    // The radii run 150, 132, 114, 96, 78 and 60. Each band is stroked twice, 20 wide in the
    // outline colour and 15 wide in its own, leaving a 2.5-unit edge. The next band's outline
    // reaches out to 132 + 10 = 142, just short of this band's colour, which ends at 150 - 7.5 =
    // 142.5.
    const double r = 150 - i * 18;
    // With y pointing down, going from pi to 2 pi sweeps over the top, giving an arch rather than
    // a bowl.
    Stroke(cr, [&](cairo_t* k) { cairo_arc(k, CX, 240, r, M_PI, 2 * M_PI); }, Outline(Hex(bands[i])), 20);
    Stroke(cr, [&](cairo_t* k) { cairo_arc(k, CX, 240, r, M_PI, 2 * M_PI); }, Hex(bands[i]), 15);
  }
  // The clouds are centred on the arch's ends at y = 240 and come after the bands, so they lie
  // over the cut ends.
  Cloud(cr, CX - 100, 240, 130);
  Cloud(cr, CX + 100, 240, 130);
  Stroke(cr, [&](cairo_t* k) { Heart(k, CX, 200, 36); }, Hex("#FF8FAB"), 5);
}

void IceCream(cairo_t* cr) {
  Shaded(cr, [&](cairo_t* k) { SmoothClosed(k, {{CX - 62, 160, true}, {CX + 62, 160, true}, {CX, S - 10, true}}); }, Hex("#F4C98E"),
         ShadeStyle{6, 4, false});
  for (int i = 0; i < 4; ++i) {
    // The lines start 34 apart and end 8 apart while getting shorter, as the cone narrows: i = 0
    // goes from (114, 166) to (180, 300), and i = 3 from (216, 166) to (204, 210).
    Stroke(cr, [&](cairo_t* k) { cairo_move_to(k, CX - 56 + i * 34, 166); cairo_line_to(k, CX + 10 + i * 8, 300 - i * 30); }, Hex("#D9A46A"), 3);
  }
  const char* scoops[] = {"#B6E3B0", "#FFC2D4"};
  for (int i = 0; i < 2; ++i) {
    // The lower scoop is at y = 150 and the upper at y = 80. Drawing upward lets the drips of each
    // scoop fall over what is beneath: the cone's edge for the first, the top of the first scoop
    // for the second.
    const double y = 150 - i * 70;
    Shaded(cr, [&](cairo_t* k) {
      SmoothClosed(k, {{CX - 76, y + 6}, {CX - 70, y - 44}, {CX, y - 76}, {CX + 70, y - 44}, {CX + 76, y + 6},
                       {CX + 40, y + 20}, {CX + 10, y + 8}, {CX - 30, y + 22}});
    }, Hex(scoops[i]), ShadeStyle{8, 4, true, 0.3, 0.3, 0.22});
  }
  Shaded(cr, [&](cairo_t* k) { Ellipse(k, CX + 8, 0 + 18, 18, 18); }, Hex("#FF6F8A"), ShadeStyle{3, 3.5, false});
}

}  // namespace

std::vector<RoomDrawing> Decorations() {
  // The entries hold the functions themselves; nothing is drawn until a caller runs one with a
  // cairo context. The canvas size in each entry has to stay S, because the functions place things
  // by S and CX.
  std::vector<RoomDrawing> all{
      {"obj_01", S, S, TeddyBear}, {"obj_02", S, S, TulipPot},  {"obj_03", S, S, Cupcake},
      {"obj_04", S, S, Balloons},  {"obj_05", S, S, GiftBox},   {"obj_06", S, S, StrawberryCake},
      {"obj_07", S, S, StarLamp},  {"obj_08", S, S, Rainbow},   {"obj_09", S, S, IceCream},
  };
  // The reference is non-const so that std::move really moves; through a const reference it would
  // quietly copy. The extra entries follow the nine above in their own order.
  for (RoomDrawing& more : MoreDecorations()) all.push_back(std::move(more));
  return all;
}

}  // namespace contentgen::room
