// Neck pieces: chokers, pearls, pendants, ties, bow ties and scarves. They are drawn over
// tops, so a scarf or tie reads over any jacket or hoodie.

#include <cmath>

#include "tools/contentgen/dressup/accessories/Accessories.h"

namespace contentgen::dressup::accessories {

namespace {

using namespace clothes::swatch;
using clothes::Bow;
using clothes::Cloth;
using clothes::Fold;
using clothes::Tone;

// A point on the necklace curve from the left of the neck (t = 0) through the lowest point
// (t = 0.5) to the right (t = 1).
Pt Drape(const Landmarks& l, double t, double drop, double spread = 10) {
  // The spread widens the curve past the neck on both sides, so a larger value lays the piece
  // further out on the shoulders.
  const double half = l.neckHalfW + spread;
  const double x = kCenterX - half + 2 * half * t;
  // Maps t to -1..1, so 1 - u * u is 0 at both ends and 1 in the middle. With a drop of 60, t =
  // 0.25 gives u = -0.5 and a point 45 below the ends.
  const double u = 2 * t - 1;
  return Pt{x, l.shoulderY - 16 + drop * (1 - u * u)};
}

void Chain(cairo_t* cr, const Landmarks& l, double drop, const Color& c) {
  std::vector<Pt> pts;
  // Nine samples put i = 4 exactly at t = 0.5, so the line passes through the lowest point, where
  // Pendant hangs its charm.
  for (int i = 0; i <= 8; ++i) pts.push_back(Drape(l, i / 8.0, drop));
  draw::StrokePath(cr, [&](cairo_t* p) { draw::SmoothOpen(p, pts); }, draw::OutlineOf(c), 4.5);
  draw::StrokePath(cr, [&](cairo_t* p) { draw::SmoothOpen(p, pts); }, c, 2.5);
}

void Choker(cairo_t* cr, const Landmarks& l, const Color& c) {
  // The band is 2 units wider than the neck on each side, so no skin shows at its ends.
  const double y = l.chinY + 24, h = l.neckHalfW + 2;
  Cloth(cr, {Pt{kCenterX - h, y - 6, true}, Pt{kCenterX, y - 2}, Pt{kCenterX + h, y - 6, true},
             Pt{kCenterX + h, y + 8, true}, Pt{kCenterX, y + 12}, Pt{kCenterX - h, y + 8, true}},
        c, 2.8);
  const Color charm = draw::Hex("#F4CF6B");
  draw::Flat(cr, [&](cairo_t* p) { draw::HeartPath(p, kCenterX, y + 24, 22); }, charm, 2.2);
  // The small link spans y + 7 to y + 13, across the lower edge of the band at y + 12, and ties
  // the charm to it.
  draw::FillPath(cr, [&](cairo_t* p) { draw::EllipsePath(p, kCenterX, y + 10, 3, 3); }, charm);
}

// A neckerchief: a triangle of cloth knotted at the front, its point hanging on the chest.
void Neckerchief(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double y = l.shoulderY - 16;
  // The lower end is 16 units wide rather than a true point, so the shape has four corners.
  Cloth(cr, {Pt{kCenterX - l.neckHalfW - 24, y - 4, true}, Pt{kCenterX + l.neckHalfW + 24, y - 4, true},
             Pt{kCenterX + 8, y + 86, true}, Pt{kCenterX - 8, y + 86, true}},
        c, 3);
  // These corners repeat the cloth's own. Change both lists together, or the dots will spill over
  // the edge or stop short of it.
  draw::Clipped(cr, clothes::Outline({Pt{kCenterX - l.neckHalfW - 24, y - 4, true}, Pt{kCenterX + l.neckHalfW + 24, y - 4, true},
                                      Pt{kCenterX + 8, y + 86, true}, Pt{kCenterX - 8, y + 86, true}}),
                [&](cairo_t* in) {
                  draw::SetColor(in, draw::WithAlpha(draw::kWhite, 0.6));
                  // Rows fall at y + 10, 32, 54 and 76, with five columns from -50 to 38 about the
                  // centre. The grid ignores the taper and leaves the clip to trim it.
                  for (double yy = y + 10; yy < y + 90; yy += 22) {
                    for (double x = kCenterX - 50; x < kCenterX + 60; x += 22) draw::EllipsePath(in, x, yy, 3.5, 3.5);
                  }
                  cairo_fill(in);
                });
  // The knot comes after the dots so that none of them show on it.
  draw::Flat(cr, [&](cairo_t* p) { draw::EllipsePath(p, kCenterX, y + 16, 12, 10); }, Tone(c, -0.15), 2.4);
}

// A flower garland: blossoms in a loop round the neck.
void Lei(cairo_t* cr, const Landmarks& l, const Color& c) {
  // Thirteen blossoms, counting both ends. Even ones take the base colour, so the loop starts and
  // finishes with it.
  for (int i = 0; i <= 12; ++i) {
    const Pt p = Drape(l, i / 12.0, 56, 30);
    const Color petal = i % 2 == 0 ? c : Tone(c, 0.45);
    for (int k = 0; k < 5; ++k) {
      // Petals are 72 degrees apart, and adding i turns each blossom one radian further than the
      // last, so neighbours do not line up.
      const double a = k * 2 * draw::kPi / 5 + i;
      draw::Flat(cr, [&](cairo_t* q) { draw::EllipsePath(q, p.x + 7 * std::cos(a), p.y + 7 * std::sin(a), 6, 6); },
                 petal, 1.6);
    }
    // The petals start 1 unit from the middle, and this disc covers the gap where they meet.
    draw::FillPath(cr, [&](cairo_t* q) { draw::EllipsePath(q, p.x, p.y, 3.5, 3.5); }, draw::Hex("#F4CF6B"));
  }
}

void Pearls(cairo_t* cr, const Landmarks& l, const Color& c) {
  for (double drop : {40.0, 66.0}) {
    // The longer strand also sits wider, which keeps the two rows apart at the sides as well as at
    // the bottom.
    const double spread = drop > 50 ? 26 : 14;
    const int n = drop > 50 ? 15 : 11;
    for (int i = 0; i <= n; ++i) {
      // The cast matters: integer division would give 0 for every pearl but the last. Since n
      // counts gaps, the strands hold 12 and 16 pearls.
      const Pt p = Drape(l, static_cast<double>(i) / n, drop, spread);
      clothes::Button(cr, p.x, p.y, 5.5, c);
    }
  }
}

void Pendant(cairo_t* cr, const Landmarks& l, const Color& c, bool star) {
  Chain(cr, l, 60, c);
  // The drop must equal the one given to Chain above, or the charm will come away from the chain.
  // Here it gives shoulderY + 44.
  const Pt bottom = Drape(l, 0.5, 60);
  if (star) {
    draw::Flat(cr, [&](cairo_t* p) { draw::StarPath(p, bottom.x, bottom.y + 16, 18, 8); }, c, 2.5);
  } else {
    draw::Flat(cr, [&](cairo_t* p) { draw::HeartPath(p, bottom.x, bottom.y + 16, 30); }, c, 2.5);
    draw::FillPath(cr, [&](cairo_t* p) { draw::EllipsePath(p, bottom.x - 6, bottom.y + 10, 3.5, 3); },
                   draw::WithAlpha(draw::kWhite, 0.8));
  }
}

void Tie(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double top = l.shoulderY - 14;
  // A small collar for the tie to sit in, then the blade and the knot.
  clothes::BothSides(cr, [&](cairo_t* ctx) {
    // The collar has a fixed off-white colour, so it stays the same whichever swatch the tie uses.
    Cloth(ctx, {Pt{kCenterX - 2, top + 22, true}, Pt{kCenterX - l.neckHalfW - 4, top - 8, true},
                Pt{kCenterX - l.neckHalfW - 14, top + 4}, Pt{kCenterX - 26, top + 34, true}},
          draw::Hex("#FBF8F5"), 2.8);
  });
  // The blade starts at top + 18 while the knot reaches top + 22, so the knot hides its upper
  // edge. The length follows chestY.
  const std::vector<Pt> blade{Pt{kCenterX - 10, top + 18, true}, Pt{kCenterX + 10, top + 18, true},
                              Pt{kCenterX + 20, l.chestY + 74, true}, Pt{kCenterX, l.chestY + 94, true},
                              Pt{kCenterX - 20, l.chestY + 74, true}};
  Cloth(cr, blade, c, 3);
  draw::Clipped(cr, clothes::Outline(blade), [&](cairo_t* in) {
    draw::SetColor(in, draw::WithAlpha(Tone(c, 0.5), 0.8));
    cairo_set_line_width(in, 5);
    // Stripes fall 18 units across a span wider than the blade, and the loop runs past the tip at
    // chestY + 94, so the pattern reaches every edge and the clip cuts the rest.
    for (double y = top + 30; y < l.chestY + 110; y += 22) {
      cairo_move_to(in, kCenterX - 30, y);
      cairo_line_to(in, kCenterX + 30, y + 18);
    }
    cairo_stroke(in);
  });
  Cloth(cr, {Pt{kCenterX - 13, top + 2, true}, Pt{kCenterX + 13, top + 2, true}, Pt{kCenterX + 9, top + 22, true},
             Pt{kCenterX - 9, top + 22, true}},
        Tone(c, -0.08), 3);
}

void BowTie(cairo_t* cr, const Landmarks& l, const Color& c) {
  Bow(cr, kCenterX, l.shoulderY - 8, 64, c, false);
  // Only dark colours get the glint: a sum below 1.5 means the channels average under 0.5. For
  // example, 0.2 + 0.3 + 0.4 = 0.9 qualifies.
  if (c.r + c.g + c.b < 1.5) {
    draw::FillPath(cr, [&](cairo_t* p) { draw::EllipsePath(p, kCenterX - 16, l.shoulderY - 14, 5, 3); },
                   draw::WithAlpha(draw::kWhite, 0.5));
  }
}

void Scarf(cairo_t* cr, const Landmarks& l, const Color& c) {
  // The end hanging down the front first, then the wrap round the neck over it.
  const Color stripe = Tone(c, 0.55);
  // The end hangs left of centre and stops just above the waist, so its length follows the body's
  // landmarks.
  const std::vector<Pt> end{Pt{kCenterX - 56, l.shoulderY, true}, Pt{kCenterX - 12, l.shoulderY + 6, true},
                            Pt{kCenterX - 18, l.waistY - 10, true}, Pt{kCenterX - 62, l.waistY - 14, true}};
  Cloth(cr, end, c, 3);
  draw::Clipped(cr, clothes::Outline(end), [&](cairo_t* in) {
    draw::SetColor(in, stripe);
    // The bars are far wider than the cloth and rely on the clip for their ends. Each is 10 tall,
    // with a gap of 8 between them.
    cairo_rectangle(in, 0, l.waistY - 58, 600, 10);
    cairo_rectangle(in, 0, l.waistY - 40, 600, 10);
    cairo_fill(in);
  });
  for (int i = 0; i < 5; ++i) {
    const double x = kCenterX - 58 + i * 10;
    // Fringe threads start at the hem and run below it, so they are drawn outside the clip.
    Fold(cr, {Pt{x, l.waistY - 12}, Pt{x - 1, l.waistY + 4}}, c, 3.5, 1.0);
  }
  const double h = l.neckHalfW + 26;
  // Only the left half is listed, from top centre to bottom centre, and Symmetric mirrors it. The
  // wrap reaches below shoulderY, which hides the top of the hanging end.
  const std::vector<Pt> wrap = draw::Symmetric(
      {Pt{kCenterX, l.chinY + 14}, Pt{kCenterX - h + 10, l.chinY + 6}, Pt{kCenterX - h - 6, l.shoulderY - 6},
       Pt{kCenterX - h + 4, l.shoulderY + 18}, Pt{kCenterX, l.shoulderY + 30}},
      kCenterX);
  Cloth(cr, wrap, c, 3.2);
  Fold(cr, {Pt{kCenterX - h + 8, l.shoulderY - 4}, Pt{kCenterX, l.shoulderY + 8}, Pt{kCenterX + h - 8, l.shoulderY - 4}},
       c, 2.5, 0.6);
}

void NeckRibbon(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double y = l.chinY + 26, h = l.neckHalfW + 2;
  Cloth(cr, {Pt{kCenterX - h, y - 5, true}, Pt{kCenterX + h, y - 5, true}, Pt{kCenterX + h, y + 5, true},
             Pt{kCenterX - h, y + 5, true}},
        c, 2.5);
  // Drawn after the band so that the bow covers its middle.
  Bow(cr, kCenterX, y + 4, 52, c, true);
}

}  // namespace

// Shared names use the same draw functions except for the pendant, which is a star in the first
// list and a heart in the second. Pearls appear only in the second.
void Necks(clothes::CategoryBuilder& b) {
  if (b.Male()) {
    b.Family("tie", {kRed, kNavy, kForest}, Tie);
    b.Family("bowtie", {kRed, kBlack, kSky}, BowTie);
    b.Family("scarf", {kRed, kNavy, kMint}, Scarf);
    // The lambda fixes Pendant's extra star argument, so that it fits the three-argument form the
    // other pieces use.
    b.Family("pendant", {kSilver, kGold, kBlack},
             [](cairo_t* cr, const Landmarks& l, const Color& c) { Pendant(cr, l, c, true); });
    b.Family("choker", {kBlack, kNavy, kRed}, Choker);
    b.Family("ribbon", {kRed, kNavy, kLemon}, NeckRibbon);
    b.Family("kerchief", {kRed, kNavy, kForest}, Neckerchief);
    b.Family("lei", {kRed, kLemon, kSky}, Lei);
    return;
  }
  b.Family("choker", {kBlack, kRose, kLilac}, Choker);
  b.Family("pearls", {kWhite, kRose, kGold}, Pearls);
  b.Family("pendant", {kGold, kSilver, kRose},
           [](cairo_t* cr, const Landmarks& l, const Color& c) { Pendant(cr, l, c, false); });
  b.Family("ribbon", {kRed, kSky, kLemon}, NeckRibbon);
  b.Family("scarf", {kRose, kCream, kSky}, Scarf);
  // Cuts both wear.
  b.Family("tie", {kRed, kNavy, kRose}, Tie);
  b.Family("bowtie", {kRed, kBlack, kRose}, BowTie);
  b.Family("kerchief", {kRed, kSky, kRose}, Neckerchief);
  b.Family("lei", {kRose, kLemon, kLilac}, Lei);
}

}  // namespace contentgen::dressup::accessories
