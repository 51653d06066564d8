// Bottoms: shorts, skirts and trousers, from the plain default up.

#include "tools/contentgen/dressup/clothes/Garments.h"
#include "tools/contentgen/dressup/clothes/Sewn.h"
#include "tools/contentgen/dressup/clothes/Swatches.h"

namespace contentgen::dressup::clothes {

namespace {

using namespace swatch;

const Color kLace = draw::Hex("#FFFDF8");

// Spans 16 units, from 4 above y to 12 below it, and is 1 wider on each side than the half width
// measured at y, so it caps the garment's raw top edge. Call it after the garment's Cloth.
// Trousers pass the same ease here as in their cut; with a smaller one the band would sit inside
// the cloth at the sides.
void Waistband(cairo_t* cr, const Landmarks& l, double y, const Color& c, double ease = 8) {
  const double h = WaistbandHalf(l, y, ease) + 1;
  Cloth(cr,
        {Pt{Lx(h), y - 4, true}, Pt{kCenterX + h, y - 4, true}, Pt{kCenterX + h + 1, y + 12, true},
         Pt{Lx(h + 1), y + 12, true}},
        c, 3);
}

void FrillShorts(cairo_t* cr, const Landmarks& l, const Color& c) {
  TrouserCut s;
  s.topY = l.waistY + 14;
  s.hemY = l.crotchY + 36;
  s.ease = 10;
  s.hemFlare = 8;
  // The lace goes down before the shorts, so the cloth painted next hides its upper half and only
  // the scallops below the hem show. Its ends reach 2 past the hem on each side.
  BothSides(cr, [&](cairo_t* ctx) {
    const double cx = TrouserHemCenter(l, s), h = TrouserHemHalf(l, s);
    Scallops(ctx, cx - h - 2, cx + h + 2, s.hemY + 2, 7, kLace);
  });
  Cloth(cr, Trousers(l, s), c);
  // Drawn outside BothSides, so this crease appears on one leg only.
  Fold(cr, {Pt{kCenterX - 40, s.hemY - 30}, Pt{kCenterX - 44, s.hemY - 4}}, c);
}

// The boy's starting shorts: straight legs to mid-thigh, cut on his narrow hips, with a deep
// elastic waistband, a drawstring, a fly seam and turned-up hems.
void GymShorts(cairo_t* cr, const Landmarks& l, const Color& c) {
  TrouserCut s;
  s.topY = l.waistY + 8;
  s.hemY = l.crotchY + 62;
  s.ease = 10;
  s.hemFlare = 5;
  Cloth(cr, Trousers(l, s), c);
  // One lighter tone serves the hems and the waistband, and the gathers take their colour from it
  // too.
  const Color band = Tone(c, 0.2);
  BothSides(cr, [&](cairo_t* ctx) {
    const double cx = TrouserHemCenter(l, s), h = TrouserHemHalf(l, s);
    // The turn-up is 18 deep, from 16 above the hem to 2 below, and 1 wider than the leg at each
    // side, so it hides the hem edge of the cloth beneath.
    Cloth(ctx,
          {Pt{cx - h - 1, s.hemY - 16, true}, Pt{cx + h + 1, s.hemY - 16, true},
           Pt{cx + h + 1, s.hemY + 2, true}, Pt{cx - h - 1, s.hemY + 2, true}},
          band, 3);
    // The side seam runs straight down from the hip.
    const double hipX = Lx(TrouserHipHalf(l, s.ease));
    // Stops 18 above the hem, which is 2 short of the turn-up. As the turn-up is already painted,
    // a longer seam would run across it.
    Fold(ctx, {Pt{hipX + 8, s.topY + 26}, Pt{cx - h + 7, s.hemY - 18}}, c, 2.2, 0.5);
  });
  // Elastic waistband, gathered.
  const double top = s.topY - 4, h = WaistbandHalf(l, s.topY, s.ease) + 1;
  // Drawn here and not through Waistband because this band is 20 deep where the shared one is 16.
  Cloth(cr, {Pt{Lx(h), top, true}, Pt{kCenterX + h, top, true}, Pt{kCenterX + h + 1, top + 20, true}, Pt{Lx(h + 1), top + 20, true}},
        band, 3);
  // Gathers every 12 units, starting 10 in from the left edge and stopping more than 4 short of
  // the right. With h = 60 they fall at -50, -38 and so on up to 46, nine in all; the next, 58,
  // fails the test against 56.
  for (double dx = -h + 10; dx < h - 4; dx += 12) Fold(cr, {Pt{kCenterX + dx, top + 4}, Pt{kCenterX + dx, top + 16}}, band, 1.8, 0.45);
  // The fly starts 2 below the band's lower edge and ends 8 above the crotch.
  Fold(cr, {Pt{kCenterX, top + 22}, Pt{kCenterX + 1, l.crotchY - 8}}, c, 2.5, 0.6);
  // The drawstring: two cords from the middle of the band, each with a tip.
  const Color cord = draw::Hex("#FBF8F5");
  // The sign of side mirrors each cord about the centre line: 5 out at the band, 9 at the bend, 7
  // at the end.
  for (int side : {-1, 1}) {
    auto path = [&](cairo_t* ctx) {
      draw::SmoothOpen(ctx, {Pt{kCenterX + side * 5, top + 12}, Pt{kCenterX + side * 9, top + 30}, Pt{kCenterX + side * 7, top + 44}});
    };
    // The same path is stroked twice, wide in the outline colour and then narrow in the cord
    // colour, which leaves a 1.5 rim on each side. In the other order the outline would bury the
    // cord.
    draw::StrokePath(cr, path, draw::OutlineOf(cord), 6.5);
    draw::StrokePath(cr, path, cord, 3.5);
    // The tip is centred 3 below the cord's last point, so it covers the cut end and has to come
    // after both strokes.
    draw::Flat(cr, [&](cairo_t* ctx) { draw::EllipsePath(ctx, kCenterX + side * 7, top + 47, 3.5, 5); }, Tone(c, -0.25), 1.6);
  }
}

void FlaredSkirt(cairo_t* cr, const Landmarks& l, const Color& c) {
  SkirtCut s;
  s.topY = l.waistY - 4;
  s.hemY = l.crotchY + 56;
  s.flare = 56;
  s.wave = 9;
  Cloth(cr, Skirt(l, s), c);
  for (int side : {-1, 1}) {
    for (double k : {0.35, 0.75}) {
      // Each fold keeps the same fraction k of the half width at hip and hem, so the folds fan out
      // with the flare. With a hip half width of 80 and k = 0.75, a fold starts 60 from the centre
      // and ends at (80 + 56) * 0.75 = 102.
      const double top = TorsoHalf(l, l.hipY) * k, bottom = (TorsoHalf(l, l.hipY) + s.flare) * k;
      Fold(cr, {Pt{kCenterX + side * top, l.hipY - 10}, Pt{kCenterX + side * bottom, s.hemY - 6}}, c);
    }
  }
  Waistband(cr, l, s.topY, Tone(c, 0.35));
  // Painted last, so that the bow lies on top of the band, left of the centre.
  Bow(cr, kCenterX - 44, s.topY + 6, 30, Tone(c, 0.35), false);
}

void PleatedSkirt(cairo_t* cr, const Landmarks& l, const Color& c) {
  SkirtCut s;
  s.topY = l.waistY - 2;
  s.hemY = l.crotchY + 40;
  s.flare = 34;
  s.pleats = 8;
  Cloth(cr, Skirt(l, s), c);
  // Half widths at the two ends of the pleat lines, taken with the skirt's own ease so the lines
  // keep in step with its sides.
  const double hem = TorsoHalf(l, l.hipY, s.ease) + s.flare, top = TorsoHalf(l, s.topY, s.ease);
  // Odd steps give f = -0.875, -0.625 and so on up to 0.875: eight lines, each in the middle of
  // one of eight equal strips. The 16 and the 8.0 are tied to s.pleats, so change them together.
  // The divisor must stay a double, or i / 8 would be cut to a whole number.
  for (int i = 1; i < 16; i += 2) {
    const double f = -1 + i / 8.0;
    Fold(cr, {Pt{kCenterX + f * top, s.topY + 14}, Pt{kCenterX + f * hem, s.hemY - 6}}, c, 2.5, 0.7);
  }
  Waistband(cr, l, s.topY, c);
  // Two thin stripes near the hem, the school-uniform look.
  draw::Clipped(cr, Outline(Skirt(l, s)), [&](cairo_t* in) {
    draw::SetColor(in, draw::WithAlpha(kLace, 0.8));
    // The bars run across the canvas and rely on the clip to trim them to the skirt. Both go into
    // one path, filled once, and the pleat lines show faintly through the 0.8 alpha.
    cairo_rectangle(in, 0, s.hemY - 28, 600, 5);
    cairo_rectangle(in, 0, s.hemY - 18, 600, 5);
    cairo_fill(in);
  });
}

// Shared by the straight creased trousers and the wide uncreased ones, for both bodies. The ease
// of 9 appears three times, in the cut, the waistband and the pocket position, and these should
// change together.
void LongTrousers(cairo_t* cr, const Landmarks& l, const Color& c, double flare, bool crease) {
  TrouserCut s;
  s.topY = l.waistY + 4;
  s.hemY = l.ankleY - 4;
  s.ease = 9;
  s.hemFlare = flare;
  Cloth(cr, Trousers(l, s), c);
  Waistband(cr, l, s.topY, c, 9);
  BothSides(cr, [&](cairo_t* ctx) {
    if (crease) {
      // Three points let the crease bend with the leg at the knee.
      Fold(ctx, {Pt{LegCenter(l, l.hipY + 30), l.hipY + 30}, Pt{LegCenter(l, l.kneeY), l.kneeY},
                 Pt{LegCenter(l, s.hemY - 8), s.hemY - 8}},
           c);
    }
    // Front pocket curve.
    const double x = Lx(TorsoHalf(l, s.topY + 14, 9));
    // The pocket opening starts 2 below the waistband and curves out from 20 inside the side edge
    // to 2 inside it.
    Fold(ctx, {Pt{x + 20, s.topY + 14}, Pt{x + 10, s.topY + 50}, Pt{x + 2, s.topY + 60}}, c, 2.5, 0.7);
  });
  Fold(cr, {Pt{kCenterX, s.topY + 14}, Pt{kCenterX + 2, l.crotchY - 14}}, c, 2.5, 0.6);
}

void CargoShorts(cairo_t* cr, const Landmarks& l, const Color& c) {
  TrouserCut s;
  s.topY = l.waistY + 8;
  s.hemY = l.kneeY - 14;
  s.ease = 12;
  s.hemFlare = 8;
  Cloth(cr, Trousers(l, s), c);
  Waistband(cr, l, s.topY, c, 12);
  BothSides(cr, [&](cairo_t* ctx) {
    // The leg is measured 70 above the hem, near the middle of the pocket, which spans 100 to 44
    // above it. The pocket hangs from the outer edge, so it stays at the side when the leg width
    // changes.
    const double cx = LegCenter(l, s.hemY - 70), h = LegHalf(l, s.hemY - 70, 12);
    Cloth(ctx,
          {Pt{cx - h + 4, s.hemY - 100, true}, Pt{cx - h + 36, s.hemY - 100, true},
           Pt{cx - h + 36, s.hemY - 44, true}, Pt{cx - h + 6, s.hemY - 44, true}},
          Tone(c, 0.12), 2.5);
    Fold(ctx, {Pt{cx - h + 4, s.hemY - 86}, Pt{cx - h + 36, s.hemY - 86}}, c, 2.5, 0.7);
  });
}

void Joggers(cairo_t* cr, const Landmarks& l, const Color& c) {
  TrouserCut s;
  s.topY = l.waistY + 6;
  s.hemY = l.ankleY - 18;
  s.ease = 14;
  // A negative flare draws the hem in.
  s.hemFlare = -6;
  Cloth(cr, Trousers(l, s), c);
  Waistband(cr, l, s.topY, Tone(c, 0.15), 14);
  const Color stripe = draw::Hex("#FBF8F5");
  BothSides(cr, [&](cairo_t* ctx) {
    const double cx = TrouserHemCenter(l, s), h = TrouserHemHalf(l, s);
    Cloth(ctx,
          {Pt{cx - h - 1, s.hemY - 26, true}, Pt{cx + h + 1, s.hemY - 26, true},
           Pt{cx + h + 1, s.hemY + 2, true}, Pt{cx - h - 1, s.hemY + 2, true}},
          Tone(c, 0.15), 3);
    // The side stripe is a Fold in the stripe colour, passed 6 where the seams here pass about
    // 2.5. It keeps 4 to 6 inside the leg's edge and ends 4 above the cuff.
    Fold(ctx, {Pt{Lx(TrouserHipHalf(l, 14)) + 6, l.hipY}, Pt{LegCenter(l, l.kneeY) - LegHalf(l, l.kneeY, 14) + 5, l.kneeY},
               Pt{cx - h + 4, s.hemY - 30}},
         stripe, 6, 0.9);
  });
}

// The cut is captured by copy because the parameter is gone once this returns, while the Paint is
// called later.
Paint SewnOne(BottomCut cut) {
  return [cut](cairo_t* cr, const Landmarks& l, const Color& c) { SewnBottom(cr, l, c, cut); };
}

// Sewn skirts and trousers: lengths, flares, pleats, tiers, cuffs, pockets and prints.
std::vector<std::pair<std::string, BottomCut>> SewnBottoms(const Landmarks& l, bool male) {
  // Hem heights are worked out from l here, not when the garment is drawn, so l must belong to the
  // body that will wear it. Fields left out keep BottomCut's defaults. The order of entries
  // matters, as Bottoms pairs them with swatch rows by position.
  if (male) {
    return {{"denimshorts", {.trousers = true, .hemY = l.crotchY + 50, .flare = 6, .cuffs = true, .belt = true}},
            {"bermuda", {.trousers = true, .hemY = l.kneeY - 16, .flare = 10, .pockets = true}},
            {"checks", {.trousers = true, .hemY = l.ankleY - 6, .flare = 3, .ease = 9, .print = Print::Checks}},
            {"cropped", {.trousers = true, .hemY = l.kneeY + 90, .flare = 2, .ease = 9, .cuffs = true}},
            {"track", {.trousers = true, .hemY = l.ankleY - 10, .flare = 0, .ease = 12, .sideStripes = true}},
            {"hakama", {.trousers = true, .hemY = l.ankleY - 20, .flare = 44, .ease = 14, .belt = true}},
            {"board", {.trousers = true, .hemY = l.kneeY - 30, .flare = 14, .ease = 12, .print = Print::Stars}},
            {"kilt", {.hemY = l.kneeY - 20, .flare = 24, .pleats = 10, .belt = true, .print = Print::Checks}}};
  }
  return {{"aline", {.hemY = l.crotchY + 60, .flare = 40, .buttons = 3}},
          {"maxi", {.hemY = l.ankleY - 10, .flare = 70, .wave = 8, .tiers = 3}},
          {"tutu", {.topY = l.waistY - 6, .hemY = l.crotchY + 40, .flare = 90, .wave = 10, .laceHem = true}},
          {"culottes", {.trousers = true, .hemY = l.kneeY - 10, .flare = 30, .ease = 12, .belt = true}},
          {"cutoffs", {.trousers = true, .hemY = l.crotchY + 34, .flare = 8, .cuffs = true, .pockets = true}},
          {"pencil", {.hemY = l.kneeY - 10, .flare = 4, .ease = 8, .print = Print::Checks}}};
}

}  // namespace

// Registers one body's bottoms with the builder: a default, the hand-drawn families, then the sewn
// cuts. Each family joins a name and a list of swatches to a painter that takes its colour as an
// argument.
void Bottoms(CategoryBuilder& b) {
  if (b.Male()) {
    // The colour argument is left unnamed and unused: the default is painted in its own fixed
    // blue.
    b.Default(kPlain, [](cairo_t* cr, const Landmarks& l, const Color&) {
      GymShorts(cr, l, draw::Hex("#B9D3F2"));
    });
    b.Family("trousers", {kDenim, kKhaki, kCharcoal}, [](cairo_t* cr, const Landmarks& l, const Color& c) {
      LongTrousers(cr, l, c, 2, true);
    });
    b.Family("cargo", {kKhaki, kForest, kNavy}, CargoShorts);
    b.Family("joggers", {kCharcoal, kSky, kRed}, Joggers);
    b.Family("wide", {kDenim, kCream, kBlack}, [](cairo_t* cr, const Landmarks& l, const Color& c) {
      LongTrousers(cr, l, c, 16, false);
    });
    // One row per entry of SewnBottoms, in the same order: the first row colours the denim shorts,
    // the eighth the kilt. Add or move a cut and its row together.
    const std::vector<std::vector<Swatch>> boys{{kDenim, kBlack, kKhaki}, {kKhaki, kNavy, kForest}, {kRed, kNavy, kForest},
                                                {kKhaki, kNavy, kCream},  {kNavy, kRed, kCharcoal}, {kNavy, kCharcoal, kBrown},
                                                {kSky, kCoral, kMint},    {kRed, kForest, kNavy}};
    size_t i = 0;
    for (const auto& [name, cut] : SewnBottoms(b.L(), true)) b.Family(name, boys[i++], SewnOne(cut));
    // Ends the boys' list here, so the girls' default and families are not added to it.
    return;
  }
  b.Default(kPlain, [](cairo_t* cr, const Landmarks& l, const Color&) {
    FrillShorts(cr, l, draw::Hex("#FFCFDC"));
  });
  b.Family("flared", {kRose, kSky, kLilac, kMint}, FlaredSkirt);
  b.Family("pleated", {kNavy, kRose, kMint}, PleatedSkirt);
  b.Family("wide", {kDenim, kCream, kLilac}, [](cairo_t* cr, const Landmarks& l, const Color& c) {
    LongTrousers(cr, l, c, 16, false);
  });
  // Cuts both wear.
  b.Family("trousers", {kDenim, kKhaki, kBlack}, [](cairo_t* cr, const Landmarks& l, const Color& c) {
    LongTrousers(cr, l, c, 2, true);
  });
  b.Family("cargo", {kKhaki, kRose, kMint}, CargoShorts);
  b.Family("joggers", {kCharcoal, kLilac, kRose}, Joggers);
  // Six rows for the six girls' cuts, matched by position in the same way, from aline to pencil.
  const std::vector<std::vector<Swatch>> girls{{kLemon, kRose, kDenim}, {kLilac, kMint, kPeach}, {kRose, kWhite, kLilac},
                                               {kKhaki, kNavy, kRose},  {kDenim, kWhite, kBlack}, {kNavy, kRed, kCharcoal}};
  size_t i = 0;
  for (const auto& [name, cut] : SewnBottoms(b.L(), false)) b.Family(name, girls[i++], SewnOne(cut));
}

}  // namespace contentgen::dressup::clothes
