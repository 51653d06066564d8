/*
 * Draws whole garments from cut descriptions: a dress, an inner, a bottom or a top is assembled
 * from the same sleeves, necklines, collars, prints and buttons. Each Sewn function works from
 * back to front, since later paint covers earlier paint: sleeves or legs first, then the body and
 * its print, then the trimmings. BodiceFor turns a neckline into numbers, and the neckDepth it
 * sets is read again to place collars and buttons. PrintOn has to follow the Cloth call for the
 * same shape. No state is kept between calls.
 */
#include "tools/contentgen/dressup/clothes/Sewn.h"

#include <cmath>

#include "tools/contentgen/dressup/clothes/Limbs.h"

namespace contentgen::dressup::clothes {

namespace {

// Shared by collars, lace hems and the dress buttons, so these stay the same off-white in every
// colour of a garment.
const Color kLace = draw::Hex("#FFFDF8");

// Room at the shoulder of a top for the puffed sleeves of what is worn beneath.
constexpr double kTopCapLift = 20;
// Twice the ease of 5 that SewnInner gives its sleeves, which leaves a top's sleeve 5 units of
// cover on each side over an inner.
constexpr double kTopSleeveEase = 10;

// Sets the hem, the ease and the fields its neckline needs; the others keep the defaults of
// BodiceCut. neckDepth counts from 18 above the shoulder line, so a Vee of 76 ends 58 below it.
BodiceCut BodiceFor(const Landmarks& l, Neckline neck, double hemY, double ease) {
  BodiceCut b;
  b.hemY = hemY;
  b.ease = ease;
  switch (neck) {
    case Neckline::Round:
      b.neckHalf = l.neckHalfW + 2;
      b.neckDepth = 14;
      break;
    case Neckline::Vee:
      b.neckHalf = l.neckHalfW + 4;
      b.neckDepth = 76;
      b.vNeck = true;
      break;
    case Neckline::Square:
      b.neckHalf = l.neckHalfW + 16;
      b.neckDepth = 40;
      break;
    case Neckline::Straps:
    case Neckline::Halter:
      // Straps and halter share this case and set strapHalf in place of neckHalf. The halter's
      // band round the neck is a separate piece, which the callers add through HalterBand.
      b.strapHalf = neck == Neckline::Halter ? 11 : 7;
      b.neckDepth = 50;
      break;
    case Neckline::Boat:
      b.neckHalf = l.neckHalfW + 30;
      b.neckDepth = 8;
      break;
  }
  return b;
}

// The ease sets how far the sleeve stands off the arm, and cap is passed on as extra height at the
// shoulder, which only SewnTop uses. Callers draw the body afterwards so that it covers the
// sleeve's inner end.
void Sleeves(cairo_t* cr, const Landmarks& l, SleeveCut sleeves, const Color& c, double ease, double cap) {
  if (sleeves == SleeveCut::None) return;
  BothSides(cr, [&](cairo_t* ctx) {
    switch (sleeves) {
      case SleeveCut::Puff:
        Cloth(ctx, Sleeve(l, 0, 0.24, ease, 2, 16, cap), c);
        // The band runs from 0.22 to 0.27 and so overlaps the sleeve's end at 0.24. Its ease is 2
        // less than the sleeve's, which makes the puff look gathered into it.
        Cloth(ctx, ArmBand(l, 0.22, 0.27, ease - 2), Tone(c, 0.5), 2.5);
        break;
      case SleeveCut::Short:
        Cloth(ctx, Sleeve(l, 0, 0.3, ease, 5, 0, cap), c);
        break;
      case SleeveCut::Elbow:
        Cloth(ctx, Sleeve(l, 0, 0.56, ease, 6, 0, cap), c);
        break;
      case SleeveCut::Long:
        Cloth(ctx, Sleeve(l, 0, 0.95, ease, 3, 0, cap), c);
        // Unlike the puff's band, this cuff is 2 units wider than the sleeve's ease on each side,
        // and it covers the end at 0.95.
        Cloth(ctx, ArmBand(l, 0.9, 0.99, ease + 2), Tone(c, -0.1), 3);
        break;
      case SleeveCut::Flutter:
        Cloth(ctx, Sleeve(l, 0, 0.24, ease, 18, 4, cap), c);
        break;
      case SleeveCut::Bell:
        Cloth(ctx, Sleeve(l, 0, 0.92, ease, 26, 0, cap), c);
        break;
      case SleeveCut::None:
        break;
    }
  });
}

// A stripe down the outside of the sleeves (sportswear).
void SleeveStripes(cairo_t* cr, const Landmarks& l, SleeveCut sleeves) {
  // Stops the stripe before the trim: 0.88 lies just short of the long cuff, which begins at 0.9,
  // and 0.52 just short of the elbow sleeve's end at 0.56. Other sleeves share 0.26.
  const double end = sleeves == SleeveCut::Long ? 0.88 : sleeves == SleeveCut::Elbow ? 0.52 : 0.26;
  BothSides(cr, [&](cairo_t* ctx) {
    std::vector<Pt> line;
    // Gives five points; for a long sleeve they are 0.04, 0.25, 0.46, 0.67 and 0.88. The tiny
    // tolerance keeps the last one when the repeated additions overshoot `end` by a rounding
    // error.
    for (double t = 0.04; t <= end + 1e-9; t += (end - 0.04) / 4) {
      const ArmFrame f = ArmAt(l, t);
      line.push_back(Pt{f.x + f.nx * (f.half + 4), f.y + f.ny * (f.half + 4)});
    }
    Fold(ctx, line, draw::kWhite, 6, 0.9);
  });
}

// Must run after the body is painted. PeterPan and Ruffle move with neckDepth, while Sailor and
// Shirt have fixed depths and ignore it, so a different neckline under those two does not shift
// the collar.
void CollarOn(cairo_t* cr, const Landmarks& l, Collar collar, const Color& c, double neckDepth) {
  const double n = l.neckHalfW, top = l.shoulderY - 18;
  switch (collar) {
    case Collar::None:
      return;
    case Collar::PeterPan:
      BothSides(cr, [&](cairo_t* ctx) {
        Cloth(ctx,
              {Pt{kCenterX, top + neckDepth, true}, Pt{kCenterX - n - 4, top - 2}, Pt{kCenterX - n - 24, top + 16},
               Pt{kCenterX - 32, top + neckDepth + 26}, Pt{kCenterX - 4, top + neckDepth + 14}},
              kLace, 3);
      });
      return;
    case Collar::Sailor: {
      const Color band = draw::Hex("#FBF8F5");
      BothSides(cr, [&](cairo_t* ctx) {
        Cloth(ctx,
              {Pt{kCenterX, top + 86, true}, Pt{kCenterX - n - 4, top - 2, true}, Pt{l.shoulderX + 34, top + 6},
               Pt{l.shoulderX + 30, top + 44, true}, Pt{kCenterX - 24, top + 56}},
              band, 3);
        Fold(ctx, {Pt{kCenterX - n - 2, top + 12}, Pt{l.shoulderX + 40, top + 18}, Pt{l.shoulderX + 38, top + 36}},
             c, 3, 0.8);
      });
      Bow(cr, kCenterX, top + 84, 40, draw::Hex("#EE7F8A"));
      return;
    }
    case Collar::Shirt:
      BothSides(cr, [&](cairo_t* ctx) {
        Cloth(ctx,
              {Pt{kCenterX - 2, top + 10, true}, Pt{kCenterX - n - 6, top - 4, true}, Pt{kCenterX - n - 18, top + 8},
               Pt{kCenterX - 22, top + 40, true}},
              kLace, 3);
      });
      return;
    case Collar::Ruffle:
      // One row spans both sides of the neck, so it needs no BothSides. A round neckline of depth
      // 14 puts it 14 * 0.4 + 4 = 9.6 units below the top.
      Scallops(cr, kCenterX - n - 22, kCenterX + n + 22, top + neckDepth * 0.4 + 4, 7, kLace);
      return;
  }
}

void Buttons(cairo_t* cr, const Landmarks& l, int count, double fromY, double toY, const Color& c) {
  for (int i = 0; i < count; ++i) {
    // Both ends are included: three buttons from 100 to 160 land at 100, 130 and 160. A single
    // button takes fromY, which also avoids dividing by count - 1 = 0.
    const double y = count == 1 ? fromY : fromY + (toY - fromY) * i / (count - 1);
    Button(cr, kCenterX, y, 6, c);
  }
  (void)l;
}

// The halter band round the neck.
void HalterBand(cairo_t* cr, const Landmarks& l, const Color& c) {
  Cloth(cr, {Pt{kCenterX - l.neckHalfW - 4, l.shoulderY - 34, true}, Pt{kCenterX + l.neckHalfW + 4, l.shoulderY - 34, true},
             Pt{kCenterX + l.neckHalfW + 6, l.shoulderY - 20, true}, Pt{kCenterX - l.neckHalfW - 6, l.shoulderY - 20, true}},
        Tone(c, -0.1), 3);
}

}  // namespace

// A skirt, lace peeking below its hem when asked, then its flounces from the bottom one up,
// each overlapping the one below.
void TieredSkirt(cairo_t* cr, const Landmarks& l, const Color& c, const SkirtCut& s, int tiers, bool laceHem,
                 Print print) {
  // The lace goes down first so that the skirt covers its upper part. Its width comes from the
  // same hip width plus flare as the hem, with 6 units more on each side.
  if (laceHem) {
    const double hemHalf = TorsoHalf(l, l.hipY, s.ease) + s.flare;
    Scallops(cr, Lx(hemHalf) - 6, kCenterX + hemHalf + 6, s.hemY + 8, 9, kLace);
  }
  const auto skirt = Skirt(l, s);
  Cloth(cr, skirt, c);
  PrintOn(cr, skirt, print, c);
  // The flounces all start at the waist and differ in length, so the longer ones must be painted
  // first. With top 600, hem 900, flare 60 and three tiers, tier 2 ends at 800 with flare 44, then
  // tier 1 at 700 with flare 24. One tier or fewer skips the loop.
  for (int tier = tiers - 1; tier >= 1; --tier) {
    SkirtCut t = s;
    t.hemY = s.topY + (s.hemY - s.topY) * tier / tiers;
    t.flare = s.flare * tier / tiers + 4;
    // A flounce gets a wave of at least 5 even when the skirt itself hangs straight, so that the
    // tiers' edges show.
    t.wave = std::max(5.0, s.wave);
    t.pleats = 0;
    const auto flounce = Skirt(l, t);
    Cloth(cr, flounce, Tone(c, 0.08 * tier));
    PrintOn(cr, flounce, print, c);
  }
}

// The patterns sit on a fixed grid of the drawing and not on the shape, so a bodice and a skirt
// printed one after the other line up across their seam. The clip cuts the grid to the shape.
void PrintOn(cairo_t* cr, const std::vector<Pt>& shape, Print print, const Color& c) {
  if (print == Print::None) return;
  draw::Clipped(cr, Outline(shape), [&](cairo_t* in) {
    const Color light = draw::WithAlpha(draw::kWhite, 0.6);
    const Color dark = draw::WithAlpha(Tone(c, -0.3), 0.45);
    switch (print) {
      case Print::Dots:
        for (double y = 420; y < 1200; y += 38) {
          // Shifts every other row by half a step. At y = 420, 420 / 38 is 11, which is odd, so
          // the row starts at 79; at 458 the quotient is 12 and it starts at 60. This alternates
          // because the divisor equals the row step; change one and the other must follow.
          for (double x = 60 + (static_cast<int>(y) / 38 % 2) * 19; x < 560; x += 38) {
            draw::EllipsePath(in, x, y, 5.5, 5.5);
          }
        }
        draw::SetColor(in, light);
        cairo_fill(in);
        break;
      case Print::Stripes:
        for (double y = 430; y < 1200; y += 30) cairo_rectangle(in, 0, y, 600, 11);
        draw::SetColor(in, light);
        cairo_fill(in);
        break;
      case Print::Checks:
        for (double y = 420; y < 1200; y += 36) cairo_rectangle(in, 0, y, 600, 16);
        draw::SetColor(in, dark);
        cairo_fill(in);
        // The columns are filled separately from the rows, so the translucent colour lands twice
        // where they cross and makes the darker squares. A single fill of both would lose them.
        for (double x = 0; x < 600; x += 36) cairo_rectangle(in, x, 400, 16, 800);
        draw::SetColor(in, dark);
        cairo_fill(in);
        break;
      case Print::Hearts:
        for (double y = 440; y < 1200; y += 52) {
          for (double x = 80 + (static_cast<int>(y) / 52 % 2) * 26; x < 540; x += 52) {
            draw::FillPath(in, [&](cairo_t* k) { draw::HeartPath(k, x, y, 15); }, light);
          }
        }
        break;
      case Print::Stars:
        for (double y = 440; y < 1200; y += 56) {
          for (double x = 80 + (static_cast<int>(y) / 56 % 2) * 28; x < 540; x += 56) {
            draw::FillPath(in, [&](cairo_t* k) { draw::SparklePath(k, x, y, 16); }, light);
          }
        }
        break;
      case Print::None:
        break;
    }
  });
  // The print runs up to the edge and covers the inner half of the outline, so the outline is
  // drawn again on top.
  draw::StrokePath(cr, Outline(shape), draw::OutlineOf(c), 3.5);
}

void SewnDress(cairo_t* cr, const Landmarks& l, const Color& c, const DressCut& cut) {
  // The seam where skirt or trousers meet the bodice; a positive waistLift raises it above the
  // waist. Belt, sash and buttons are placed from it too.
  const double seamY = l.waistY - cut.waistLift;
  Sleeves(cr, l, cut.sleeves, c, 6, 0);
  if (cut.sideStripes && cut.sleeves != SleeveCut::None) SleeveStripes(cr, l, cut.sleeves);

  std::vector<Pt> lower;
  if (cut.trousers) {
    TrouserCut t;
    // The lower part starts 6 above the seam and the bodice ends 8 below it. The overlap of 14
    // leaves no gap, and the bodice, painted later, lies on top.
    t.topY = seamY - 6;
    t.hemY = cut.hemY;
    t.ease = 10;
    t.hemFlare = cut.flare;
    lower = Trousers(l, t);
    Cloth(cr, lower, c);
    PrintOn(cr, lower, cut.print, c);
    BothSides(cr, [&](cairo_t* ctx) {
      const double cx = TrouserHemCenter(l, t), h = TrouserHemHalf(l, t);
      if (cut.sideStripes) {
        // The 10 repeats t.ease, so the stripe starts from the same hip edge as the trousers; the
        // two values belong together.
        Fold(ctx, {Pt{Lx(TrouserHipHalf(l, 10)) + 6, l.hipY}, Pt{cx - h + 5, t.hemY - 4}}, draw::kWhite, 6, 0.9);
      }
      Fold(ctx, {Pt{cx - h + 2, t.hemY - 14}, Pt{cx + h - 2, t.hemY - 12}}, c, 2.5, 0.6);
    });
  } else {
    SkirtCut s;
    s.topY = seamY - 6;
    s.hemY = cut.hemY;
    s.flare = cut.flare;
    s.pleats = cut.pleats;
    s.wave = cut.wave;
    TieredSkirt(cr, l, c, s, cut.tiers, cut.laceHem, cut.print);
    // Plain skirts alone get these four soft folds, since pleats or tiers already break up the
    // surface. Each fold stays at a fixed share of the half-width, 35 or 75 percent, so it fans
    // out as the skirt widens.
    if (cut.pleats == 0 && cut.tiers == 1) {
      const double top = TorsoHalf(l, s.topY + 20, s.ease), hem = TorsoHalf(l, l.hipY, s.ease) + s.flare;
      for (int side : {-1, 1}) {
        for (double k : {0.35, 0.75}) {
          Fold(cr, {Pt{kCenterX + side * top * k, s.topY + 24}, Pt{kCenterX + side * hem * k * 0.95, s.hemY - 8}}, c);
        }
      }
    }
  }

  BodiceCut b = BodiceFor(l, cut.neck, seamY + 8, 5);
  const auto bodice = Bodice(l, b);
  Cloth(cr, bodice, c);
  PrintOn(cr, bodice, cut.print, c);
  if (cut.neck == Neckline::Halter) HalterBand(cr, l, c);
  CollarOn(cr, l, cut.collar, c, b.neckDepth);
  if (cut.buttons > 0) {
    const double from = l.shoulderY - 18 + b.neckDepth + 24;
    // The lower limit is never above the first button. With a deep neckline and a high seam the
    // range shrinks to nothing and the buttons fall on one spot instead of climbing into the
    // neckline.
    Buttons(cr, l, cut.buttons, from, std::max(from, seamY - 20), kLace);
  }
  if (cut.belt) {
    // An ease of 9 against the bodice's 5 makes the belt stand out 4 units on each side.
    const double h = TorsoHalf(l, seamY, 9);
    Cloth(cr, {Pt{Lx(h), seamY - 8, true}, Pt{kCenterX + h, seamY - 8, true}, Pt{kCenterX + h, seamY + 8, true},
               Pt{Lx(h), seamY + 8, true}},
          Tone(c, -0.35), 3);
    draw::Flat(cr, [&](cairo_t* ctx) { draw::RoundRectPath(ctx, kCenterX - 12, seamY - 10, 24, 20, 4); },
               draw::Hex("#F4CF6B"), 2.5);
  }
  // Independent of the belt. With both set, the sash is painted later and covers the belt's full
  // height.
  if (cut.sash) {
    const Color sash = Tone(c, 0.45);
    const double h = TorsoHalf(l, seamY, 8);
    Cloth(cr, {Pt{Lx(h), seamY - 12, true}, Pt{kCenterX + h, seamY - 12, true}, Pt{kCenterX + h, seamY + 10, true},
               Pt{Lx(h), seamY + 10, true}},
          sash, 3);
    Bow(cr, kCenterX, seamY - 1, 60, sash);
  }
}

void SewnInner(cairo_t* cr, const Landmarks& l, const Color& c, const TopCut& cut) {
  Sleeves(cr, l, cut.sleeves, c, 5, 0);
  // A cropped cut ignores its own hemY and ends 60 below the chest line.
  BodiceCut b = BodiceFor(l, cut.neck, cut.cropped ? l.chestY + 60 : cut.hemY, 6);
  b.hemEase = cut.hemEase;
  const auto body = Bodice(l, b);
  Cloth(cr, body, c);
  PrintOn(cr, body, cut.print, c);
  if (cut.neck == Neckline::Halter) HalterBand(cr, l, c);
  if (cut.pocket) {
    Cloth(cr, {Pt{kCenterX + 22, l.chestY - 4, true}, Pt{kCenterX + 58, l.chestY - 4, true},
               Pt{kCenterX + 56, l.chestY + 30, true}, Pt{kCenterX + 24, l.chestY + 30, true}},
          Tone(c, -0.06), 2.6);
  }
  if (cut.buttons > 0) {
    const double from = l.shoulderY - 18 + b.neckDepth + 18;
    // Buttons here keep a pitch of 30 whatever the length of the body. Three on a Vee sit at 76,
    // 106 and 136 below the shoulder line, because -18 + 76 + 18 = 76.
    Buttons(cr, l, cut.buttons, from, from + 30.0 * (cut.buttons - 1), Tone(c, -0.3));
  }
  CollarOn(cr, l, cut.collar, c, b.neckDepth);
}

void SewnBottom(cairo_t* cr, const Landmarks& l, const Color& c, const BottomCut& cut) {
  // A topY of zero or less stands for the natural waist.
  const double topY = cut.topY > 0 ? cut.topY : l.waistY;
  std::vector<Pt> shape;
  if (cut.trousers) {
    TrouserCut t;
    t.topY = topY;
    t.hemY = cut.hemY;
    t.ease = cut.ease;
    t.hemFlare = cut.flare;
    shape = Trousers(l, t);
    Cloth(cr, shape, c);
    PrintOn(cr, shape, cut.print, c);
    BothSides(cr, [&](cairo_t* ctx) {
      const double cx = TrouserHemCenter(l, t), h = TrouserHemHalf(l, t);
      if (cut.cuffs) {
        Cloth(ctx, {Pt{cx - h - 2, t.hemY - 24, true}, Pt{cx + h + 2, t.hemY - 22, true},
                    Pt{cx + h + 2, t.hemY + 3, true}, Pt{cx - h - 2, t.hemY + 3, true}},
              Tone(c, 0.18), 3);
      }
      if (cut.sideStripes) {
        Fold(ctx, {Pt{Lx(TrouserHipHalf(l, cut.ease)) + 6, l.hipY}, Pt{cx - h + 5, t.hemY - 6}}, draw::kWhite, 6, 0.9);
      }
      if (cut.pockets) {
        // On long legs the pocket hangs 70 below the crotch; on short ones it moves up, so that
        // its lower edge, at y + 14, keeps at least 46 units above the hem. px is the outer edge
        // of the leg at that height.
        const double y = std::min(t.hemY - 60, l.crotchY + 70), px = LegCenter(l, y) - LegHalf(l, y, cut.ease);
        Cloth(ctx, {Pt{px + 4, y - 30, true}, Pt{px + 36, y - 30, true}, Pt{px + 36, y + 14, true},
                    Pt{px + 6, y + 14, true}},
              Tone(c, 0.1), 2.5);
      }
    });
    Fold(cr, {Pt{kCenterX, topY + 16}, Pt{kCenterX + 2, std::min(l.crotchY - 14, t.hemY - 40)}}, c, 2.5, 0.6);
  } else {
    SkirtCut s;
    s.topY = topY;
    s.hemY = cut.hemY;
    s.flare = cut.flare;
    s.pleats = cut.pleats;
    s.wave = cut.wave;
    s.ease = cut.ease;
    TieredSkirt(cr, l, c, s, cut.tiers, cut.laceHem, cut.print);
    if (cut.pleats > 0) {
      const double hem = TorsoHalf(l, l.hipY, s.ease) + s.flare, top = TorsoHalf(l, s.topY, s.ease);
      for (int i = 1; i < cut.pleats * 2; i += 2) {
        // Places one line in the middle of each pleat. Four pleats give i = 1, 3, 5, 7 and f =
        // -0.75, -0.25, 0.25, 0.75. The cast is needed because integer division would drop the
        // fraction.
        const double f = -1 + static_cast<double>(i) / cut.pleats;
        Fold(cr, {Pt{kCenterX + f * top, s.topY + 14}, Pt{kCenterX + f * hem, s.hemY - 6}}, c, 2.5, 0.7);
      }
    }
    if (cut.buttons > 0) Buttons(cr, l, cut.buttons, topY + 30, s.hemY - 30, Tone(c, -0.3));
  }
  // Waistband, and a belt with a buckle over it.
  const double h = WaistbandHalf(l, topY, cut.ease) + 1;
  // A belt is this same band in another tone with a buckle added. The band is drawn after the
  // garment, so it covers the upper edge and the tops of the folds.
  const Color band = cut.belt ? Tone(c, -0.4) : c;
  Cloth(cr, {Pt{Lx(h), topY - 4, true}, Pt{kCenterX + h, topY - 4, true}, Pt{kCenterX + h + 1, topY + 12, true},
             Pt{Lx(h + 1), topY + 12, true}},
        band, 3);
  if (cut.belt) {
    draw::Flat(cr, [&](cairo_t* ctx) { draw::RoundRectPath(ctx, kCenterX - 12, topY - 6, 24, 20, 4); },
               draw::Hex("#F4CF6B"), 2.5);
  }
}

void SewnTop(cairo_t* cr, const Landmarks& l, const Color& c, const TopCut& cut, bool male) {
  const double cap = male ? 0 : kTopCapLift;
  Sleeves(cr, l, cut.sleeves, c, kTopSleeveEase, cap);
  // The extra cap carries a puff of 15 and the remaining 5 of the 20 units of lift. It is painted
  // over the sleeve just drawn, so it has to come after it.
  if (!male && (cut.sleeves == SleeveCut::Long || cut.sleeves == SleeveCut::Elbow)) {
    // A gathered shoulder that covers the puffed sleeves of blouses worn beneath.
    BothSides(cr, [&](cairo_t* ctx) { Cloth(ctx, Sleeve(l, 0, 0.27, kTopSleeveEase, 2, 15, kTopCapLift - 15), c); });
  }
  const double hemY = cut.cropped ? l.chestY + 56 : cut.hemY;
  BodiceCut b = BodiceFor(l, cut.neck, hemY, 10);
  b.hemEase = cut.hemEase;
  // An open front uses the left part of the body outline as a panel and lets BothSides supply the
  // other. Buttons are drawn only for a closed front, and an open one gets a pocket on each side.
  if (cut.open > 0) {
    b.neckHalf = l.neckHalfW + 10;
    const auto all = Bodice(l, b);
    std::vector<Pt> panel;
    for (size_t i = 0; i < all.size(); ++i) {
      panel.push_back(all[i]);
      // Stops at the first point after the start that lies on the centre line. The comparison is
      // exact, so Bodice must give that point kCenterX itself; a computed value slightly off would
      // let the panel run on round the other side.
      if (i > 0 && all[i].x == kCenterX) break;
    }
    panel.front() = Pt{kCenterX - l.neckHalfW - 8, panel.front().y, true};
    // Pulls the panel's end back from the centre line. The mirrored panel does the same, so an
    // `open` of 12 leaves a gap of 24.
    panel.back() = Pt{kCenterX - cut.open, panel.back().y, true};
    BothSides(cr, [&](cairo_t* ctx) {
      Cloth(ctx, panel, c);
      PrintOn(ctx, panel, cut.print, c);
      if (cut.pocket) {
        Cloth(ctx, {Pt{kCenterX - cut.open - 64, hemY - 70, true}, Pt{kCenterX - cut.open - 18, hemY - 70, true},
                    Pt{kCenterX - cut.open - 20, hemY - 30, true}, Pt{kCenterX - cut.open - 62, hemY - 30, true}},
              Tone(c, -0.06), 2.6);
      }
    });
  } else {
    const auto body = Bodice(l, b);
    Cloth(cr, body, c);
    PrintOn(cr, body, cut.print, c);
    if (cut.pocket) {
      Cloth(cr, {Pt{kCenterX + 22, l.chestY - 4, true}, Pt{kCenterX + 60, l.chestY - 4, true},
                 Pt{kCenterX + 58, l.chestY + 34, true}, Pt{kCenterX + 24, l.chestY + 34, true}},
            Tone(c, -0.06), 2.6);
    }
    if (cut.buttons > 0) {
      const double from = l.shoulderY - 18 + b.neckDepth + 24;
      Buttons(cr, l, cut.buttons, from, std::max(from, hemY - 30), Tone(c, -0.3));
    }
  }
  // Drawn last for open and closed fronts alike, so the collar lies over the panels and their
  // print.
  CollarOn(cr, l, cut.collar, c, b.neckDepth);
}

}  // namespace contentgen::dressup::clothes
