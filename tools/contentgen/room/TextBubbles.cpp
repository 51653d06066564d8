// Text bubbles: frames for typed text. Each keeps the central area (from 15 % to 85 % of
// the width and 22 % to 68 % of the height) free of decoration, so a text field laid over
// that area stays readable whatever the bubble.

#include <cmath>

#include "tools/contentgen/room/RoomParts.h"
#include "tools/contentgen/ui/Sketch.h"

namespace contentgen::room {

using namespace contentgen::sketch;

namespace {

// Canvas size shared by the bubbles below. Many coordinates are plain numbers chosen for 520 by
// 380, so changing W or H alone would pull the shapes apart.
constexpr double W = 520;
constexpr double H = 380;

void Speech(cairo_t* cr, const Rgb& fill) {
  // The tail's base is at y = 240 while the body reaches down to 286. That overlap lets the union
  // join them into one outline without a seam.
  ShadedUnion(cr, {[&](cairo_t* k) {
                     cairo_move_to(k, 130, H - 140);
                     cairo_line_to(k, 90, H - 24);
                     cairo_line_to(k, 230, H - 140);
                     cairo_close_path(k);
                   },
                   [&](cairo_t* k) { RoundRect(k, 16, 16, W - 32, H - 110, 110); }},
              fill, ShadeStyle{8, 5, true, 0.22, 0.12, 0.12});
}

// The order of layers matters here: the puffs are filled, then outlined, and then a large ellipse
// hides the outline arcs that fall inside the cloud.
void Thought(cairo_t* cr, const Rgb& fill) {
  Shaded(cr, [&](cairo_t* k) {
    const int n = 12;
    for (int i = 0; i < n; ++i) {
      const double a = 2 * M_PI * i / n;
      cairo_new_sub_path(k);
      // Puff centres go round an ellipse in steps of 30 degrees. The outline loop below repeats
      // these centres and radii, so the two must be changed together.
      cairo_arc(k, W / 2 + std::cos(a) * 200, 150 + std::sin(a) * 100, 56, 0, 2 * M_PI);
    }
    Ellipse(k, W / 2, 150, 210, 110);
  }, fill, ShadeStyle{8, 0, false});
  // Outline only around the outer edge: stroke the circles, then cover the inside.
  for (int i = 0; i < 12; ++i) {
    const double a = 2 * M_PI * i / 12;
    Stroke(cr, [&](cairo_t* k) { cairo_arc(k, W / 2 + std::cos(a) * 200, 150 + std::sin(a) * 100, 56, 0, 2 * M_PI); },
           Outline(fill), 5);
  }
  // Its horizontal radius of 222 covers the inner arcs but stops short of the puffs' outer reach
  // of 200 + 56 = 256, which leaves the scalloped edge visible.
  Plain(cr, [&](cairo_t* k) { Ellipse(k, W / 2, 150, 222, 122); }, fill, 0);
  Plain(cr, [&](cairo_t* k) { Ellipse(k, W / 2 - 8, 150 - 8, 214, 114); }, Lighter(fill, 0.25), 0);
  // Two shrinking puffs lead down to the left, toward the thinker.
  Plain(cr, [&](cairo_t* k) { Ellipse(k, 120, 315, 30, 24); }, fill, 5);
  Plain(cr, [&](cairo_t* k) { Ellipse(k, 80, 356, 16, 13); }, fill, 4);
}

void HeartBubble(cairo_t* cr, const Rgb& fill) {
  Shaded(cr, [&](cairo_t* k) {
    // Starts at the bottom tip and goes round by the left side, through the notch at (260, 70),
    // and back. The right half mirrors the left with x replaced by W - x and the control points in
    // reverse order, so an edit to one half needs the same edit in the other.
    cairo_move_to(k, W / 2, H - 14);
    cairo_curve_to(k, W / 2 - 90, H - 60, 14, H - 150, 14, 130);
    cairo_curve_to(k, 14, 30, 150, 0, W / 2, 70);
    cairo_curve_to(k, W - 150, 0, W - 14, 30, W - 14, 130);
    cairo_curve_to(k, W - 14, H - 150, W / 2 + 90, H - 60, W / 2, H - 14);
    cairo_close_path(k);
  }, fill, ShadeStyle{10, 5, true, 0.2, 0.2, 0.12});
}

void Shout(cairo_t* cr, const Rgb& fill) {
  Shaded(cr, [&](cairo_t* k) {
    const int n = 18;
    cairo_new_sub_path(k);
    // Outer and inner points alternate every 10 degrees, giving 18 spikes. Point 0 is at (510,
    // 190), and point 1, at 0.84 of the radius, is near (467, 216).
    for (int i = 0; i < n * 2; ++i) {
      const double a = M_PI * i / n;
      const double r = (i % 2 == 0) ? 1.0 : 0.84;
      const double x = W / 2 + std::cos(a) * (W / 2 - 10) * r;
      const double y = H / 2 + std::sin(a) * (H / 2 - 10) * r;
      if (i == 0) cairo_move_to(k, x, y); else cairo_line_to(k, x, y);
    }
    cairo_close_path(k);
  }, fill, ShadeStyle{8, 5, true, 0.22, 0.2, 0.12});
  // The radii of 196 and 130 stay below the inner points' 210 and 151, so the lighter patch does
  // not spill past the notches.
  Plain(cr, [&](cairo_t* k) { Ellipse(k, W / 2, H / 2, W / 2 - 64, H / 2 - 60); }, Lighter(fill, 0.5), 0);
}

void Note(cairo_t* cr, const Rgb& fill) {
  // A memo card with a tape strip and ruled lines at the edges only.
  GroundShadow(cr, W / 2, H - 14, W / 2 - 20, 18, 0.2);
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, 24, 30, W - 48, H - 60, 24); }, fill, ShadeStyle{8, 5, true, 0.2, 0.12, 0.1});
  Plain(cr, [&](cairo_t* k) {
    // The tape is tilted about its own centre. The restore puts the matrix back, while the path
    // keeps the tilted points because cairo transformed them as they were added.
    cairo_save(k);
    cairo_translate(k, W / 2, 34);
    cairo_rotate(k, -0.06);
    cairo_rectangle(k, -70, -20, 140, 40);
    cairo_restore(k);
  }, Hex("#FFB7C7", 0.85), 0);
  for (int i = 0; i < 2; ++i) {
    // The rules fall at y = 302 and 326, below the text area, which ends at 68 % of 380, about
    // 258.
    Stroke(cr, [&](cairo_t* k) { cairo_move_to(k, 60, H - 78 + i * 24); cairo_line_to(k, W - 60, H - 78 + i * 24); },
           WithAlpha(Outline(fill), 0.3), 3);
  }
  Shaded(cr, [&](cairo_t* k) { Heart(k, W - 70, H - 66, 44); }, Hex("#FF8FA3"), ShadeStyle{3, 3, false});
}

void Scroll(cairo_t* cr, const Rgb& fill) {
  // A ribbon banner with curled ends.
  const Rgb back = Shade(fill);
  for (int side = 0; side < 2; ++side) {
    // Mirrors the ribbon end: dir turns distances from the near canvas edge into x positions for
    // either side.
    const double dir = side == 0 ? 1 : -1;
    const double ox = side == 0 ? 0 : W;
    Shaded(cr, [&](cairo_t* k) {
      cairo_move_to(k, ox + dir * 10, 150);
      cairo_line_to(k, ox + dir * 110, 150);
      cairo_line_to(k, ox + dir * 110, 320);
      cairo_line_to(k, ox + dir * 10, 320);
      // The swallowtail notch, cut 40 units in from the ribbon's outer edge.
      cairo_line_to(k, ox + dir * 50, 235);
      cairo_close_path(k);
    }, back, ShadeStyle{4, 5, false});
  }
  // Painted after the ends, since they run 40 units behind the front panel, from x = 70 to 110 on
  // the left.
  Shaded(cr, [&](cairo_t* k) {
    cairo_move_to(k, 70, 60);
    // The control points lie 30 above the corners here and along the bottom edge too, so both
    // edges bow alike and the panel keeps a height of 230.
    cairo_curve_to(k, W / 2 - 100, 30, W / 2 + 100, 30, W - 70, 60);
    cairo_line_to(k, W - 70, 290);
    cairo_curve_to(k, W / 2 + 100, 260, W / 2 - 100, 260, 70, 290);
    cairo_close_path(k);
  }, fill, ShadeStyle{8, 5, true, 0.25, 0.15, 0.1});
  for (int side = 0; side < 2; ++side) {
    Shaded(cr, [&](cairo_t* k) { Star(k, side ? W - 40 : 40, 70, 26, 11); }, Hex("#FFE08A"), ShadeStyle{3, 3, false});
  }
}

void Cloudy(cairo_t* cr, const Rgb& fill) {
  // A rounded cloud frame with a small sparkle in two corners.
  Shaded(cr, [&](cairo_t* k) {
    std::vector<Pt> pts;
    // An even count is needed: the radii alternate between 1.0 and 0.9, and an odd n would put two
    // outer points side by side where the loop closes.
    const int n = 14;
    for (int i = 0; i < n; ++i) {
      const double a = 2 * M_PI * i / n;
      const double r = (i % 2 == 0) ? 1.0 : 0.9;
      pts.push_back({W / 2 + std::cos(a) * (W / 2 - 20) * r, H / 2 - 10 + std::sin(a) * (H / 2 - 40) * r, i % 2 == 1});
    }
    SmoothClosed(k, pts);
  }, fill, ShadeStyle{8, 5, true, 0.25, 0.18, 0.12});
  for (int i = 0; i < 2; ++i) {
    // Index 0 is the top left corner and index 1 the bottom right.
    Plain(cr, [&](cairo_t* k) { Sparkle(k, i ? W - 60 : 60, i ? H - 60 : 60, 50); }, Hex("#FFE08A"), 3);
  }
}

// A lace-edged card with its tail on the right and a bow at the top.
void LaceBubble(cairo_t* cr, const Rgb& fill) {
  // The card's edges, 36 to 484 across and 40 to 280 down, shared by the scallops, card, tail and
  // bow.
  const double x0 = 36, y0 = 40, x1 = W - 36, y1 = H - 100;
  // Scallops round the edge, then the card over their inner halves.
  for (double x = x0 + 10; x <= x1 - 10; x += 34) {
    // Discs of radius 19 every 34 units overlap by 4, so the lace has no gaps.
    for (double y : {y0, y1}) Plain(cr, [&](cairo_t* k) { Ellipse(k, x, y, 19, 19); }, color::kWhite, 3);
  }
  for (double y = y0 + 24; y <= y1 - 24; y += 34) {
    for (double x : {x0, x1}) Plain(cr, [&](cairo_t* k) { Ellipse(k, x, y, 19, 19); }, color::kWhite, 3);
  }
  // Has to follow the scallops, because the card covers their inner halves. The tail's base starts
  // 10 units inside the card so that the two merge.
  ShadedUnion(cr, {[&](cairo_t* k) {
                     cairo_move_to(k, W - 170, y1 - 10);
                     cairo_line_to(k, W - 60, H - 20);
                     cairo_line_to(k, W - 110, y1 - 10);
                     cairo_close_path(k);
                   },
                   [&](cairo_t* k) { RoundRect(k, x0, y0, x1 - x0, y1 - y0, 30); }},
              fill, ShadeStyle{8, 5, true, 0.22, 0.12, 0.12});
  // The step of 2 visits -1 and 1, giving the two mirrored loops of the bow. The knot is drawn
  // afterwards, over the point where they meet.
  for (int side = -1; side <= 1; side += 2) {
    Shaded(cr, [&](cairo_t* k) { SmoothClosed(k, {{W / 2, y0, true}, {W / 2 + side * 44, y0 - 26}, {W / 2 + side * 46, y0 + 22}}); },
           Hex("#FF8FAB"), ShadeStyle{3, 3.5, false});
  }
  Shaded(cr, [&](cairo_t* k) { Ellipse(k, W / 2, y0, 12, 12); }, Hex("#FF8FAB"), ShadeStyle{3, 3.5, false});
}

}  // namespace

std::vector<RoomDrawing> TextBubbles() {
  // Nothing is drawn here. An entry carries a name, the canvas size and a function that paints the
  // bubble when it is called with a context.
  return {
      {"txtB_01", W, H, [](cairo_t* cr) { Speech(cr, Hex("#FFFFFF")); }},
      {"txtB_02", W, H, [](cairo_t* cr) { Thought(cr, Hex("#EAF4FF")); }},
      {"txtB_03", W, H, [](cairo_t* cr) { HeartBubble(cr, Hex("#FFD3DE")); }},
      {"txtB_04", W, H, [](cairo_t* cr) { Shout(cr, Hex("#FFE89A")); }},
      {"txtB_05", W, H, [](cairo_t* cr) { Note(cr, Hex("#FFF8E8")); }},
      {"txtB_06", W, H, [](cairo_t* cr) { Scroll(cr, Hex("#E6D9FF")); }},
      {"txtB_07", W, H, [](cairo_t* cr) { Cloudy(cr, Hex("#DDF5E6")); }},
      {"txtB_08", W, H, [](cairo_t* cr) { LaceBubble(cr, Hex("#FFE3EC")); }},
  };
}

}  // namespace contentgen::room
