// Body accessories: bags worn across the body, belts and sashes, corsages and badges. They
// are drawn over clothes and hands, so a bag hangs in front of the arm.

#include <cmath>

#include "tools/contentgen/dressup/accessories/Accessories.h"

namespace contentgen::dressup::accessories {

namespace {

using namespace clothes::swatch;
using clothes::Bow;
using clothes::Cloth;
using clothes::Fold;
using clothes::Tone;
using clothes::TorsoHalf;

// The strap from the left shoulder across the chest to the right hip.
void CrossStrap(cairo_t* cr, const Landmarks& l, const Color& c, double width) {
  // y grows downwards, so the strap starts 8 units above the shoulder line and ends 24 above the
  // hip line. The bags drawn over it are placed to cover that end; move them together.
  const std::vector<Pt> spine{Pt{kCenterX - 66, l.shoulderY - 8}, Pt{kCenterX - 10, l.chestY + 20},
                              Pt{kCenterX + 60, l.waistY + 20}, Pt{kCenterX + 96, l.hipY - 24}};
  // One width for each of the four spine points; a point added to the spine needs a width here
  // too.
  Cloth(cr, clothes::Tube(spine, {width, width, width, width}, true), c, 2.6);
}

// The strap goes first so the bag hides its end: the bag's top edge is at y - 34, which is hipY -
// 28, and the strap stops 4 units lower at hipY - 24.
void Purse(cairo_t* cr, const Landmarks& l, const Color& c) {
  CrossStrap(cr, l, Tone(c, -0.15), 5);
  const double x = kCenterX + 100, y = l.hipY + 6;
  Cloth(cr, {Pt{x - 44, y - 34, true}, Pt{x + 44, y - 34, true}, Pt{x + 50, y + 26}, Pt{x, y + 38}, Pt{x - 50, y + 26}},
        c, 3.2);
  // The flap and its heart clasp.
  Cloth(cr, {Pt{x - 46, y - 34, true}, Pt{x + 46, y - 34, true}, Pt{x + 40, y - 6}, Pt{x, y + 4}, Pt{x - 40, y - 6}},
        Tone(c, 0.15), 3);
  // The clasp is painted last, close to the flap's lowest point at y + 4, so it sits over both
  // flap and bag.
  draw::Flat(cr, [&](cairo_t* p) { draw::HeartPath(p, x, y + 2, 18); }, draw::Hex("#F4CF6B"), 2);
}

// A camera on a strap across the body, its lens round and bright.
void Camera(cairo_t* cr, const Landmarks& l, const Color& c) {
  // The strap ends at hipY - 24, well inside the body drawn next, which spans hipY - 40 to hipY +
  // 22.
  CrossStrap(cr, l, draw::Hex("#57525F"), 4);
  const double x = kCenterX + 92, y = l.hipY - 10;
  draw::Shaded(cr, [&](cairo_t* p) { draw::RoundRectPath(p, x - 48, y - 30, 96, 62, 12); },
               draw::Shade{.fill = c, .shiftX = -3, .shiftY = -3, .lineWidth = 3.2});
  // Dark rim, blue glass and white glint are stacked from large to small, so their order matters.
  // The glass leaves 22 - 13 = 9 units of rim showing.
  draw::Flat(cr, [&](cairo_t* p) { draw::EllipsePath(p, x, y + 2, 22, 22); }, draw::Hex("#57525F"), 2.4);
  draw::Flat(cr, [&](cairo_t* p) { draw::EllipsePath(p, x, y + 2, 13, 13); }, draw::Hex("#9CC8F2"), 2);
  draw::FillPath(cr, [&](cairo_t* p) { draw::EllipsePath(p, x - 5, y - 3, 4, 4); }, draw::WithAlpha(draw::kWhite, 0.9));
  // The shutter button runs from y - 40 to y - 28 and so overlaps the body's top edge at y - 30 by
  // 2 units, leaving no gap.
  draw::Flat(cr, [&](cairo_t* p) { draw::RoundRectPath(p, x + 22, y - 40, 18, 12, 3); }, Tone(c, -0.2), 2);
}

// A chain belt slung low on the hips, with a heart charm hanging at the side.
void ChainBelt(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double y = l.hipY - 16, h = TorsoHalf(l, y, 14);
  // Links are 18 units wide but 16 apart, so neighbours overlap by 2 and read as a chain. The
  // number of links follows the torso's width, and the last one can stop up to a step short of the
  // right edge.
  for (double x = kCenterX - h; x <= kCenterX + h; x += 16) {
    // A parabola gives the sag: 10 units at the centre line, 7.5 halfway out and 0 at x = kCenterX
    // - h. It divides by h, so the torso half-width must not be zero.
    const double yy = y + 10 * (1 - std::pow((x - kCenterX) / h, 2));
    draw::Flat(cr, [&](cairo_t* p) { draw::EllipsePath(p, x, yy, 9, 5.5); }, c, 2);
  }
  draw::Flat(cr, [&](cairo_t* p) { draw::HeartPath(p, kCenterX - h + 30, y + 34, 18); }, Tone(c, -0.1), 2);
}

void Messenger(cairo_t* cr, const Landmarks& l, const Color& c) {
  CrossStrap(cr, l, Tone(c, -0.2), 7);
  const double x = kCenterX + 96, y = l.hipY + 10;
  // The bag's top edge at hipY - 30 lies above the strap's end at hipY - 24 and covers it. The
  // flap that follows starts 2 units higher and wider, hiding the bag's upper corners.
  Cloth(cr, {Pt{x - 56, y - 40, true}, Pt{x + 56, y - 40, true}, Pt{x + 58, y + 40, true}, Pt{x - 58, y + 40, true}},
        c, 3.2);
  Cloth(cr, {Pt{x - 58, y - 42, true}, Pt{x + 58, y - 42, true}, Pt{x + 56, y + 6, true}, Pt{x - 56, y + 6, true}},
        Tone(c, -0.08), 3);
  // The two fasteners straddle the flap's lower edge at y + 6, with 16 units above it and 10
  // below, so they seem to hold the flap to the bag.
  for (double dx : {-26.0, 26.0}) {
    Cloth(cr, {Pt{x + dx - 6, y - 10, true}, Pt{x + dx + 6, y - 10, true}, Pt{x + dx + 6, y + 16, true},
               Pt{x + dx - 6, y + 16, true}},
          Tone(c, -0.3), 2);
  }
}

void Belt(cairo_t* cr, const Landmarks& l, const Color& c) {
  // The half-width is measured at the belt's own height, so the belt still fits if y is moved.
  const double y = l.waistY + 8, h = TorsoHalf(l, y, 16);
  Cloth(cr, {Pt{kCenterX - h, y - 10, true}, Pt{kCenterX + h, y - 10, true}, Pt{kCenterX + h + 1, y + 12, true},
             Pt{kCenterX - h - 1, y + 12, true}},
        c, 3);
  // The buckle, a hollow frame.
  const Color metal = draw::Hex("#F4CF6B");
  // With the even-odd rule the inner rectangle becomes a hole through which the belt shows. Both
  // rectangles must be in the same path; the numbers leave a frame 7 units thick on all four
  // sides.
  auto frame = [&](cairo_t* p) {
    cairo_set_fill_rule(p, CAIRO_FILL_RULE_EVEN_ODD);
    draw::RoundRectPath(p, kCenterX - 18, y - 15, 36, 32, 6);
    draw::RoundRectPath(p, kCenterX - 11, y - 8, 22, 18, 3);
  };
  draw::Flat(cr, frame, metal, 2.2);
  for (double x : {kCenterX - 48, kCenterX + 48}) {
    draw::FillPath(cr, [&](cairo_t* p) { draw::EllipsePath(p, x, y + 1, 3, 3); }, Tone(c, -0.4));
  }
}

void RibbonSash(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double y = l.waistY + 2, h = TorsoHalf(l, y, 14);
  Cloth(cr, {Pt{kCenterX - h, y - 14, true}, Pt{kCenterX + h, y - 14, true}, Pt{kCenterX + h + 1, y + 14, true},
             Pt{kCenterX - h - 1, y + 14, true}},
        c, 3);
  Fold(cr, {Pt{kCenterX - h + 4, y}, Pt{kCenterX + h - 4, y}}, c, 2.2, 0.5);
  // The bow comes after the band and its fold, centred 20 units in from the band's left end, so
  // its knot hides both.
  Bow(cr, kCenterX - h + 20, y, 70, c, true);
}

void Corsage(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double x = kCenterX - 50, y = l.chestY - 8;
  // Two leaves behind five petals and a golden heart.
  const Color leaf = draw::Hex("#9EDDC0");
  // The side factor mirrors each leaf about the flower's own x, not about the body's centre line,
  // so the corsage stays on one side of the chest.
  for (int side : {-1, 1}) {
    Cloth(cr, {Pt{x, y, true}, Pt{x + side * 18, y + 14}, Pt{x + side * 34, y + 26, true}, Pt{x + side * 12, y + 28}},
          leaf, 2.2);
  }
  // Petals are 72 degrees apart, starting straight up because y grows downwards. Each runs from
  // the centre to 20 units at 0.5 radians either side of its angle and 26 at the tip; for k = 1
  // the angle is -18 degrees and the tip is about 24.7 right and 8 up.
  for (int k = 0; k < 5; ++k) {
    const double a = -draw::kPi / 2 + k * 2 * draw::kPi / 5;
    Cloth(cr, {Pt{x, y}, Pt{x + 20 * std::cos(a - 0.5), y + 20 * std::sin(a - 0.5)},
               Pt{x + 26 * std::cos(a), y + 26 * std::sin(a)}, Pt{x + 20 * std::cos(a + 0.5), y + 20 * std::sin(a + 0.5)}},
          c, 2.2);
  }
  // Drawn after the petals to cover the point where all five outlines meet.
  draw::Flat(cr, [&](cairo_t* p) { draw::EllipsePath(p, x, y, 7, 7); }, draw::Hex("#F4CF6B"), 2);
}

void Badge(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double x = kCenterX - 52, y = l.chestY + 4;
  const Color ribbon = draw::Hex("#EE7F8A");
  // The ribbon tails are drawn before the disc, which hides their tops. They reach y + 46 against
  // the disc's y + 20, and the point at y + 38 cuts the notch in each end.
  for (int side : {-1, 1}) {
    Cloth(cr, {Pt{x + side * 4, y, true}, Pt{x + side * 16, y + 2, true}, Pt{x + side * 18, y + 46, true},
               Pt{x + side * 10, y + 38, true}, Pt{x + side * 4, y + 44, true}},
          ribbon, 2.2);
  }
  draw::Flat(cr, [&](cairo_t* p) { draw::EllipsePath(p, x, y, 20, 20); }, c, 2.5);
  draw::Flat(cr, [&](cairo_t* p) { draw::StarPath(p, x, y + 1, 12, 5.5); }, Tone(c, 0.55), 1.8);
}

void Suspenders(cairo_t* cr, const Landmarks& l, const Color& c) {
  // Only the left strap is described; BothSides repeats it on the right. The button sits at the
  // strap's own x, 6 units above its lower end.
  clothes::BothSides(cr, [&](cairo_t* ctx) {
    const std::vector<Pt> spine{Pt{kCenterX - 62, l.shoulderY - 10}, Pt{kCenterX - 48, l.chestY + 20},
                                Pt{kCenterX - 40, l.waistY + 14}};
    Cloth(ctx, clothes::Tube(spine, {7, 7, 7}, true), c, 2.6);
    clothes::Button(ctx, kCenterX - 40, l.waistY + 8, 5, draw::Hex("#F4CF6B"));
  });
}

}  // namespace

void BodyAccessories(clothes::CategoryBuilder& b) {
  // A cut for both genders must be registered in both lists, since the male branch returns early.
  // Each list holds eight families, the number CutGoal asks of a category outside its main set.
  if (b.Male()) {
    b.Family("messenger", {kBrown, kKhaki, kNavy}, Messenger);
    b.Family("belt", {kBrown, kBlack, kRed}, Belt);
    b.Family("badge", {kGold, kSilver, kSky}, Badge);
    b.Family("suspenders", {kRed, kNavy, kBlack}, Suspenders);
    b.Family("sash", {kRed, kNavy, kGold}, RibbonSash);
    // This is the girls' purse drawing under another family name and in other colours.
    b.Family("bag", {kBrown, kBlack, kSky}, Purse);
    b.Family("camera", {kBlack, kSilver, kRed}, Camera);
    b.Family("chain", {kSilver, kGold, kBlack}, ChainBelt);
    return;
  }
  b.Family("purse", {kRose, kLilac, kRed}, Purse);
  b.Family("sash", {kRose, kSky, kLemon}, RibbonSash);
  b.Family("corsage", {kRose, kWhite, kLilac}, Corsage);
  b.Family("belt", {kBrown, kWhite, kBlack}, Belt);
  // Cuts both wear.
  b.Family("messenger", {kBrown, kRose, kMint}, Messenger);
  b.Family("badge", {kGold, kSilver, kRose}, Badge);
  b.Family("suspenders", {kRed, kRose, kBlack}, Suspenders);
  b.Family("camera", {kRose, kMint, kSilver}, Camera);
}

}  // namespace contentgen::dressup::accessories
