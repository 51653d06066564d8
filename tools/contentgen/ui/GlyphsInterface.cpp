// Pictograms of the screens, in a 100 x 100 box.
//
// Sections: money, photo-booth tools, switches and arrows, navigation, people and flags.

#include <cmath>
#include <functional>

#include "tools/contentgen/ui/Glyphs.h"
#include "tools/contentgen/ui/Sketch.h"

namespace contentgen::ui {

using namespace contentgen::sketch;

namespace {

const ShadeStyle kSoft{5, 3.5, true, 0.3, 0.22, 0.25};
const ShadeStyle kFlat{4, 3.5, false};

const Rgb kInk = color::kInk;
const Rgb kWhite = color::kWhite;
const Rgb kPink = color::kPink;
// kSky, kMint and kLilac have the same values as their namesakes in FeatureArt.cpp; each file
// keeps its own copy, so a change has to be made in both.
const Rgb kSky = Hex("#9CCBF2");
const Rgb kMint = Hex("#9EDDBE");
const Rgb kLilac = Hex("#C9B3F0");
const Rgb kPeach = Hex("#FFC9A3");
const Rgb kRed = Hex("#F27A8A");

// Strokes the points as one open polyline, so inner corners are real joins rather than overlapping
// ends. The list must not be empty, because front() on an empty vector is undefined.
void Line(cairo_t* cr, const std::vector<Pt>& pts, const Rgb& c, double width) {
  Stroke(cr, [&](cairo_t* k) {
    cairo_move_to(k, pts.front().x, pts.front().y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(k, pts[i].x, pts[i].y);
  }, c, width);
}

// --- money ---

void Coin(cairo_t* cr) {
  Shaded(cr, [](cairo_t* k) { Ellipse(k, 50, 52, 42, 42); }, color::kCoin, kSoft);
  // Ring and star derive their colours from kCoin, so they follow when the coin colour changes.
  Stroke(cr, [](cairo_t* k) { Ellipse(k, 50, 52, 30, 30); }, Shade(color::kCoin), 4);
  Plain(cr, [](cairo_t* k) { Star(k, 50, 53, 18, 8); }, Mix(color::kCoin, Hex("#E0A93A"), 0.6), 0);
}

void Diamond(cairo_t* cr) {
  Shaded(cr, [](cairo_t* k) {
    SmoothClosed(k, {{26, 20, true}, {74, 20, true}, {94, 42, true}, {50, 92, true}, {6, 42, true}});
  }, color::kDiamond, kSoft);
  // This line joins the stone's two widest corners, at x = 6 and 94, and stops 2 units short of
  // each so that it does not poke through the outline.
  Line(cr, {{8, 42}, {92, 42}}, Outline(color::kDiamond), 3);
  // One zigzag draws all the facets: from the top edge down to y = 88, just above the tip at 92,
  // and back up.
  Line(cr, {{36, 21}, {30, 42}, {50, 88}, {70, 42}, {64, 21}}, Outline(color::kDiamond), 3);
  Plain(cr, [](cairo_t* k) { Sparkle(k, 30, 30, 16); }, kWhite, 0);
}

void CoinStack(cairo_t* cr) {
  // Counts down so that the lowest coin, at y = 76, is painted first and each higher one, up to y
  // = 34, overlaps the one below.
  for (int i = 3; i >= 0; --i) {
    const double y = 34 + i * 14.0;
    Shaded(cr, [y](cairo_t* k) { Ellipse(k, 44, y, 34, 13); }, color::kCoin, kFlat);
  }
  Shaded(cr, [](cairo_t* k) { Ellipse(k, 74, 64, 20, 20); }, color::kCoin, kSoft);
  Plain(cr, [](cairo_t* k) { Star(k, 74, 65, 10, 4.5); }, Shade(color::kCoin), 0);
}

void Exchange(cairo_t* cr) {
  // Angles grow clockwise because y points down, so this arc passes over the top. The next one is
  // the same arc turned by half a circle.
  Stroke(cr, [](cairo_t* k) { cairo_arc(k, 50, 50, 30, M_PI * 1.05, M_PI * 1.85); }, kInk, 7);
  Stroke(cr, [](cairo_t* k) { cairo_arc(k, 50, 50, 30, M_PI * 0.05, M_PI * 0.85); }, kInk, 7);
  Plain(cr, [](cairo_t* k) {
    // The second arrowhead is the first turned by 180 degrees about (50, 50): its tip (72, 12)
    // becomes (28, 88). Edit both together.
    cairo_move_to(k, 72, 12); cairo_line_to(k, 86, 34); cairo_line_to(k, 62, 34); cairo_close_path(k);
    cairo_move_to(k, 28, 88); cairo_line_to(k, 14, 66); cairo_line_to(k, 38, 66); cairo_close_path(k);
  }, kInk, 0);
}

// --- photo-booth tools ---

void Camera(cairo_t* cr) {
  Shaded(cr, [](cairo_t* k) { RoundRect(k, 8, 28, 84, 58, 14); RoundRect(k, 32, 18, 36, 20, 6); }, kSky, kSoft);
  Shaded(cr, [](cairo_t* k) { Ellipse(k, 50, 58, 21, 21); }, Hex("#5E6E9A"), kFlat);
  Plain(cr, [](cairo_t* k) { Ellipse(k, 50, 58, 12, 12); }, Hex("#9FD0F5"), 0);
  Plain(cr, [](cairo_t* k) { Ellipse(k, 45, 53, 4, 4); Ellipse(k, 78, 40, 4, 4); }, kWhite, 0);
}

void Share(cairo_t* cr) {
  // The links come first so that the discs cover their ends.
  Line(cr, {{28, 50}, {72, 24}}, kInk, 6);
  Line(cr, {{28, 50}, {72, 76}}, kInk, 6);
  for (const Pt& p : {Pt{28, 50}, Pt{72, 24}, Pt{72, 76}}) {
    Shaded(cr, [p](cairo_t* k) { Ellipse(k, p.x, p.y, 14, 14); }, kMint, kFlat);
  }
}

void Trash(cairo_t* cr) {
  Shaded(cr, [](cairo_t* k) {
    SmoothClosed(k, {{20, 30, true}, {80, 30, true}, {74, 90, true}, {26, 90, true}});
  }, Hex("#D7DCE8"), kSoft);
  // The lid is painted over the bin, and its band from y = 20 to 32 hides the bin's upper edge at
  // 30.
  Plain(cr, [](cairo_t* k) { RoundRect(k, 12, 20, 76, 12, 5); RoundRect(k, 38, 10, 24, 12, 4); }, Hex("#B9C0D4"), 3.5);
  for (double x : {38.0, 50.0, 62.0}) Line(cr, {{x, 42}, {x, 80}}, Hex("#8B93AE"), 4);
}

void Flip(cairo_t* cr) {  // a shape and its mirror image, with the turn-over arrow
  // The two triangles mirror each other about x = 50, so x = 42 pairs with 58 and 8 with 92. One
  // is shaded and the other plain white, which tells the shape from its image.
  Shaded(cr, [](cairo_t* k) { SmoothClosed(k, {{42, 12, true}, {42, 66, true}, {8, 66, true}}); }, kLilac, kFlat);
  Plain(cr, [](cairo_t* k) { SmoothClosed(k, {{58, 12, true}, {92, 66, true}, {58, 66, true}}); }, kWhite, 3.5);
  Stroke(cr, [](cairo_t* k) {
    // Five dashes, 8 units long on a step of 14, mark the mirror axis from y = 6 to 70.
    for (int i = 0; i < 5; ++i) { cairo_move_to(k, 50, 6 + i * 14.0); cairo_line_to(k, 50, 14 + i * 14.0); }
  }, kInk, 3);
  Line(cr, {{22, 84}, {78, 84}}, kInk, 5);
  Plain(cr, [](cairo_t* k) {
    cairo_move_to(k, 10, 84); cairo_line_to(k, 26, 74); cairo_line_to(k, 26, 94); cairo_close_path(k);
    cairo_move_to(k, 90, 84); cairo_line_to(k, 74, 74); cairo_line_to(k, 74, 94); cairo_close_path(k);
  }, kInk, 0);
}

void TextTool(cairo_t* cr) {
  Shaded(cr, [](cairo_t* k) { RoundRect(k, 8, 14, 84, 60, 22); }, kWhite, kFlat);
  // The tail has an outline of its own and overlaps the bubble, whose lower edge is at y = 74.
  Plain(cr, [](cairo_t* k) { cairo_move_to(k, 26, 70); cairo_line_to(k, 20, 92); cairo_line_to(k, 46, 72); cairo_close_path(k); },
        kWhite, 3.5);
  // An outline-free white patch over the seam erases the lines between bubble and tail, so the two
  // read as one shape. It must come after both.
  Plain(cr, [](cairo_t* k) { cairo_rectangle(k, 22, 70, 26, 6); }, kWhite, 0);
  // Letters as strokes rather than font text, so the glyph looks the same on every machine.
  Line(cr, {{24, 60}, {36, 28}, {48, 60}}, kInk, 6);
  Line(cr, {{29, 48}, {43, 48}}, kInk, 5);
  // Ring and stem together form a lower-case "a" beside the capital.
  Stroke(cr, [](cairo_t* k) { Ellipse(k, 66, 50, 10, 10); }, kInk, 5);
  Line(cr, {{76, 38}, {76, 61}}, kInk, 5);
}

void Paw(cairo_t* cr) {
  Shaded(cr, [](cairo_t* k) { SmoothClosed(k, {{50, 46}, {72, 60}, {74, 80}, {50, 86}, {26, 80}, {28, 60}}); }, kPeach, kSoft);
  // The four toes are symmetric about x = 50 and are painted after the pad.
  for (const Pt& p : {Pt{22, 42}, Pt{38, 22}, Pt{62, 22}, Pt{78, 42}}) {
    Shaded(cr, [p](cairo_t* k) { Ellipse(k, p.x, p.y, 10, 13); }, kPeach, kFlat);
  }
}

void Smiley(cairo_t* cr) {
  Shaded(cr, [](cairo_t* k) { Ellipse(k, 50, 50, 42, 42); }, color::kCoin, kSoft);
  Plain(cr, [](cairo_t* k) { Ellipse(k, 36, 42, 5, 8); Ellipse(k, 64, 42, 5, 8); }, kInk, 0);
  Stroke(cr, [](cairo_t* k) { SmoothOpen(k, {{30, 60}, {50, 74}, {70, 60}}); }, kInk, 5);
  // The cheeks are slightly transparent, so the shading of the face shows through.
  Plain(cr, [](cairo_t* k) { Ellipse(k, 24, 60, 8, 5); Ellipse(k, 76, 60, 8, 5); }, WithAlpha(kPink, 0.8), 0);
}

void Decoration(cairo_t* cr) {  // a flower with a sparkle
  for (int i = 0; i < 5; ++i) {
    // Starts at -π/2, which is straight up, and moves 72 degrees per petal; the first is centred
    // at (46, 32). Neighbours are about 26 units apart with a radius of 16, so they overlap into a
    // closed flower.
    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
    const double x = 46 + std::cos(a) * 22, y = 54 + std::sin(a) * 22;
    Shaded(cr, [x, y](cairo_t* k) { Ellipse(k, x, y, 16, 16); }, kPink, kFlat);
  }
  // Painted after the petals to cover the place where they meet.
  Shaded(cr, [](cairo_t* k) { Ellipse(k, 46, 54, 13, 13); }, color::kCoin, kFlat);
  Plain(cr, [](cairo_t* k) { Sparkle(k, 84, 18, 22); }, color::kCoin, 2.5);
}

void Picture(cairo_t* cr) {  // a room background
  Shaded(cr, [](cairo_t* k) { RoundRect(k, 8, 16, 84, 68, 10); }, Hex("#BFE3FA"), kFlat);
  Plain(cr, [](cairo_t* k) {
    cairo_move_to(k, 12, 80); cairo_line_to(k, 38, 46); cairo_line_to(k, 56, 66); cairo_line_to(k, 68, 54);
    cairo_line_to(k, 88, 80); cairo_close_path(k);
  }, kMint, 3);
  Plain(cr, [](cairo_t* k) { Ellipse(k, 70, 34, 9, 9); }, color::kCoin, 3);
  // The frame is stroked again at the end so that its outline lies on top of the scene.
  Stroke(cr, [](cairo_t* k) { RoundRect(k, 8, 16, 84, 68, 10); }, Outline(Hex("#BFE3FA")), 4);
}

void Avatar(cairo_t* cr) {  // a saved avatar to place
  // The shoulders come before the head, so the head's lower edge stays whole where the two meet at
  // y = 60.
  Shaded(cr, [](cairo_t* k) { SmoothClosed(k, {{20, 94, true}, {26, 68}, {50, 60}, {74, 68}, {80, 94, true}}); }, kPink, kFlat);
  Shaded(cr, [](cairo_t* k) { Ellipse(k, 50, 36, 22, 24); }, Hex("#FFE1CF"), kSoft);
  Plain(cr, [](cairo_t* k) { Ellipse(k, 42, 38, 3, 4); Ellipse(k, 58, 38, 3, 4); }, kInk, 0);
}

// --- switches and arrows ---

void Speaker(cairo_t* cr) {
  // Shared base of Sound and NoSound. It ends at x = 52 and leaves the right side free for the
  // waves or the cross.
  Shaded(cr, [](cairo_t* k) {
    SmoothClosed(k, {{10, 38, true}, {28, 38, true}, {52, 16, true}, {52, 84, true}, {28, 62, true}, {10, 62, true}});
  }, kSky, kFlat);
}

void Sound(cairo_t* cr) {
  Speaker(cr);
  // Angle 0 points right, so equal limits on either side of it centre the wave on the speaker's
  // axis at y = 50.
  Stroke(cr, [](cairo_t* k) { cairo_arc(k, 54, 50, 16, -0.8, 0.8); }, kInk, 5);
  Stroke(cr, [](cairo_t* k) { cairo_arc(k, 54, 50, 30, -0.85, 0.85); }, kInk, 5);
}

void NoSound(cairo_t* cr) {
  Speaker(cr);
  Line(cr, {{64, 36}, {88, 64}}, kRed, 7);
  Line(cr, {{88, 36}, {64, 64}}, kRed, 7);
}

void Move(cairo_t* cr) {
  Line(cr, {{50, 14}, {50, 86}}, kInk, 6);
  Line(cr, {{14, 50}, {86, 50}}, kInk, 6);
  Plain(cr, [](cairo_t* k) {
    // Each row holds a tip and two base corners, and becomes one closed triangle. The bars end at
    // 14 and 86, inside the arrowheads whose bases lie at 20 and 80, so no bar end shows.
    const double t[4][6] = {{50, 4, 38, 20, 62, 20}, {50, 96, 38, 80, 62, 80}, {4, 50, 20, 38, 20, 62}, {96, 50, 80, 38, 80, 62}};
    for (const auto& v : t) { cairo_move_to(k, v[0], v[1]); cairo_line_to(k, v[2], v[3]); cairo_line_to(k, v[4], v[5]); cairo_close_path(k); }
  }, kInk, 0);
}

void Rotate(cairo_t* cr) {
  Stroke(cr, [](cairo_t* k) { cairo_arc(k, 50, 52, 32, M_PI * 0.6, M_PI * 2.2); }, kInk, 7);
  Plain(cr, [](cairo_t* k) { cairo_move_to(k, 70, 6); cairo_line_to(k, 90, 30); cairo_line_to(k, 62, 36); cairo_close_path(k); }, kInk, 0);
}

void Close(cairo_t* cr) {
  // Like the other glyphs from here to Play, this one is white without an outline, so it needs a
  // coloured backdrop to be visible.
  Line(cr, {{26, 26}, {74, 74}}, kWhite, 14);
  Line(cr, {{74, 26}, {26, 74}}, kWhite, 14);
}

void Back(cairo_t* cr) {
  // The shaft stops at x = 26, well inside the arrowhead that spans 10 to 44, so its thick end
  // does not blunt the tip.
  Line(cr, {{80, 50}, {26, 50}}, kWhite, 13);
  Plain(cr, [](cairo_t* k) { cairo_move_to(k, 10, 50); cairo_line_to(k, 44, 22); cairo_line_to(k, 44, 78); cairo_close_path(k); }, kWhite, 0);
}

// The left and right chevrons mirror each other about x = 50: 64 pairs with 36, and 30 with 70.
void ChevronLeft(cairo_t* cr) { Line(cr, {{64, 14}, {30, 50}, {64, 86}}, kWhite, 14); }
void ChevronRight(cairo_t* cr) { Line(cr, {{36, 14}, {70, 50}, {36, 86}}, kWhite, 14); }

void Check(cairo_t* cr) { Line(cr, {{18, 52}, {42, 76}, {84, 26}}, kWhite, 14); }

void Plus(cairo_t* cr) {
  Line(cr, {{50, 16}, {50, 84}}, kWhite, 14);
  Line(cr, {{16, 50}, {84, 50}}, kWhite, 14);
}

void Play(cairo_t* cr) {
  Plain(cr, [](cairo_t* k) { SmoothClosed(k, {{30, 16, true}, {84, 50, true}, {30, 84, true}}); }, kWhite, 0);
}

// --- navigation ---

void Bag(cairo_t* cr) {  // the shop
  // The handle is drawn first because its ends reach y = 40, below the bag's top edge at 32, and
  // the bag then covers them.
  Stroke(cr, [](cairo_t* k) { SmoothOpen(k, {{34, 40}, {36, 16}, {64, 16}, {66, 40}}); }, Outline(kPink), 6);
  Shaded(cr, [](cairo_t* k) { SmoothClosed(k, {{16, 32, true}, {84, 32, true}, {90, 90, true}, {10, 90, true}}); }, kPink, kSoft);
  Plain(cr, [](cairo_t* k) { sketch::Heart(k, 50, 62, 26); }, kWhite, 0);
}

void Cart(cairo_t* cr) {
  // Handle, post and lower rail form a single polyline; the basket is painted over it and the
  // wheels come last.
  Line(cr, {{6, 18}, {20, 18}, {30, 66}, {80, 66}}, kInk, 6);
  Shaded(cr, [](cairo_t* k) { SmoothClosed(k, {{22, 28, true}, {90, 28, true}, {82, 58, true}, {28, 58, true}}); }, kPink, kFlat);
  Plain(cr, [](cairo_t* k) { Ellipse(k, 36, 82, 8, 8); Ellipse(k, 74, 82, 8, 8); }, kInk, 0);
}

void Gacha(cairo_t* cr) {  // a capsule machine
  Shaded(cr, [](cairo_t* k) { Ellipse(k, 50, 38, 34, 32); }, Hex("#E6F5FF", 0.95), kFlat);
  for (const Pt& p : {Pt{38, 46}, Pt{60, 48}, Pt{50, 26}}) {
    // Position selects the colour, with height tested first: (50, 26) is mint, (38, 46) pink and
    // (60, 48) gold. Moving a capsule across y = 30 or x = 50 therefore changes its colour.
    Shaded(cr, [p](cairo_t* k) { Ellipse(k, p.x, p.y, 11, 11); }, p.y < 30 ? kMint : (p.x < 50 ? kPink : color::kCoin), kFlat);
  }
  // The base starts at y = 62 and covers the bottom of the dome, which reaches 70.
  Shaded(cr, [](cairo_t* k) { RoundRect(k, 18, 62, 64, 32, 10); }, kPink, kSoft);
  Plain(cr, [](cairo_t* k) { Ellipse(k, 50, 78, 8, 8); }, kWhite, 3);
}

// The suffix matters: a local function called Heart or Star would hide the sketch shape of that
// name from unqualified calls, and StarGlyph makes such a call.
void HeartGlyph(cairo_t* cr) { Shaded(cr, [](cairo_t* k) { sketch::Heart(k, 50, 52, 86); }, kPink, kSoft); }

void StarGlyph(cairo_t* cr) { Shaded(cr, [](cairo_t* k) { Star(k, 50, 54, 46, 20); }, color::kCoin, kSoft); }

void Note(cairo_t* cr) {
  // One polyline gives the left stem, the beam and the right stem; the two note heads then cover
  // the lower ends.
  Line(cr, {{40, 74}, {40, 16}, {78, 8}, {78, 64}}, kInk, 7);
  Plain(cr, [](cairo_t* k) { Ellipse(k, 30, 76, 14, 11); Ellipse(k, 68, 68, 14, 11); }, kInk, 0);
}

void Save(cairo_t* cr) {  // a heart dropping into a box
  Shaded(cr, [](cairo_t* k) { RoundRect(k, 12, 52, 76, 40, 10); }, kLilac, kSoft);
  Plain(cr, [](cairo_t* k) { sketch::Heart(k, 50, 30, 34); }, kPink, 3);
  // The arrow is drawn last in white so that it stands out on the box. It starts at y = 48, just
  // above the box's top edge at 52, and points into it.
  Line(cr, {{50, 48}, {50, 70}}, kWhite, 6);
  Line(cr, {{40, 62}, {50, 72}, {60, 62}}, kWhite, 6);
}

void Load(cairo_t* cr) {  // a hanger
  // Runs three quarters of a circle, from the left over the top to the lowest point (50, 34),
  // exactly where the stem begins.
  Stroke(cr, [](cairo_t* k) { cairo_arc(k, 50, 24, 10, M_PI * 1.0, M_PI * 2.5); }, kInk, 5);
  Line(cr, {{50, 34}, {50, 42}}, kInk, 5);
  // The body starts at y = 38 and covers the end of the stem at 42.
  Shaded(cr, [](cairo_t* k) { SmoothClosed(k, {{50, 38, true}, {92, 74, true}, {86, 82, true}, {14, 82, true}, {8, 74, true}}); },
         kPink, kFlat);
}

void Reset(cairo_t* cr) {
  Stroke(cr, [](cairo_t* k) { cairo_arc_negative(k, 50, 52, 30, M_PI * 0.4, -M_PI * 1.2); }, kInk, 7);
  Plain(cr, [](cairo_t* k) { cairo_move_to(k, 6, 36); cairo_line_to(k, 32, 18); cairo_line_to(k, 36, 48); cairo_close_path(k); }, kInk, 0);
}

void Settings(cairo_t* cr) {
  Shaded(cr, [](cairo_t* k) {
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
      // Sixteen equal sectors alternate between radius 44 for teeth and 34 for gaps, which makes
      // eight teeth.
      const double a = i * M_PI / teeth;
      const double r = i % 2 == 0 ? 44 : 34;
      // Each sector keeps 90 percent of its width at constant radius; the line to the next sector
      // bridges the remaining tenth and forms the sloping flank.
      const double a0 = a - M_PI / teeth * 0.45, a1 = a + M_PI / teeth * 0.45;
      // Only the first corner starts the subpath. The line_to that follows goes to the same point
      // and adds nothing visible.
      if (i == 0) cairo_move_to(k, 50 + r * std::cos(a0), 50 + r * std::sin(a0));
      cairo_line_to(k, 50 + r * std::cos(a0), 50 + r * std::sin(a0));
      cairo_line_to(k, 50 + r * std::cos(a1), 50 + r * std::sin(a1));
    }
    cairo_close_path(k);
  }, Hex("#CBD3E6"), kSoft);
  // The hub is painted white rather than cut out, so the background does not show through it.
  Plain(cr, [](cairo_t* k) { Ellipse(k, 50, 50, 14, 14); }, kWhite, 4);
}

void Globe(cairo_t* cr) {  // language
  Shaded(cr, [](cairo_t* k) { Ellipse(k, 50, 50, 42, 42); }, kSky, kFlat);
  Stroke(cr, [](cairo_t* k) {
    Ellipse(k, 50, 50, 18, 42);
    cairo_move_to(k, 8, 50); cairo_line_to(k, 92, 50);
    // At 22 units from the centre the disc is about 72 units wide, from x = 14 to 86, so lines
    // from 16 to 84 stay inside it.
    cairo_move_to(k, 16, 28); cairo_line_to(k, 84, 28);
    cairo_move_to(k, 16, 72); cairo_line_to(k, 84, 72);
  }, Outline(kSky), 3.5);
}

void Exit(cairo_t* cr) {
  Shaded(cr, [](cairo_t* k) { RoundRect(k, 14, 10, 46, 80, 6); }, Hex("#D9B28C"), kFlat);
  Plain(cr, [](cairo_t* k) { Ellipse(k, 50, 52, 4, 4); }, color::kCoin, 2);
  // The arrow starts at x = 60, the right edge of the door, so it appears to leave through it.
  Line(cr, {{60, 50}, {92, 50}}, kInk, 7);
  Line(cr, {{80, 38}, {92, 50}, {80, 62}}, kInk, 7);
}

void Gift(cairo_t* cr) {
  Shaded(cr, [](cairo_t* k) { RoundRect(k, 14, 42, 72, 50, 8); }, kPink, kSoft);
  // The order is box, lid, ribbon: the lid covers the box's top edge, and the ribbon then crosses
  // both.
  Plain(cr, [](cairo_t* k) { RoundRect(k, 8, 30, 84, 16, 6); }, Lighter(kPink, 0.3), 3.5);
  Plain(cr, [](cairo_t* k) { cairo_rectangle(k, 44, 30, 12, 62); }, color::kCoin, 3);
  // One open curve passes through the knot at (50, 30) three times, which makes both loops of the
  // bow.
  Stroke(cr, [](cairo_t* k) { SmoothOpen(k, {{50, 30}, {30, 10}, {24, 26}, {50, 30}, {70, 10}, {76, 26}, {50, 30}}); },
         Mix(color::kCoin, kInk, 0.3), 5);
}

void Video(cairo_t* cr) {
  Shaded(cr, [](cairo_t* k) { RoundRect(k, 6, 22, 64, 56, 12); }, kLilac, kSoft);
  Plain(cr, [](cairo_t* k) { SmoothClosed(k, {{70, 42, true}, {94, 26, true}, {94, 74, true}, {70, 58, true}}); }, kLilac, 3.5);
  Plain(cr, [](cairo_t* k) { SmoothClosed(k, {{30, 36, true}, {50, 50, true}, {30, 64, true}}); }, kWhite, 0);
}

void Lock(cairo_t* cr) {
  // The ends of the shackle reach y = 48, and the body, painted next from y = 44, hides them.
  Stroke(cr, [](cairo_t* k) { SmoothOpen(k, {{30, 48}, {30, 24}, {50, 12}, {70, 24}, {70, 48}}); }, Hex("#9AA3BD"), 8);
  Shaded(cr, [](cairo_t* k) { RoundRect(k, 18, 44, 64, 48, 10); }, color::kCoin, kSoft);
  Plain(cr, [](cairo_t* k) { Ellipse(k, 50, 64, 6, 6); cairo_rectangle(k, 47, 64, 6, 14); }, kInk, 0);
}

void Info(cairo_t* cr) {
  Shaded(cr, [](cairo_t* k) { Ellipse(k, 50, 50, 42, 42); }, kSky, kFlat);
  Plain(cr, [](cairo_t* k) { Ellipse(k, 50, 28, 7, 7); RoundRect(k, 43, 42, 14, 38, 6); }, kWhite, 0);
}

void Home(cairo_t* cr) {
  // A single outline holds roof and walls: the eaves stick out to x = 8 and 92, while the walls
  // stand at 20 and 80.
  Shaded(cr, [](cairo_t* k) { SmoothClosed(k, {{50, 10, true}, {92, 48, true}, {80, 48, true}, {80, 90, true}, {20, 90, true},
                                              {20, 48, true}, {8, 48, true}}); }, kPeach, kSoft);
  Plain(cr, [](cairo_t* k) { RoundRect(k, 40, 60, 20, 30, 4); }, kWhite, 3);
}

// --- people and flags ---

void Female(cairo_t* cr) {
  Stroke(cr, [](cairo_t* k) { Ellipse(k, 50, 36, 24, 24); }, Hex("#F47C9C"), 10);
  // The stem starts at y = 60, the lowest point of the ring: 36 + 24.
  Line(cr, {{50, 60}, {50, 94}}, Hex("#F47C9C"), 10);
  Line(cr, {{34, 78}, {66, 78}}, Hex("#F47C9C"), 10);
}

void Male(cairo_t* cr) {
  Stroke(cr, [](cairo_t* k) { Ellipse(k, 42, 58, 24, 24); }, Hex("#5E9BE0"), 10);
  // The shaft leaves the ring at 45 degrees: 24 × 0.707 is about 17, which gives (42 + 17, 58 -
  // 17) = (59, 41).
  Line(cr, {{59, 41}, {84, 16}}, Hex("#5E9BE0"), 10);
  Line(cr, {{62, 16}, {84, 16}, {84, 38}}, Hex("#5E9BE0"), 10);
}

// Layers run from back to front: long hair for the female face only, then the head, the fringe,
// and the features. The back hair must come before the head, or it would cover the face.
void Face(cairo_t* cr, bool female) {
  const Rgb hair = female ? Hex("#F6CF86") : Hex("#8A5A44");
  if (female) {
    Shaded(cr, [](cairo_t* k) { SmoothClosed(k, {{50, 8}, {84, 24}, {92, 60}, {90, 94, true}, {10, 94, true}, {8, 60}, {16, 24}}); },
           hair, kFlat);
  }
  Shaded(cr, [](cairo_t* k) { Ellipse(k, 50, 56, 32, 34); }, Hex("#FFE1CF"), kSoft);
  // Both faces share this call and differ in the hairline points, so fringe and head keep the same
  // order for either.
  Shaded(cr, [female](cairo_t* k) {
    if (female) {
      SmoothClosed(k, {{16, 60, true}, {18, 28}, {40, 12}, {64, 12}, {84, 28}, {86, 60, true}, {72, 38}, {58, 44, true},
                       {50, 32}, {40, 44, true}, {28, 38}});
    } else {
      SmoothClosed(k, {{18, 56, true}, {16, 30}, {34, 12}, {62, 10}, {84, 24}, {84, 54, true}, {74, 36}, {62, 42, true},
                       {54, 30}, {44, 40, true}, {30, 34}});
    }
  }, hair, kFlat);
  Plain(cr, [](cairo_t* k) { Ellipse(k, 38, 62, 4.5, 6.5); Ellipse(k, 62, 62, 4.5, 6.5); }, kInk, 0);
  Plain(cr, [](cairo_t* k) { Ellipse(k, 28, 72, 6, 4); Ellipse(k, 72, 72, 6, 4); }, WithAlpha(kPink, 0.7), 0);
  Stroke(cr, [](cairo_t* k) { SmoothOpen(k, {{43, 76}, {50, 81}, {57, 76}}); }, Hex("#C0607A"), 3.5);
  if (female) Plain(cr, [](cairo_t* k) { sketch::Heart(k, 80, 18, 22); }, kPink, 3);
}

// A Glyph is a plain function pointer that takes only the context, so the choice of face needs
// these two wrappers.
void FemaleFace(cairo_t* cr) { Face(cr, true); }
void MaleFace(cairo_t* cr) { Face(cr, false); }

// Runs paint inside a rounded 88 by 60 window at (6, 20), still in the coordinates of the 100-unit
// box, so painters may overrun the edges freely. The clip is lifted before the border is stroked,
// which keeps the border at full width and on top.
void FlagFrame(cairo_t* cr, const std::function<void(cairo_t*)>& paint) {
  cairo_save(cr);
  cairo_new_path(cr);
  RoundRect(cr, 6, 20, 88, 60, 8);
  cairo_clip(cr);
  paint(cr);
  cairo_restore(cr);
  Stroke(cr, [](cairo_t* k) { RoundRect(k, 6, 20, 88, 60, 8); }, Hex("#B9A6AE"), 3);
}

void FlagEnglish(cairo_t* cr) {
  FlagFrame(cr, [](cairo_t* k) {
    SetColor(k, Hex("#2F4A8A"));
    cairo_paint(k);
    // Order makes the pattern: the white diagonals, then narrower red ones on them, then the white
    // cross and the red cross over everything. The line ends lie outside the window, so the clip
    // hides them.
    Line(k, {{0, 14}, {100, 86}}, kWhite, 14);
    Line(k, {{100, 14}, {0, 86}}, kWhite, 14);
    Line(k, {{0, 14}, {100, 86}}, Hex("#D6394A"), 5);
    Line(k, {{100, 14}, {0, 86}}, Hex("#D6394A"), 5);
    Line(k, {{50, 0}, {50, 100}}, kWhite, 20);
    Line(k, {{0, 50}, {100, 50}}, kWhite, 20);
    Line(k, {{50, 0}, {50, 100}}, Hex("#D6394A"), 11);
    Line(k, {{0, 50}, {100, 50}}, Hex("#D6394A"), 11);
  });
}

void FlagJapanese(cairo_t* cr) {
  FlagFrame(cr, [](cairo_t* k) {
    SetColor(k, kWhite);
    cairo_paint(k);
    // Centred at (50, 50), which is also the middle of the window that spans y = 20 to 80.
    Plain(k, [](cairo_t* p) { Ellipse(p, 50, 50, 18, 18); }, Hex("#D6394A"), 0);
  });
}

void FlagThai(cairo_t* cr) {
  FlagFrame(cr, [](cairo_t* k) {
    // Six bands of equal height; the two equal entries in the middle merge into one band of double
    // height.
    const char* stripes[] = {"#D6394A", "#FFFFFF", "#2F3A7A", "#2F3A7A", "#FFFFFF", "#D6394A"};
    for (int i = 0; i < 6; ++i) {
      // Each band is 10.5 high on a step of 10. The half-unit overlap prevents thin gaps between
      // neighbours, and the clip removes the surplus below y = 80.
      Plain(k, [i](cairo_t* p) { cairo_rectangle(p, 0, 20 + i * 10.0, 100, 10.5); }, Hex(stripes[i]), 0);
    }
  });
}

}  // namespace

// The strings are lookup keys for FindGlyph, and some differ from the function, such as "shop" for
// Bag and "pet" for Paw. Sprites ask for "check", "lock", "camera", "shop" and "gacha" by text, so
// renaming a key still compiles but breaks the lookup at run time.
std::vector<std::pair<std::string, Glyph>> InterfaceGlyphs() {
  return {
      {"coin", Coin},           {"diamond", Diamond},     {"coins", CoinStack},     {"exchange", Exchange},
      {"camera", Camera},       {"share", Share},         {"trash", Trash},         {"flip", Flip},
      {"text", TextTool},       {"pet", Paw},             {"emoticon", Smiley},     {"decoration", Decoration},
      {"background", Picture},  {"avatar", Avatar},       {"sound", Sound},         {"noSound", NoSound},
      {"move", Move},           {"rotate", Rotate},       {"close", Close},         {"back", Back},
      {"left", ChevronLeft},    {"right", ChevronRight},  {"check", Check},         {"plus", Plus},
      {"play", Play},           {"shop", Bag},            {"cart", Cart},           {"gacha", Gacha},
      {"heart", HeartGlyph},         {"star", StarGlyph},      {"note", Note},           {"save", Save},
      {"load", Load},           {"reset", Reset},         {"settings", Settings},   {"language", Globe},
      {"exit", Exit},           {"gift", Gift},           {"video", Video},         {"lock", Lock},
      {"info", Info},           {"home", Home},           {"female", Female},       {"male", Male},
      {"femaleFace", FemaleFace}, {"maleFace", MaleFace}, {"flag_en", FlagEnglish}, {"flag_jp", FlagJapanese},
      {"flag_th", FlagThai},
  };
}

}  // namespace contentgen::ui
