// Shoes: the left shoe of a pair (the game mirrors it for the right foot). Every shoe covers
// the skin's foot and any sock's foot completely, so socks only show above the shoe.

#include <algorithm>

#include "tools/contentgen/dressup/clothes/Limbs.h"
#include "tools/contentgen/dressup/clothes/Swatches.h"

namespace contentgen::dressup::clothes {

namespace {

using namespace swatch;

// A shoe body with a sole band along the bottom, outline drawn last over both.
void ShoeWithSole(cairo_t* cr, const Landmarks& l, const std::vector<Pt>& shape, const Color& c,
                  const Color& sole, double soleH) {
  const draw::PathFn path = Outline(shape);
  ClothPath(cr, path, c, 0);
  draw::Clipped(cr, path, [&](cairo_t* in) {
    draw::SetColor(in, sole);
    cairo_rectangle(in, 0, l.soleY - soleH, 600, 60);
    cairo_fill(in);
    draw::SetColor(in, draw::OutlineOf(sole));
    cairo_rectangle(in, 0, l.soleY - soleH, 600, 2.5);
    cairo_fill(in);
  });
  draw::StrokePath(cr, path, draw::OutlineOf(c), 3.2);
}

void Sneaker(cairo_t* cr, const Landmarks& l, const Color& c) {
  const Color white = draw::Hex("#FBF8F5");
  const bool pale = c.r + c.g + c.b > 2.6;
  ShoeWithSole(cr, l, FootShape(l, l.ankleY - 16, 7), c, white, 12);
  // Toe cap and laces across the instep.
  const double x = l.footX;
  draw::Flat(cr, [&](cairo_t* ctx) { draw::EllipsePath(ctx, x + 3, l.soleY - 20, 17, 8); },
             pale ? draw::Hex("#E8E4EE") : Tone(c, 0.35), 2.2);
  for (int i = 0; i < 3; ++i) {
    const double y = l.ankleY - 4 + i * 10;
    Fold(cr, {Pt{x - 9, y}, Pt{x + 12, y + 1}}, white, 3.2, 1.0);
  }
  // An accent stripe just above the sole.
  draw::Clipped(cr, Outline(FootShape(l, l.ankleY - 16, 7)), [&](cairo_t* in) {
    draw::SetColor(in, pale ? draw::Hex("#F7A1BA") : white);
    cairo_rectangle(in, 0, l.soleY - 17, 600, 4);
    cairo_fill(in);
  });
}

// A low shoe whose opening dips over the instep instead of running straight across.
std::vector<Pt> LowShoe(const Landmarks& l, double top) {
  std::vector<Pt> shape = FootShape(l, top, 5);
  shape.push_back(Pt{l.footX + 2, top + 7});
  return shape;
}

void MaryJane(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double top = l.soleY - 30;
  ShoeWithSole(cr, l, LowShoe(l, top), c, Tone(c, -0.3), 7);
  // The strap over the instep, buttoned on the outer side.
  const double x = l.footX;
  Cloth(cr,
        {Pt{x - 22, top - 6, true}, Pt{x + 24, top - 6, true}, Pt{x + 25, top + 8, true},
         Pt{x - 23, top + 8, true}},
        c, 2.5);
  Button(cr, x - 17, top + 1, 4, draw::Hex("#F4CF6B"));
  draw::FillPath(cr, [&](cairo_t* ctx) { draw::EllipsePath(ctx, x - 4, top + 8, 8, 3.5); },
                 draw::WithAlpha(draw::kWhite, 0.6));
}

void Loafer(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double top = l.soleY - 34;
  ShoeWithSole(cr, l, LowShoe(l, top), c, Tone(c, -0.35), 8);
  const double x = l.footX;
  // The penny strap across the vamp.
  Cloth(cr,
        {Pt{x - 20, top + 4, true}, Pt{x + 23, top + 4, true}, Pt{x + 22, top + 12, true},
         Pt{x - 19, top + 12, true}},
        Tone(c, -0.12), 2.2);
  draw::FillPath(cr, [&](cairo_t* ctx) { draw::RoundRectPath(ctx, x - 4, top + 6, 10, 4, 2); },
                 Tone(c, -0.45));
}

void Boot(cairo_t* cr, const Landmarks& l, const Color& c, double topY, bool laces) {
  const std::vector<Pt> shape = LegCover(l, topY, 7);
  ShoeWithSole(cr, l, shape, c, Tone(c, -0.35), 10);
  const double cx = LegCenter(l, topY);
  // The turned-down cuff at the top of the shaft.
  Cloth(cr, LegBand(l, topY - 2, topY + 18, 9), Tone(c, 0.18), 3);
  if (laces) {
    for (double y = topY + 30; y < l.soleY - 30; y += 14) {
      const double x = LegCenter(l, y);
      Fold(cr, {Pt{x - 8, y}, Pt{x + 8, y + 6}}, Tone(c, 0.7), 2.5, 1.0);
      Fold(cr, {Pt{x + 8, y}, Pt{x - 8, y + 6}}, Tone(c, 0.7), 2.5, 1.0);
    }
  } else {
    Fold(cr, {Pt{cx - 4, topY + 28}, Pt{LegCenter(l, l.ankleY) - 4, l.ankleY}}, c, 2.5, 0.5);
  }
}

void RainBoot(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double top = l.kneeY + 50;
  Boot(cr, l, c, top, false);
  // Glossy rubber: a long shine down the shaft.
  const double x = LegCenter(l, top + 60) - 8;
  draw::FillPath(cr, [&](cairo_t* ctx) { draw::EllipsePath(ctx, x, top + 70, 4, 30); },
                 draw::WithAlpha(draw::kWhite, 0.6));
}

void HighTop(cairo_t* cr, const Landmarks& l, const Color& c) {
  const Color white = draw::Hex("#FBF8F5");
  const double top = l.ankleY - 56;
  ShoeWithSole(cr, l, LegCover(l, top, 7), c, white, 12);
  const double x = l.footX;
  draw::Flat(cr, [&](cairo_t* ctx) { draw::EllipsePath(ctx, x + 3, l.soleY - 20, 17, 8); }, white, 2.2);
  // Laces up the shaft, and the ankle patch with a star.
  for (double y = top + 14; y < l.soleY - 30; y += 11) {
    const double cx = LegCenter(l, y) + 2;
    Fold(cr, {Pt{cx - 9, y}, Pt{cx + 9, y + 1}}, white, 3, 1.0);
  }
  const double py = top + 30, px = LegCenter(l, py) - LegHalf(l, py, 7) + 9;
  draw::Flat(cr, [&](cairo_t* ctx) { draw::EllipsePath(ctx, px, py, 9, 9); }, white, 2);
  draw::FillPath(cr, [&](cairo_t* ctx) { draw::StarPath(ctx, px, py, 6.5, 3); }, c);
  Cloth(cr, LegBand(l, top - 2, top + 10, 8), white, 2.6);
}

// Ballet flats: a shallow opening, a thin sole and a bow on the toe.
void Flat(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double top = l.soleY - 34;
  ShoeWithSole(cr, l, LowShoe(l, top), c, Tone(c, -0.25), 5);
  Bow(cr, l.footX + 4, top + 8, 22, Tone(c, 0.4), false);
}

// A platform Mary Jane: the strap shoe on a deep sole.
void Platform(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double top = l.soleY - 40;
  ShoeWithSole(cr, l, LowShoe(l, top), c, draw::Hex("#FBF8F5"), 18);
  const double x = l.footX;
  Cloth(cr, {Pt{x - 22, top - 4, true}, Pt{x + 24, top - 4, true}, Pt{x + 25, top + 8, true}, Pt{x - 23, top + 8, true}},
        Tone(c, -0.15), 2.5);
  draw::FillPath(cr, [&](cairo_t* ctx) { draw::HeartPath(ctx, x + 2, l.soleY - 30, 12); }, Tone(c, 0.55));
}

// A Chelsea boot: ankle height, an elastic side panel and a pull tab.
void Chelsea(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double top = l.ankleY - 44;
  ShoeWithSole(cr, l, LegCover(l, top, 7), c, Tone(c, -0.4), 9);
  const double py = top + 26, px = LegCenter(l, py) - LegHalf(l, py, 7) + 12;
  Cloth(cr, {Pt{px - 6, top + 6, true}, Pt{px + 10, top + 6, true}, Pt{px + 8, top + 50, true}, Pt{px - 2, top + 50, true}},
        Tone(c, -0.25), 2.4);
  Cloth(cr, {Pt{LegCenter(l, top) - 6, top - 12, true}, Pt{LegCenter(l, top) + 6, top - 12, true},
             Pt{LegCenter(l, top) + 6, top + 6, true}, Pt{LegCenter(l, top) - 6, top + 6, true}},
        Tone(c, -0.1), 2.2);
}

// A slip-on: no laces, a checked upper and a white sole.
void SlipOn(cairo_t* cr, const Landmarks& l, const Color& c) {
  const std::vector<Pt> shape = LowShoe(l, l.soleY - 36);
  ShoeWithSole(cr, l, shape, c, draw::Hex("#FBF8F5"), 11);
  draw::Clipped(cr, Outline(shape), [&](cairo_t* in) {
    draw::SetColor(in, draw::WithAlpha(draw::kWhite, 0.55));
    for (double x = 200; x < 320; x += 12) {
      for (double y = l.soleY - 40; y < l.soleY - 11; y += 12) {
        if ((static_cast<int>(x / 12) + static_cast<int>(y / 12)) % 2 == 0) cairo_rectangle(in, x, y, 6, 6);
      }
    }
    cairo_fill(in);
  });
  draw::StrokePath(cr, Outline(shape), draw::OutlineOf(c), 3.2);
}

// A fluffy winter boot: a soft shaft and a fleece cuff.
void Fluffy(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double top = l.ankleY - 80;
  ShoeWithSole(cr, l, LegCover(l, top, 9), c, Tone(c, -0.3), 10);
  const double cx = LegCenter(l, top), h = LegHalf(l, top, 9);
  // The cuff's inner edge stays clear of the other leg's.
  const double left = cx - h - 4, right = std::min(cx + h + 4, kCenterX - 6);
  draw::Shaded(cr, [&](cairo_t* ctx) { draw::RoundRectPath(ctx, left, top - 10, right - left, 26, 12); },
               draw::Shade{.fill = draw::Hex("#FFF8EE"), .shiftX = -2, .shiftY = -2, .lineWidth = 3, .highlight = false});
  Scallops(cr, left + 2, right - 2, top + 14, 5, draw::Hex("#FFF8EE"));
}

// A tall boot reaching to just below the knee, with a buckle.
void TallBoot(cairo_t* cr, const Landmarks& l, const Color& c, bool stitching) {
  // The western shaft stops lower: below the knee the legs are far enough apart for its width.
  const double top = l.kneeY + (stitching ? 80 : 24);
  Boot(cr, l, c, top, false);
  if (stitching) {
    // Western stitching: a curl on the shaft and a pointed toe cap.
    const double x = LegCenter(l, top + 60);
    Fold(cr, {Pt{x - 10, top + 40}, Pt{x + 6, top + 60}, Pt{x - 8, top + 84}, Pt{x + 8, top + 104}}, Tone(c, 0.6), 2.6, 1.0);
  } else {
    const double y = l.ankleY - 20, x = LegCenter(l, y);
    Cloth(cr, LegBand(l, y - 6, y + 6, 8), Tone(c, -0.25), 2.4);
    draw::Flat(cr, [&](cairo_t* ctx) { draw::RoundRectPath(ctx, x - 8, y - 8, 14, 16, 3); }, draw::Hex("#F4CF6B"), 2);
  }
}

// A laced low shoe: the oxford.
void Oxford(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double top = l.soleY - 38;
  ShoeWithSole(cr, l, LowShoe(l, top), c, Tone(c, -0.4), 8);
  const double x = l.footX;
  for (int i = 0; i < 3; ++i) Fold(cr, {Pt{x - 8, top + 6 + i * 7}, Pt{x + 10, top + 7 + i * 7}}, Tone(c, 0.6), 2.2, 1.0);
  Fold(cr, {Pt{x - 24, l.soleY - 18}, Pt{x + 6, l.soleY - 22}, Pt{x + 26, l.soleY - 18}}, c, 2.2, 0.6);
}

// A combat boot: tall laces, a chunky tread.
void Combat(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double top = l.ankleY - 96;
  ShoeWithSole(cr, l, LegCover(l, top, 8), c, draw::Hex("#57525F"), 16);
  for (double y = top + 12; y < l.soleY - 34; y += 12) {
    const double x = LegCenter(l, y) + 2;
    Fold(cr, {Pt{x - 9, y}, Pt{x + 9, y + 4}}, Tone(c, 0.6), 2.6, 1.0);
  }
  Cloth(cr, LegBand(l, top - 2, top + 12, 10), Tone(c, -0.2), 2.6);
}

// A running shoe: a thick two-tone sole, a heel tab and a swoosh.
void Runner(cairo_t* cr, const Landmarks& l, const Color& c) {
  const std::vector<Pt> shape = FootShape(l, l.ankleY - 10, 8);
  ShoeWithSole(cr, l, shape, c, draw::Hex("#FBF8F5"), 18);
  const double x = l.footX;
  Fold(cr, {Pt{x - 22, l.soleY - 24}, Pt{x, l.soleY - 32}, Pt{x + 22, l.soleY - 40}}, draw::kWhite, 5, 0.95);
  draw::Clipped(cr, Outline(shape), [&](cairo_t* in) {
    draw::SetColor(in, Tone(c, -0.2));
    cairo_rectangle(in, 0, l.soleY - 8, 600, 10);
    cairo_fill(in);
  });
  draw::StrokePath(cr, Outline(shape), draw::OutlineOf(c), 3.2);
}

}  // namespace

void Shoes(CategoryBuilder& b) {
  if (b.Male()) {
    b.Family("sneaker", {kWhite, kSky, kRed}, Sneaker);
    b.Family("loafer", {kBrown, kBlack, kNavy}, Loafer);
    b.Family("boot", {kBrown, kKhaki, kCharcoal},
             [](cairo_t* cr, const Landmarks& l, const Color& c) { Boot(cr, l, c, l.ankleY - 60, true); });
    b.Family("hightop", {kRed, kBlack, kMint}, HighTop);
    b.Family("rain", {kLemon, kNavy, kForest}, RainBoot);
    b.Family("chelsea", {kBrown, kBlack, kKhaki}, Chelsea);
    b.Family("combat", {kBlack, kBrown, kForest}, Combat);
    b.Family("oxford", {kBrown, kBlack, kWhite}, Oxford);
    b.Family("slipon", {kBlack, kNavy, kRed}, SlipOn);
    b.Family("winter", {kBrown, kCharcoal, kNavy}, Fluffy);
    b.Family("western", {kBrown, kKhaki, kBlack},
             [](cairo_t* cr, const Landmarks& l, const Color& c) { TallBoot(cr, l, c, true); });
    b.Family("runner", {kSky, kRed, kCharcoal}, Runner);
    return;
  }
  b.Family("maryjane", {kRed, kBlack, kRose}, MaryJane);
  b.Family("sneaker", {kWhite, kRose, kLilac}, Sneaker);
  b.Family("boot", {kBrown, kWhite, kLilac},
           [](cairo_t* cr, const Landmarks& l, const Color& c) { Boot(cr, l, c, l.ankleY - 70, true); });
  b.Family("rain", {kLemon, kRed, kSky}, RainBoot);
  // Cuts both wear.
  b.Family("loafer", {kBrown, kBlack, kRed}, Loafer);
  b.Family("hightop", {kRose, kBlack, kMint}, HighTop);
  b.Family("flat", {kRose, kBlack, kLilac}, Flat);
  b.Family("platform", {kLilac, kBlack, kRose}, Platform);
  b.Family("chelsea", {kBrown, kBlack, kRose}, Chelsea);
  b.Family("slipon", {kRose, kBlack, kMint}, SlipOn);
  b.Family("winter", {kCream, kBrown, kRose}, Fluffy);
  b.Family("tall", {kBrown, kBlack, kWhite},
           [](cairo_t* cr, const Landmarks& l, const Color& c) { TallBoot(cr, l, c, false); });
}

}  // namespace contentgen::dressup::clothes
