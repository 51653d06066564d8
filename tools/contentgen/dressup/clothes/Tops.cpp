// Tops: the layer over inners and dresses — cardigans, boleros, hoodies, jackets, vests and
// capelets. Sleeves are cut wider than any inner's or dress's so they always cover them.

#include <cmath>

#include "tools/contentgen/dressup/clothes/Garments.h"
#include "tools/contentgen/dressup/clothes/Limbs.h"
#include "tools/contentgen/dressup/clothes/Sewn.h"
#include "tools/contentgen/dressup/clothes/Swatches.h"

namespace contentgen::dressup::clothes {

namespace {

using namespace swatch;

// LongSleeves and Bolero share this, so both kinds of sleeve keep the same room over the layers
// beneath; cuffs add 2 more to cover the sleeve's end.
constexpr double kSleeveEase = 10;
// Room at the shoulder for the puffed sleeves of blouses and dresses worn beneath.
constexpr double kCapLift = 20;

// The left front panel of an open garment: the bodice's left half with its centre edge
// moved out by gapTop at the neckline and gapBottom at the hem.
std::vector<Pt> OpenPanel(const Landmarks& l, const BodiceCut& cut, double gapTop, double gapBottom) {
  // Relies on Bodice starting at the centre of the neckline and going round the left side to the
  // centre of the hem before the right. The copy stops at the second point on the centre line; i >
  // 0 skips the first, which lies there too. The test is an exact comparison, so the hem's middle
  // point has to be at kCenterX itself.
  const std::vector<Pt> all = Bodice(l, cut);
  std::vector<Pt> panel;
  for (size_t i = 0; i < all.size(); ++i) {
    panel.push_back(all[i]);
    if (i > 0 && all[i].x == kCenterX) break;
  }
  // Only x moves; the heights of neckline and hem stay. The edge that closes the shape then
  // becomes the front opening. Gaps of 14 and 26, once mirrored, leave 28 open at the neck and 52
  // at the hem.
  panel.front() = Pt{kCenterX - gapTop, panel.front().y, true};
  panel.back() = Pt{kCenterX - gapBottom, panel.back().y, true};
  return panel;
}

// Long sleeves; `puffed` adds a gathered shoulder wide enough to cover the puffed sleeves of
// the blouses and dresses worn beneath (only the girls' wardrobe has those).
void LongSleeves(cairo_t* cr, const Landmarks& l, const Color& c, const Color& cuff, bool puffed = false) {
  BothSides(cr, [&](cairo_t* ctx) {
    // The sleeve runs to 0.95 of the arm and the cuff from 0.9 to 0.99, so the cuff has to follow
    // to hide the sleeve's end. The gathered shoulder comes last, over both. Its final two
    // arguments, 15 and 5, add up to kCapLift, as do 14 and 6 in Bolero; keep that sum when
    // changing either.
    Cloth(ctx, Sleeve(l, 0, 0.95, kSleeveEase, 3, 0, kCapLift), c);
    Cloth(ctx, ArmBand(l, 0.9, 0.99, kSleeveEase + 2), cuff, 3);
    if (puffed) Cloth(ctx, Sleeve(l, 0, 0.27, kSleeveEase, 2, 15, kCapLift - 15), c);
  });
}

// A ribbed band along the hem of a panel or body, clipped to its outline.
void HemBand(cairo_t* cr, const std::vector<Pt>& shape, double hemY, const Color& c) {
  // The hemY passed in must be the one the shape was cut with. The band starts 18 above it and
  // runs 12 past it, so that a curved hem is filled to its edge, and the clip removes the rest.
  draw::Clipped(cr, Outline(shape), [&](cairo_t* in) {
    draw::SetColor(in, Tone(c, -0.1));
    cairo_rectangle(in, 0, hemY - 18, 600, 30);
    cairo_fill(in);
    draw::SetColor(in, draw::WithAlpha(draw::OutlineOf(c), 0.45));
    for (double x = 100; x < 500; x += 9) cairo_rectangle(in, x, hemY - 16, 1.6, 28);
    cairo_fill(in);
  });
  // The band has covered the inner half of the garment's outline, so the line is drawn again on
  // top.
  draw::StrokePath(cr, Outline(shape), draw::OutlineOf(c), 3.5);
}

void Cardigan(cairo_t* cr, const Landmarks& l, const Color& c, bool male) {
  // Sleeves go first in these garments, so that the body drawn afterwards covers the seam at the
  // shoulder.
  LongSleeves(cr, l, c, Tone(c, -0.1), !male);
  BodiceCut s;
  s.neckHalf = l.neckHalfW + 10;
  s.neckDepth = 90;
  s.vNeck = true;
  s.hemY = male ? l.hipY + 16 : l.waistY + 40;
  s.hemEase = 8;
  s.ease = 11;
  // One left panel is built and BothSides draws it twice, so whatever is painted inside that
  // callback, ribbing included, appears on both fronts.
  const std::vector<Pt> panel = OpenPanel(l, s, 14, 26);
  BothSides(cr, [&](cairo_t* ctx) {
    Cloth(ctx, panel, c);
    HemBand(ctx, panel, s.hemY, c);
  });
  const Color button = male ? Tone(c, -0.3) : draw::Hex("#FFFDF8");
  // Buttons are drawn outside BothSides, so they sit on the left panel only. t takes 0.25, 0.5 and
  // 0.75, and x follows the slanting edge made by the gaps 14 and 26: at t = 0.5 the edge is 20
  // from the centre and the button 8 further out, at 28. Change the gaps and this line together.
  for (int i = 0; i < 3; ++i) {
    const double t = (i + 1) / 4.0;
    const double y = l.shoulderY + 70 + (s.hemY - l.shoulderY - 80) * t;
    Button(cr, kCenterX - 14 - (26 - 14) * t - 8, y, 5.5, button);
  }
}

void Bolero(cairo_t* cr, const Landmarks& l, const Color& c) {
  BothSides(cr, [&](cairo_t* ctx) {
    Cloth(ctx, Sleeve(l, 0, 0.3, kSleeveEase, 4, 14, kCapLift - 14), c);
    // Taken at 0.33, just past the cap's end at 0.3, so the scalloped trim lies across the opening
    // of the sleeve. It reaches further on one side, 18 against 12.
    const ArmFrame f = ArmAt(l, 0.33);
    Scallops(ctx, f.x - f.half - 18, f.x + f.half + 12, f.y - 8, 6, Tone(c, 0.5));
  });
  BodiceCut s;
  s.neckHalf = l.neckHalfW + 8;
  s.neckDepth = 40;
  s.hemY = l.chestY + 34;
  s.ease = 10;
  s.hemCurve = 0;
  // The gap widens from 24 to 70, so the short fronts swing apart. The light trim below repeats
  // those two distances at its ends and has to change with them.
  std::vector<Pt> panel = OpenPanel(l, s, 24, 70);
  BothSides(cr, [&](cairo_t* ctx) {
    Cloth(ctx, panel, c);
    Fold(ctx, {Pt{kCenterX - 24, l.shoulderY - 4}, Pt{kCenterX - 50, l.chestY + 10}, Pt{kCenterX - 70, l.chestY + 30}},
         Tone(c, 0.6), 4, 0.9);
  });
  // Drawn once and after both panels, since it spans the gap between them.
  Bow(cr, kCenterX, l.chestY - 6, 34, draw::Hex("#F79BB3"));
}

void Hoodie(cairo_t* cr, const Landmarks& l, const Color& c, bool male) {
  LongSleeves(cr, l, c, Tone(c, -0.1), !male);
  BodiceCut s;
  s.neckHalf = l.neckHalfW + 6;
  s.neckDepth = 18;
  s.hemY = l.hipY + 20;
  s.hemEase = 6;
  s.ease = 11;
  // A closed front, so the whole Bodice outline is used and drawn once, without OpenPanel or
  // BothSides.
  const std::vector<Pt> body = Bodice(l, s);
  Cloth(cr, body, c);
  HemBand(cr, body, s.hemY, c);
  // The kangaroo pocket.
  const double py = l.waistY + 22;
  // The lower edge is 22 above the hem, 4 clear of the ribbing that starts at 18. The pocket
  // widens from 88 at the top to 124 at the bottom.
  Cloth(cr, {Pt{kCenterX - 44, py, true}, Pt{kCenterX + 44, py, true}, Pt{kCenterX + 62, s.hemY - 22, true},
             Pt{kCenterX - 62, s.hemY - 22, true}},
        Tone(c, 0.08), 3);
  // The hood lying round the neck, and its drawstrings.
  const std::vector<Pt> hood = draw::Symmetric(
      {Pt{kCenterX, l.shoulderY + 4, true}, Pt{kCenterX - l.neckHalfW - 2, l.chinY + 20},
       Pt{kCenterX - l.neckHalfW - 20, l.chinY + 8}, Pt{kCenterX - 82, l.shoulderY + 4},
       Pt{kCenterX - 56, l.shoulderY + 30}, Pt{kCenterX, l.shoulderY + 36}},
      kCenterX);
  // The hood follows the sleeves and body because it lies on the shoulders and hides the neckline.
  // Only its left half is listed, starting and ending on the centre line, and Symmetric supplies
  // the rest.
  Cloth(cr, hood, Tone(c, -0.06), 3.2);
  const Color cord = draw::Hex("#FBF8F5");
  for (int side : {-1, 1}) {
    const double x = kCenterX + side * 14;
    // The cord starts 10 above the hood's lowest point, so it seems to come out of the hood and
    // must be drawn after it. The gold tip starts 2 above the cord's end to cover it.
    Fold(cr, {Pt{x, l.shoulderY + 26}, Pt{x + side * 2, l.shoulderY + 60}, Pt{x, l.shoulderY + 84}}, cord, 4, 1.0);
    draw::Flat(cr, [&](cairo_t* ctx) { draw::RoundRectPath(ctx, x - 4, l.shoulderY + 82, 8, 14, 3); },
               draw::Hex("#F4CF6B"), 2);
  }
}

void Jacket(cairo_t* cr, const Landmarks& l, const Color& c) {
  LongSleeves(cr, l, c, Tone(c, -0.15));
  BodiceCut s;
  s.neckHalf = l.neckHalfW + 8;
  s.neckDepth = 30;
  s.hemY = l.hipY + 24;
  s.hemEase = 6;
  s.ease = 12;
  const std::vector<Pt> panel = OpenPanel(l, s, 22, 30);
  const Color zip = draw::Hex("#D3D7E2");
  // The zip tape runs from 26 to 32 off the centre, just inside the panel edge at 22 to 30, and
  // ends 2 above the ribbing. Moving the gaps means moving the tape.
  BothSides(cr, [&](cairo_t* ctx) {
    Cloth(ctx, panel, c);
    HemBand(ctx, panel, s.hemY, c);
    // Zip tape down the open edge, a chest pocket, a collar flap.
    Fold(ctx, {Pt{kCenterX - 26, l.shoulderY + 12}, Pt{kCenterX - 32, s.hemY - 20}}, zip, 3.5, 1.0);
    Cloth(ctx, {Pt{kCenterX - 88, l.waistY + 20, true}, Pt{kCenterX - 52, l.waistY + 14, true},
                Pt{kCenterX - 50, l.waistY + 60, true}, Pt{kCenterX - 86, l.waistY + 64, true}},
          Tone(c, -0.05), 2.5);
    Cloth(ctx, {Pt{kCenterX - 22, l.shoulderY - 6, true}, Pt{kCenterX - l.neckHalfW - 10, l.shoulderY - 30, true},
                Pt{kCenterX - l.neckHalfW - 36, l.shoulderY - 8}, Pt{kCenterX - 34, l.shoulderY + 26, true}},
          Tone(c, 0.12), 3);
  });
}

void SweaterVest(cairo_t* cr, const Landmarks& l, const Color& c) {
  BodiceCut s;
  s.strapHalf = 16;
  s.neckDepth = 80;
  s.vNeck = true;
  s.hemY = l.hipY + 4;
  s.ease = 10;
  s.hemEase = 2;
  std::vector<Pt> body = Bodice(l, s);
  // Raise the neckline's ends to the shoulders so the opening is a true V.
  const Pt neckEnd{body[2].x + 5, l.shoulderY - 6, true};
  // The edits go by index: body[0] is the point of the V, body[1] the left end of the neckline and
  // the last point its mirror image. Both ends must be moved together or the opening turns
  // lopsided. A change in the order of Bodice's points for this cut breaks these lines.
  body[1] = neckEnd;
  body.back() = draw::MirrorX(neckEnd, kCenterX);
  Cloth(cr, body, c);
  HemBand(cr, body, s.hemY, c);
  // A diamond pattern down the front and the ribbed V.
  draw::Clipped(cr, Outline(body), [&](cairo_t* in) {
    draw::SetColor(in, draw::WithAlpha(Tone(c, 0.4), 0.8));
    // Rows are 46 apart and diamonds 40 high, leaving 6 between them, in two columns at 46 either
    // side of the centre.
    for (int row = 0; row < 3; ++row) {
      const double y = l.chestY + 40 + row * 46;
      for (double x : {kCenterX - 46, kCenterX + 46}) {
        cairo_move_to(in, x, y - 20);
        cairo_line_to(in, x + 14, y);
        cairo_line_to(in, x, y + 20);
        cairo_line_to(in, x - 14, y);
        cairo_close_path(in);
      }
    }
    cairo_fill(in);
  });
  // Read from the outline, not worked out again, so the ribbed edge follows any change of
  // neckDepth.
  const double vY = body.front().y;
  BothSides(cr, [&](cairo_t* ctx) {
    Fold(ctx, {Pt{neckEnd.x + 6, neckEnd.y + 8}, Pt{kCenterX - 2, vY - 10}}, Tone(c, -0.25), 6, 0.7);
  });
}

void Capelet(cairo_t* cr, const Landmarks& l, const Color& c) {
  // Wide enough at the shoulders to cover puffed sleeves beneath.
  constexpr double kHem = 152;
  // Only the left half, from the neck over the shoulder to the outer end of the hem; the loop adds
  // the hem and Symmetric mirrors the result.
  std::vector<Pt> left{Pt{kCenterX, l.shoulderY - 10, true},
                       Pt{kCenterX - l.neckHalfW - 6, l.shoulderY - 26},
                       Pt{kCenterX - 108, l.shoulderY - 16},
                       Pt{kCenterX - 140, l.chestY + 4},
                       Pt{kCenterX - kHem, l.chestY + 64, true}};
  // A scalloped hem from the arm to the centre front.
  for (int i = 1; i <= 5; ++i) {
    // Five scallops of 30.4 each cover the 152 to the centre. Every pass adds the low point, 15.2
    // back and 12 down, then the join at x. For i = 1 these lie 136.8 and 121.6 left of the
    // centre.
    const double x = kCenterX - kHem + kHem * i / 5;
    // The sine lowers the joins by at most about 3 in mid-hem and by nothing at the centre, a
    // slight sag.
    const double y = l.chestY + 64 + 10 * std::sin(i * draw::kPi / 5) * 0.3;
    left.push_back(Pt{x - kHem / 10, y + 12});
    left.push_back(Pt{x, y, i < 5});
  }
  // Replaces the join from i = 5 with one 2 higher, so the half ends on the centre line where its
  // mirror image meets it.
  left.back() = Pt{kCenterX, l.chestY + 62, true};
  const std::vector<Pt> cape = draw::Symmetric(left, kCenterX);
  Cloth(cr, cape, c);
  const Color trim = draw::Hex("#FFFDF8");
  Cloth(cr, draw::Symmetric({Pt{kCenterX, l.shoulderY + 4, true}, Pt{kCenterX - l.neckHalfW - 4, l.shoulderY - 26},
                             Pt{kCenterX - l.neckHalfW - 18, l.shoulderY - 12}, Pt{kCenterX - 26, l.shoulderY + 12},
                             Pt{kCenterX, l.shoulderY + 16}},
                            kCenterX),
        trim, 3);
  // Centred near the collar's lower edge at shoulderY + 16, so it has to come after both the cape
  // and the collar.
  Bow(cr, kCenterX, l.shoulderY + 14, 40, Tone(c, -0.12));
  for (int side : {-1, 1}) {
    Fold(cr, {Pt{kCenterX + side * 60, l.shoulderY + 20}, Pt{kCenterX + side * 82, l.chestY + 56}}, c);
  }
}

Paint SewnOne(TopCut cut, bool male) {
  // The cut is captured by value because the list from SewnTops is gone once the loop in Tops
  // ends, while the drawing may run later.
  return [cut, male](cairo_t* cr, const Landmarks& l, const Color& c) { SewnTop(cr, l, c, cut, male); };
}

// Sewn tops: each a different opening, sleeve, length, collar or print.
std::vector<std::pair<std::string, TopCut>> SewnTops(const Landmarks& l, bool male) {
  // Hems come from the landmarks, which is why the list is built per call. Fields left out keep
  // TopCut's defaults, so a cut without open has a closed front. Designated initialisers must
  // follow the order in which TopCut declares its fields.
  if (male) {
    return {{"blazer", {.sleeves = SleeveCut::Long, .hemY = l.hipY + 10, .open = 30, .pocket = true}},
            {"flannel", {.sleeves = SleeveCut::Long, .collar = Collar::Shirt, .hemY = l.hipY, .buttons = 4,
                         .print = Print::Checks}},
            {"bomber", {.sleeves = SleeveCut::Long, .hemY = l.waistY + 30, .pocket = true}},
            {"jumper", {.sleeves = SleeveCut::Long, .hemY = l.hipY - 10, .print = Print::Stripes}},
            {"coat", {.sleeves = SleeveCut::Long, .collar = Collar::Shirt, .hemY = l.kneeY - 40, .hemEase = 20,
                      .open = 22}},
            {"camp", {.neck = Neckline::Vee, .sleeves = SleeveCut::Short, .collar = Collar::Shirt, .hemY = l.hipY,
                      .buttons = 3, .pocket = true}},
            {"denim", {.sleeves = SleeveCut::Long, .collar = Collar::Shirt, .hemY = l.waistY + 24, .open = 26,
                       .pocket = true}},
            {"starry", {.sleeves = SleeveCut::Elbow, .hemY = l.hipY - 20, .print = Print::Stars}}};
  }
  return {{"blazer", {.sleeves = SleeveCut::Long, .collar = Collar::Shirt, .hemY = l.hipY + 10, .open = 34,
                      .pocket = true}},
          {"shrug", {.neck = Neckline::Boat, .sleeves = SleeveCut::Elbow, .cropped = true}},
          {"kimono", {.neck = Neckline::Vee, .sleeves = SleeveCut::Bell, .hemY = l.crotchY + 40, .hemEase = 18,
                      .open = 56, .print = Print::Stars}},
          {"tunic", {.sleeves = SleeveCut::Long, .collar = Collar::PeterPan, .hemY = l.hipY + 30, .hemEase = 14,
                     .buttons = 4}},
          {"sweater", {.sleeves = SleeveCut::Long, .collar = Collar::Ruffle, .hemY = l.waistY + 40,
                       .print = Print::Hearts}},
          {"gingham", {.sleeves = SleeveCut::Short, .collar = Collar::Shirt, .hemY = l.waistY + 30, .buttons = 3,
                       .print = Print::Checks}}};
}

}  // namespace

void Tops(CategoryBuilder& b) {
  if (b.Male()) {
    b.Family("hoodie", {kMint, kCharcoal, kRed, kSky},
             [](cairo_t* cr, const Landmarks& l, const Color& c) { Hoodie(cr, l, c, true); });
    b.Family("jacket", {kNavy, kKhaki, kBlack}, Jacket);
    b.Family("vest", {kNavy, kForest, kBrown}, SweaterVest);
    b.Family("cardigan", {kCream, kCharcoal, kForest},
             [](cairo_t* cr, const Landmarks& l, const Color& c) { Cardigan(cr, l, c, true); });
    // Colours are matched to the cuts by position only: camp is the sixth cut and takes the sixth
    // list, sky, lemon and mint. There must be a list for each of the eight cuts, since boys[i++]
    // checks no bounds, and inserting a cut means inserting its colours at the same place.
    const std::vector<std::vector<Swatch>> boys{{kNavy, kCharcoal, kKhaki}, {kRed, kForest, kNavy}, {kForest, kBlack, kNavy},
                                                {kNavy, kRed, kSky},        {kKhaki, kCharcoal, kBrown}, {kSky, kLemon, kMint},
                                                {kDenim, kBlack, kKhaki},   {kNavy, kLilac, kForest}};
    size_t i = 0;
    for (const auto& [name, cut] : SewnTops(b.L(), true)) b.Family(name, boys[i++], SewnOne(cut, true));
    return;
  }
  // Reached only for the girls, as the boys' branch has returned. The lambdas fix the male flag,
  // because Family takes a drawing with just the context, landmarks and colour.
  b.Family("cardigan", {kRose, kCream, kMint, kLilac},
           [](cairo_t* cr, const Landmarks& l, const Color& c) { Cardigan(cr, l, c, false); });
  b.Family("bolero", {kWhite, kRose, kSky}, Bolero);
  b.Family("hoodie", {kMint, kLemon, kLilac},
           [](cairo_t* cr, const Landmarks& l, const Color& c) { Hoodie(cr, l, c, false); });
  b.Family("capelet", {kRed, kNavy, kCream}, Capelet);
  // Cuts both wear.
  b.Family("jacket", {kDenim, kRose, kBlack}, Jacket);
  b.Family("vest", {kNavy, kCream, kLilac}, SweaterVest);
  // Six lists for the six girls' cuts, paired by position as above: kimono is third and gets rose,
  // navy and mint.
  const std::vector<std::vector<Swatch>> girls{{kNavy, kRose, kCream}, {kLilac, kMint, kRose}, {kRose, kNavy, kMint},
                                               {kCream, kSky, kLilac}, {kRose, kLemon, kSky}, {kRed, kSky, kMint}};
  size_t i = 0;
  for (const auto& [name, cut] : SewnTops(b.L(), false)) b.Family(name, girls[i++], SewnOne(cut, false));
}

}  // namespace contentgen::dressup::clothes
