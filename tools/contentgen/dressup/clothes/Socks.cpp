// Socks: the left sock of a pair (the game mirrors it for the right leg), from frilled ankle
// socks up to thigh-highs. Shoes are drawn over them, so the foot part only has to be plain.

#include "tools/contentgen/dressup/clothes/Limbs.h"
#include "tools/contentgen/dressup/clothes/Swatches.h"

namespace contentgen::dressup::clothes {

namespace {

using namespace swatch;

// Less than the 5 to 9 that the shoes pass to FootShape and LegCover, which is what lets a shoe's
// outline close round the sock's. Raise it and socks start to show beside the low shoes first.
constexpr double kEase = 3;

// The sock and its ribbed top band.
void SockBody(cairo_t* cr, const Landmarks& l, double topY, const Color& c, const Color& band) {
  // The tube goes down first so that the slightly wider band, 4.5 against 3, covers its top edge.
  Cloth(cr, LegCover(l, topY, kEase), c, 3);
  Cloth(cr, LegBand(l, topY, topY + 16, kEase + 1.5), band, 3);
  // The half width is taken at the middle of the 16-high band, so the three ribs sit at the centre
  // and halfway to either side however wide the leg is there. They stop 3 short of the band's top
  // and bottom lines.
  const double cx = LegCenter(l, topY + 8), h = LegHalf(l, topY + 8, kEase);
  for (double dx : {-0.5, 0.0, 0.5}) {
    Fold(cr, {Pt{cx + dx * h, topY + 3}, Pt{cx + dx * h, topY + 13}}, band, 1.8, 0.5);
  }
}

void FrillAnkle(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double top = l.ankleY - 30;
  Cloth(cr, LegCover(l, top, kEase), c, 3);
  const double cx = LegCenter(l, top), h = LegHalf(l, top, kEase);
  // The frill comes before the band on purpose: the band reaches down to top + 6 and hides the
  // line at top + 4 from which the scallops hang.
  Scallops(cr, cx - h - 6, cx + h + 6, top + 4, 6, Tone(c, 0.55));
  Cloth(cr, LegBand(l, top - 4, top + 6, kEase + 2), Tone(c, 0.3), 2.5);
}

void KneeStripes(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double top = l.kneeY + 24;
  // A channel sum above 2.6 counts as pale. White #FBF8F5 sums to about 2.92 and gets red stripes;
  // navy #6472AC sums to about 1.51 and gets white ones.
  const Color stripe = c.r + c.g + c.b > 2.6 ? draw::Hex("#EE7F8A") : draw::Hex("#FBF8F5");
  SockBody(cr, l, top, c, c);
  // The rectangles run the full width and rely on the clip to follow the leg, so the clip must use
  // the same top and ease as SockBody. The first stripe starts 8 below the ribbed band.
  draw::Clipped(cr, Outline(LegCover(l, top, kEase)), [&](cairo_t* in) {
    draw::SetColor(in, stripe);
    cairo_rectangle(in, 0, top + 24, 600, 6);
    cairo_rectangle(in, 0, top + 36, 600, 6);
    cairo_fill(in);
  });
}

void ThighHigh(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double top = l.crotchY + 50;
  SockBody(cr, l, top, c, Tone(c, -0.08));
  // Centre minus half width is the sock's left edge, so the bow sits 10 inside it, at mid-height
  // of the band. It is drawn last to lie over the ribs.
  Bow(cr, LegCenter(l, top) - LegHalf(l, top, kEase) + 10, top + 8, 28, draw::Hex("#F79BB3"), true);
}

void Crew(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double top = l.ankleY - 70;
  SockBody(cr, l, top, c, c);
  const Color stripe = c.r + c.g + c.b > 2.6 ? draw::Hex("#9CC8F2") : draw::Hex("#FBF8F5");
  draw::Clipped(cr, Outline(LegCover(l, top, kEase)), [&](cairo_t* in) {
    draw::SetColor(in, stripe);
    cairo_rectangle(in, 0, top + 20, 600, 5);
    draw::SetColor(in, draw::Hex("#F4CF6B"));
    cairo_rectangle(in, 0, top + 29, 600, 5);
    cairo_fill(in);
  });
}

// Slouchy leg warmers from under the knee to the ankle, ribbed and bunched.
void LegWarmers(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double top = l.kneeY + 10, bottom = l.ankleY + 10;
  // LegBand rather than LegCover: the warmer is an open tube that ends 10 below the ankle and
  // draws no foot.
  Cloth(cr, LegBand(l, top, bottom, kEase + 4), c, 3);
  for (double y = top + 26; y < bottom - 10; y += 30) {
    // Measured with the warmer's own ease, not the plain kEase, so each sagging fold ends 2 inside
    // the edges.
    const double cx = LegCenter(l, y), h = LegHalf(l, y, kEase + 4);
    Fold(cr, {Pt{cx - h + 2, y}, Pt{cx, y + 6}, Pt{cx + h - 2, y}}, c, 2.4, 0.6);
  }
  Cloth(cr, LegBand(l, top - 4, top + 14, kEase + 5), Tone(c, -0.1), 2.6);
}

// A crew sock covered in dots.
void Dotty(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double top = l.ankleY - 60;
  SockBody(cr, l, top, c, Tone(c, -0.1));
  // The clip begins 16 lower than the sock, where the ribbed band ends, which keeps dots off the
  // band.
  draw::Clipped(cr, Outline(LegCover(l, top + 16, kEase)), [&](cairo_t* in) {
    draw::SetColor(in, draw::WithAlpha(draw::kWhite, 0.8));
    for (double y = top + 26; y < l.soleY; y += 16) {
      // Each row is 16 lower, so y / 16 in whole numbers goes up by one and its parity flips. Rows
      // at y = 700 and 716 give 43 and 44, so they start at x = 208 and 200, half a spacing apart.
      for (double x = 200 + (static_cast<int>(y) / 16 % 2) * 8; x < 320; x += 16) draw::EllipsePath(in, x, y, 3.2, 3.2);
    }
    cairo_fill(in);
  });
}

void Ankle(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double top = l.ankleY - 14;
  Cloth(cr, LegCover(l, top, kEase), c, 3);
  Cloth(cr, LegBand(l, top - 2, top + 10, kEase + 1.5), Tone(c, -0.12), 2.5);
}

void Argyle(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double top = l.kneeY + 30;
  SockBody(cr, l, top, c, Tone(c, -0.15));
  const Color diamond = Tone(c, 0.45);
  draw::Clipped(cr, Outline(LegCover(l, top, kEase)), [&](cairo_t* in) {
    draw::SetColor(in, diamond);
    // The centre is measured once, so the three diamonds zigzag 10 left and right of one vertical
    // line. Rows are 36 apart and a diamond is 32 high, leaving a gap of 4.
    const double cx = LegCenter(l, top + 60);
    for (int row = 0; row < 3; ++row) {
      const double y = top + 40 + row * 36;
      const double x = cx + (row % 2 ? 10 : -10);
      cairo_move_to(in, x, y - 16);
      cairo_line_to(in, x + 11, y);
      cairo_line_to(in, x, y + 16);
      cairo_line_to(in, x - 11, y);
      cairo_close_path(in);
    }
    cairo_fill(in);
  });
}

// Candy stripes all the way up, over the knee.
void OverKneeStripes(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double top = l.kneeY - 50;
  const Color white = draw::Hex("#FBF8F5");
  // The sock itself is white and the swatch colours only the band and stripes. A white swatch
  // would make the stripes vanish, and neither list in Socks offers one here.
  SockBody(cr, l, top, white, c);
  draw::Clipped(cr, Outline(LegCover(l, top, kEase)), [&](cairo_t* in) {
    draw::SetColor(in, c);
    // Stripes of 12 every 24 give equal colour and white. The loop runs past the sole and the clip
    // trims the excess.
    for (double y = top + 24; y < l.soleY + 10; y += 24) cairo_rectangle(in, 0, y, 600, 12);
    cairo_fill(in);
  });
  // The stripes have painted over the inner half of the outline, so it is stroked again, now in
  // the swatch's outline colour instead of white's.
  draw::StrokePath(cr, Outline(LegCover(l, top, kEase)), draw::OutlineOf(c), 3);
}

// Tube socks to just under the knee with two stripes at the top.
void Sport(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double top = l.kneeY + 18;
  const Color white = draw::Hex("#FBF8F5");
  // White for every swatch, band included; only the two stripes tell the colours apart.
  SockBody(cr, l, top, white, white);
  draw::Clipped(cr, Outline(LegCover(l, top, kEase)), [&](cairo_t* in) {
    draw::SetColor(in, c);
    cairo_rectangle(in, 0, top + 22, 600, 7);
    cairo_rectangle(in, 0, top + 35, 600, 7);
    cairo_fill(in);
  });
}

}  // namespace

// The boys' branch returns early, so the families after it are the girls' alone. Names found in
// both lists, such as knee or candy, share a drawing but not their colours.
void Socks(CategoryBuilder& b) {
  if (b.Male()) {
    b.Family("crew", {kWhite, kCharcoal, kSky}, Crew);
    b.Family("ankle", {kWhite, kRed, kForest}, Ankle);
    b.Family("argyle", {kNavy, kBrown, kForest}, Argyle);
    b.Family("sport", {kRed, kNavy, kMint}, Sport);
    b.Family("knee", {kWhite, kNavy, kRed}, KneeStripes);
    b.Family("candy", {kRed, kSky, kForest}, OverKneeStripes);
    b.Family("warmers", {kCharcoal, kRed, kSky}, LegWarmers);
    b.Family("dotty", {kNavy, kRed, kForest}, Dotty);
    return;
  }
  b.Family("frill", {kWhite, kRose, kSky}, FrillAnkle);
  b.Family("knee", {kWhite, kNavy, kRose}, KneeStripes);
  b.Family("thigh", {kBlack, kWhite, kLilac}, ThighHigh);
  b.Family("candy", {kRose, kSky, kMint}, OverKneeStripes);
  // Cuts both wear.
  b.Family("crew", {kWhite, kLilac, kMint}, Crew);
  b.Family("ankle", {kWhite, kRose, kLemon}, Ankle);
  b.Family("argyle", {kNavy, kRose, kLilac}, Argyle);
  b.Family("sport", {kRed, kSky, kRose}, Sport);
  b.Family("warmers", {kRose, kLilac, kCream}, LegWarmers);
  b.Family("dotty", {kRose, kSky, kBlack}, Dotty);
}

}  // namespace contentgen::dressup::clothes
