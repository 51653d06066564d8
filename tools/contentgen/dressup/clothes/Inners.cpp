// Inners: the layer worn under everything, from the plain default to shirts and blouses.

#include <cmath>

#include "tools/contentgen/dressup/clothes/Garments.h"
#include "tools/contentgen/dressup/clothes/Sewn.h"
#include "tools/contentgen/dressup/clothes/Swatches.h"

namespace contentgen::dressup::clothes {

namespace {

using namespace swatch;

// Draws the left sleeve through BothSides, which also supplies the right one, with a fixed ease of
// 5 around the arm. This helper takes puff before flare while Sleeve takes flare before puff, so
// the call swaps them: Sleeves(cr, l, 0.3, c, 0, 6) means no puff and a flare of 6.
void Sleeves(cairo_t* cr, const Landmarks& l, double t1, const Color& c, double puff = 0,
             double flare = 0) {
  BothSides(cr, [&](cairo_t* ctx) { Cloth(ctx, Sleeve(l, 0, t1, 5, flare, puff), c); });
}

// Builds a four-cornered band square to the arm. The first two corners lie across the arm at t,
// the other two are the same corners moved 14 units along it, so the band tilts with the arm. The
// ease is added on both sides: a half-width of 20 with ease 6 gives a cuff 52 wide. Callers draw
// it after the sleeve, as it has to cover the sleeve's end.
void Cuffs(cairo_t* cr, const Landmarks& l, double t, const Color& c, double ease) {
  BothSides(cr, [&](cairo_t* ctx) {
    const ArmFrame f = ArmAt(l, t);
    const double w = f.half + ease, tx = -f.ny, ty = f.nx;  // along the arm
    Cloth(ctx,
          {Pt{f.x + f.nx * w, f.y + f.ny * w, true}, Pt{f.x - f.nx * w, f.y - f.ny * w, true},
           Pt{f.x - f.nx * w - tx * 14, f.y - f.ny * w - ty * 14, true},
           Pt{f.x + f.nx * w - tx * 14, f.y + f.ny * w - ty * 14, true}},
          c, 3);
  });
}

// The girl's default layer. Setting strapHalf asks Bodice for straps, so no neckHalf is given
// here. The bow keeps its own pink whatever cloth colour is passed, and is painted last so that it
// sits on top of the neckline.
void Camisole(cairo_t* cr, const Landmarks& l, const Color& c) {
  BodiceCut s;
  s.strapHalf = 5;
  s.neckDepth = 58;
  s.hemY = l.waistY + 42;
  s.hemEase = 8;
  Cloth(cr, Bodice(l, s), c);
  Fold(cr, {Pt{kCenterX - 30, l.waistY + 10}, Pt{kCenterX - 34, l.waistY + 36}}, c);
  Bow(cr, kCenterX, l.shoulderY + 50, 34, draw::Hex("#F39AB1"));
}

// The boy's starting undershirt: a boxy crew-neck cut straight across at the hip, with
// short cap sleeves and a ringer trim at the neck and the sleeve ends.
void Undershirt(cairo_t* cr, const Landmarks& l, const Color& c, const Color& trim) {
  // Sleeves and cuffs are painted before the body because later shapes cover earlier ones: the
  // body then hides their shoulder ends. The other garments here keep the same order.
  Sleeves(cr, l, 0.2, c, 0, 3);
  Cuffs(cr, l, 0.21, trim, 6);
  BodiceCut s;
  s.neckHalf = l.neckHalfW + 4;
  s.neckDepth = 12;
  s.hemY = l.hipY - 4;
  s.ease = 8;
  s.hemEase = 4;
  Cloth(cr, Bodice(l, s), c);
  // The crew neckband follows the neckline: an outline stroke under a trim-coloured one.
  const double top = l.shoulderY - 18;
  // Kept as a path function because it is stroked twice. Its middle point lies at top + neckDepth
  // + 1, one unit below the lowest point of the neckline, so changing neckDepth moves the band
  // along with the cut.
  auto band = [&](cairo_t* ctx) {
    draw::SmoothOpen(ctx, {Pt{kCenterX - s.neckHalf + 3, top + 1}, Pt{kCenterX - s.neckHalf * 0.55, top + s.neckDepth * 0.8},
                           Pt{kCenterX, top + s.neckDepth + 1}, Pt{kCenterX + s.neckHalf * 0.55, top + s.neckDepth * 0.8},
                           Pt{kCenterX + s.neckHalf - 3, top + 1}});
  };
  // The wide stroke must come first. The 6.5 stroke laid over the 11 one leaves (11 - 6.5) / 2 =
  // 2.25 units of outline colour showing along each edge of the band.
  draw::StrokePath(cr, band, draw::OutlineOf(trim), 11);
  draw::StrokePath(cr, band, trim, 6.5);
  // A side seam on each flank and one small star, as on the starting tank he used to wear.
  BothSides(cr, [&](cairo_t* ctx) {
    // Both ends take their x from the torso width at their own height, then step 8 units inward,
    // so the seam follows the body's taper. The lower end is tied to the hem and stays 20 units
    // above it.
    Fold(ctx, {Pt{Lx(TorsoHalf(l, l.chestY + 40)) + 8, l.chestY + 40}, Pt{Lx(TorsoHalf(l, s.hemY - 20)) + 8, s.hemY - 20}}, c,
         2.2, 0.4);
  });
  const Color star = draw::Hex("#F4CF6B");
  // Drawn outside BothSides, so the star appears once, 44 units to the right of the centre line,
  // and has no mirrored twin.
  draw::Flat(cr, [&](cairo_t* ctx) { draw::StarPath(ctx, kCenterX + 44, l.chestY + 10, 12, 5.5); }, star, 2);
}

// One tee serves both avatars. The male flag picks the hem (at the hip, or 46 below the waist),
// the hem ease and the chest print; sleeves and neckline are shared, so a change to those shows on
// both.
void Tee(cairo_t* cr, const Landmarks& l, const Color& c, bool male) {
  Sleeves(cr, l, 0.3, c, 0, 6);
  BodiceCut s;
  s.neckHalf = l.neckHalfW + 6;
  s.neckDepth = 20;
  s.hemY = male ? l.hipY : l.waistY + 46;
  s.hemEase = male ? 6 : 4;
  const auto body = Bodice(l, s);
  Cloth(cr, body, c);
  // Ribbed neckband.
  Fold(cr,
       {Pt{kCenterX - s.neckHalf + 2, l.shoulderY - 12}, Pt{kCenterX - 18, l.shoulderY + 2},
        Pt{kCenterX, l.shoulderY + 6}, Pt{kCenterX + 18, l.shoulderY + 2},
        Pt{kCenterX + s.neckHalf - 2, l.shoulderY - 12}},
       c, 2.5, 0.7);
  // Either print is a tone of the cloth colour, so it follows the swatch. The star is centred
  // under the chest line, while the heart sits 34 units to the right of the centre.
  if (male) {
    // A simple chest print keeps the plain tee from looking unfinished.
    const Color print = Tone(c, 0.55);
    draw::Flat(cr, [&](cairo_t* ctx) { draw::StarPath(ctx, kCenterX, l.chestY + 30, 26, 11); },
               print, 2.5);
  } else {
    draw::Flat(cr, [&](cairo_t* ctx) { draw::HeartPath(ctx, kCenterX + 34, l.chestY + 6, 26); },
               Tone(c, 0.6), 2.2);
  }
  // Measured up from s.hemY rather than from a landmark, so the crease stays inside the cloth at
  // both hem lengths.
  Fold(cr, {Pt{kCenterX - 40, s.hemY - 40}, Pt{kCenterX - 46, s.hemY - 8}}, c);
}

// A puff of 12 gives the full shoulder, and the white cuff sits at 0.3, a little past the sleeve's
// end at 0.26. SewnTop in Sewn.cpp makes room for puffed sleeves worn beneath it, so a larger puff
// here has to be checked against that room.
void PuffBlouse(cairo_t* cr, const Landmarks& l, const Color& c) {
  Sleeves(cr, l, 0.26, c, 12, 2);
  Cuffs(cr, l, 0.3, draw::Hex("#FFFDF8"), 5);
  BodiceCut s;
  s.neckHalf = l.neckHalfW + 2;
  s.neckDepth = 16;
  s.hemY = l.waistY + 48;
  s.hemEase = 12;
  Cloth(cr, Bodice(l, s), c);
  // Peter Pan collar: two rounded flaps meeting under the chin.
  const Color white = draw::Hex("#FFFDF8");
  // Describes the left flap; BothSides adds the other. The first point is sharp and lies exactly
  // on the centre line, so the two flaps touch there, while the remaining points are smoothed into
  // the round edge.
  BothSides(cr, [&](cairo_t* ctx) {
    Cloth(ctx,
          {Pt{kCenterX, l.shoulderY - 2, true}, Pt{kCenterX - l.neckHalfW - 4, l.shoulderY - 20},
           Pt{kCenterX - l.neckHalfW - 20, l.shoulderY - 4}, Pt{kCenterX - 30, l.shoulderY + 24},
           Pt{kCenterX - 4, l.shoulderY + 12}},
          white, 3);
  });
  // The buttons fall at 44, 84 and 124 units below the shoulder line. The spacing is fixed and
  // does not stretch with the torso.
  for (int i = 0; i < 3; ++i) Button(cr, kCenterX, l.shoulderY + 44 + i * 40, 6, white);
}

// Here the body and sleeves are white in every swatch, and the passed colour goes to the cuffs and
// the collar.
void Sailor(cairo_t* cr, const Landmarks& l, const Color& c) {
  const Color white = draw::Hex("#FBF8F5");
  Sleeves(cr, l, 0.32, white, 2, 4);
  Cuffs(cr, l, 0.34, c, 6);
  BodiceCut s;
  s.neckHalf = l.neckHalfW + 4;
  s.neckDepth = 70;
  s.vNeck = true;
  s.hemY = l.waistY + 50;
  s.hemEase = 10;
  Cloth(cr, Bodice(l, s), white);
  // The big square collar with a stripe, and the scarf knot at the V.
  BothSides(cr, [&](cairo_t* ctx) {
    // The first point sits at the tip of the V: the neckline starts 18 above the shoulder line,
    // and -18 + 70 = 52. If neckDepth changes, this 52 must change with it. The outer points use
    // the bare torso width (ease 0) at the shoulder, so the collar spreads with the avatar's
    // build.
    const std::vector<Pt> collar = {Pt{kCenterX - 2, l.shoulderY + 52, true},
                                    Pt{kCenterX - l.neckHalfW - 4, l.shoulderY - 18, true},
                                    Pt{kCenterX - l.neckHalfW - 40, l.shoulderY - 6},
                                    Pt{Lx(TorsoHalf(l, l.shoulderY, 0)) + 14, l.shoulderY + 30, true},
                                    Pt{kCenterX - 40, l.shoulderY + 46}};
    Cloth(ctx, collar, c, 3);
    Fold(ctx,
         {Pt{kCenterX - l.neckHalfW - 34, l.shoulderY + 2}, Pt{Lx(TorsoHalf(l, l.shoulderY, 0)) + 28, l.shoulderY + 28}},
         white, 3, 0.9);
  });
  // Painted after both collar halves, because their tips stop 2 units short of the centre line on
  // each side and the knot covers the place where they meet.
  Bow(cr, kCenterX, l.shoulderY + 66, 46, draw::Hex("#EE7F8A"));
}

// Long sleeves run to 0.96 of the arm and the cuffs sit at 0.98, in the cloth's own colour. The
// collar comes after the front line and the buttons, so its points lie over them.
void CollarShirt(cairo_t* cr, const Landmarks& l, const Color& c) {
  Sleeves(cr, l, 0.96, c, 0, 2);
  Cuffs(cr, l, 0.98, c, 6);
  BodiceCut s;
  s.neckHalf = l.neckHalfW + 4;
  s.neckDepth = 36;
  s.vNeck = true;
  s.hemY = l.hipY + 6;
  s.hemEase = 6;
  Cloth(cr, Bodice(l, s), c);
  // The front closure starts at the tip of the V, since -18 + 36 = 18, and stops 2 units above the
  // hem at hipY + 6.
  Fold(cr, {Pt{kCenterX, l.shoulderY + 18}, Pt{kCenterX, l.hipY + 4}}, c, 2.5, 0.6);
  // Set 9 units to one side of the closure line. The fixed step of 52 puts them at 40, 92, 144 and
  // 196 below the shoulder line, so the hem has to stay lower than the last one.
  for (int i = 0; i < 4; ++i) Button(cr, kCenterX + 9, l.shoulderY + 40 + i * 52, 5, Tone(c, 0.6));
  // Pointed collar points.
  BothSides(cr, [&](cairo_t* ctx) {
    Cloth(ctx,
          {Pt{kCenterX - 2, l.shoulderY + 20, true}, Pt{kCenterX - l.neckHalfW - 4, l.shoulderY - 20, true},
           Pt{kCenterX - l.neckHalfW - 16, l.shoulderY - 8}, Pt{kCenterX - 28, l.shoulderY + 34, true}},
          Tone(c, 0.25), 3);
  });
  // A breast pocket.
  Cloth(cr,
        {Pt{kCenterX - 66, l.chestY, true}, Pt{kCenterX - 30, l.chestY, true},
         Pt{kCenterX - 32, l.chestY + 36, true}, Pt{kCenterX - 48, l.chestY + 42, true},
         Pt{kCenterX - 64, l.chestY + 36, true}},
        c, 2.5);
}

void StripedTee(cairo_t* cr, const Landmarks& l, const Color& c) {
  const Color white = draw::Hex("#FBF8F5");
  // Shared by the sleeves and the body, in three steps that must keep their order: the cloth, the
  // stripes clipped to the same shape, then the outline again.
  auto stripes = [&](cairo_t* ctx, const draw::PathFn& shape) {
    ClothPath(ctx, shape, c);
    draw::Clipped(ctx, shape, [&](cairo_t* in) {
      // The rows start from the shoulder landmark and not from the shape being filled, so sleeve
      // and body get stripes at the same heights. Each period of 34 holds a stripe of 13 and a gap
      // of 21; the rectangles are wider than the garment and the clip trims them.
      for (double y = l.shoulderY - 40; y < l.hipY + 40; y += 34) {
        cairo_rectangle(in, 0, y, 600, 13);
      }
      // The rectangles collect in one path and are filled together, so the translucent white is
      // laid down once.
      draw::SetColor(in, draw::WithAlpha(white, 0.85));
      cairo_fill(in);
    });
    // The stripes reach right up to the edge of the shape, so the outline is stroked after them;
    // half of its 3.5 width falls inside the shape and would otherwise be painted over.
    draw::StrokePath(ctx, shape, draw::OutlineOf(c), 3.5);
  };
  // Calls Sleeve directly instead of the Sleeves helper, because the stripes need the sleeve's
  // path for clipping. The cuffs follow and stay plain.
  BothSides(cr, [&](cairo_t* ctx) { stripes(ctx, Outline(Sleeve(l, 0, 0.94, 5, 2))); });
  Cuffs(cr, l, 0.97, c, 6);
  BodiceCut s;
  s.neckHalf = l.neckHalfW + 8;
  s.neckDepth = 14;
  s.hemY = l.hipY + 4;
  s.hemEase = 4;
  stripes(cr, Outline(Bodice(l, s)));
}

// A soft turtleneck knit: long sleeves, ribbed collar and a cable down the front.
void Turtleneck(cairo_t* cr, const Landmarks& l, const Color& c) {
  Sleeves(cr, l, 0.96, c, 0, 3);
  Cuffs(cr, l, 0.98, Tone(c, -0.08), 7);
  BodiceCut s;
  s.neckHalf = l.neckHalfW + 4;
  // Almost no dip, because the collar drawn below covers the neckline. The collar's half-width h
  // repeats s.neckHalf, and the two should be changed together.
  s.neckDepth = 4;
  s.hemY = l.waistY + 50;
  s.hemEase = 8;
  const auto body = Bodice(l, s);
  Cloth(cr, body, c);
  const double h = l.neckHalfW + 4;
  Cloth(cr, {Pt{kCenterX - h, l.chinY + 10, true}, Pt{kCenterX + h, l.chinY + 10, true},
             Pt{kCenterX + h + 6, l.shoulderY - 4, true}, Pt{kCenterX, l.shoulderY + 2}, Pt{kCenterX - h - 6, l.shoulderY - 4, true}},
        Tone(c, -0.06), 3);
  // Ribs every 9 units across the collar, their feet spread by a tenth to follow its widening
  // base. With h = 40 they run from -32 to 31, eight in all, and their lower ends from about -35
  // to 34, inside the base's half-width of 46.
  for (double dx = -h + 8; dx < h; dx += 9) {
    Fold(cr, {Pt{kCenterX + dx, l.chinY + 16}, Pt{kCenterX + dx * 1.1, l.shoulderY - 6}}, c, 1.8, 0.5);
  }
  // The cable: a twisted rope of small arcs.
  for (double y = l.shoulderY + 24; y < s.hemY - 20; y += 18) {
    // Each arc is 8 deep and the next begins 18 lower, which leaves a gap of 10. The loop ends 20
    // units above the hem, so a longer body simply gets more arcs.
    Fold(cr, {Pt{kCenterX - 8, y}, Pt{kCenterX, y + 8}, Pt{kCenterX + 8, y}}, c, 2.5, 0.6);
  }
}

// A polo: short sleeves, a flat collar and a short button placket.
void Polo(cairo_t* cr, const Landmarks& l, const Color& c) {
  Sleeves(cr, l, 0.3, c, 0, 6);
  Cuffs(cr, l, 0.32, Tone(c, -0.1), 6);
  BodiceCut s;
  s.neckHalf = l.neckHalfW + 6;
  s.neckDepth = 26;
  s.vNeck = true;
  s.hemY = l.hipY;
  s.hemEase = 6;
  Cloth(cr, Bodice(l, s), c);
  // The placket goes on before the collar, whose flaps then cover its top corners. It spans -6 to
  // +56 around the shoulder line, which leaves room for the buttons at +18 and +42.
  Cloth(cr, {Pt{kCenterX - 8, l.shoulderY - 6, true}, Pt{kCenterX + 8, l.shoulderY - 6, true},
             Pt{kCenterX + 8, l.shoulderY + 56, true}, Pt{kCenterX - 8, l.shoulderY + 56, true}},
        Tone(c, 0.1), 2.5);
  for (int i = 0; i < 2; ++i) Button(cr, kCenterX, l.shoulderY + 18 + i * 24, 4.5, Tone(c, 0.6));
  BothSides(cr, [&](cairo_t* ctx) {
    Cloth(ctx, {Pt{kCenterX - 6, l.shoulderY - 4, true}, Pt{kCenterX - l.neckHalfW - 6, l.shoulderY - 22, true},
                Pt{kCenterX - l.neckHalfW - 26, l.shoulderY - 4}, Pt{kCenterX - 30, l.shoulderY + 22, true}},
          Tone(c, 0.2), 3);
  });
  // A small chest badge, drawn once on the viewer's left because it is outside BothSides.
  draw::Flat(cr, [&](cairo_t* ctx) { draw::EllipsePath(ctx, kCenterX - 52, l.chestY + 2, 9, 6); }, Tone(c, -0.35), 1.8);
}

// Turns a cut into a painter with the signature Family takes. The cut is captured by value because
// the returned function outlives this parameter; a reference would dangle as soon as SewnOne
// returned.
Paint SewnOne(TopCut cut) {
  return [cut](cairo_t* cr, const Landmarks& l, const Color& c) { SewnInner(cr, l, c, cut); };
}

// Sewn inners: necklines, sleeves, collars and prints on the close-fitting layer.
std::vector<std::pair<std::string, TopCut>> SewnInners(const Landmarks& l, bool male) {
  // Seven cuts, in the same order as the rows of `boys` in Inners. The hem heights are worked out
  // from the landmarks given here and stored in the cut, so the painter must later be run with the
  // same landmarks. Designated initialisers have to follow the field order of TopCut.
  if (male) {
    return {{"henley", {.sleeves = SleeveCut::Long, .hemY = l.hipY, .buttons = 3}},
            {"vee", {.neck = Neckline::Vee, .sleeves = SleeveCut::Short, .hemY = l.hipY}},
            {"startank", {.neck = Neckline::Straps, .sleeves = SleeveCut::None, .hemY = l.hipY - 10,
                          .print = Print::Stars}},
            {"checkshirt", {.sleeves = SleeveCut::Short, .collar = Collar::Shirt, .hemY = l.hipY, .buttons = 3,
                            .pocket = true, .print = Print::Checks}},
            {"boat", {.neck = Neckline::Boat, .sleeves = SleeveCut::Long, .hemY = l.hipY - 6}},
            {"dots", {.sleeves = SleeveCut::Elbow, .hemY = l.hipY, .print = Print::Dots}},
            {"grandad", {.neck = Neckline::Vee, .sleeves = SleeveCut::Elbow, .hemY = l.hipY + 6, .buttons = 3,
                         .pocket = true}}};
  }
  // Five cuts, matched by position with the rows of `girls`. Their hems hang from the waist, where
  // the boys' hang from the hip.
  return {{"halter", {.neck = Neckline::Halter, .sleeves = SleeveCut::None, .hemY = l.waistY + 24}},
          {"ruffle", {.sleeves = SleeveCut::Long, .collar = Collar::Ruffle, .hemY = l.waistY + 36}},
          {"boat", {.neck = Neckline::Boat, .sleeves = SleeveCut::Elbow, .hemY = l.waistY + 40, .print = Print::Dots}},
          {"hearts", {.neck = Neckline::Vee, .sleeves = SleeveCut::Short, .hemY = l.waistY + 40,
                      .print = Print::Hearts}},
          {"bell", {.neck = Neckline::Square, .sleeves = SleeveCut::Bell, .hemY = l.waistY + 30}}};
}

}  // namespace

// Registers the default and then the colour families with the builder, for one avatar per call.
// The male branch returns early, so names such as "tee" or "boat" can appear in both branches
// without meeting in one run.
void Inners(CategoryBuilder& b) {
  if (b.Male()) {
    // The default has a single look, so its painter ignores the colour argument and passes fixed
    // colours to Undershirt.
    b.Default(kPlain, [](cairo_t* cr, const Landmarks& l, const Color&) {
      Undershirt(cr, l, draw::Hex("#F4F8FF"), draw::Hex("#9CC0F0"));
    });
    b.Family("tee", {kSky, kMint, kCharcoal, kRed},
             [](cairo_t* cr, const Landmarks& l, const Color& c) { Tee(cr, l, c, true); });
    b.Family("shirt", {kWhite, kSky, kRose}, CollarShirt);
    b.Family("stripes", {kNavy, kRed, kForest}, StripedTee);
    b.Family("polo", {kLemon, kMint, kNavy}, Polo);
    b.Family("knit", {kCream, kCharcoal, kForest}, Turtleneck);
    const std::vector<std::vector<Swatch>> boys{{kCream, kNavy, kForest}, {kWhite, kCharcoal, kSky}, {kNavy, kRed, kBlack},
                                                {kRed, kSky, kForest},    {kWhite, kNavy, kMint},    {kLemon, kSky, kCharcoal},
                                                {kWhite, kKhaki, kSky}};
    size_t i = 0;
    // The index walks `boys` in step with the cuts and is not range-checked, so a cut added to
    // SewnInners needs a swatch row at the same position.
    for (const auto& [name, cut] : SewnInners(b.L(), true)) b.Family(name, boys[i++], SewnOne(cut));
    return;
  }
  b.Default(kPlain, [](cairo_t* cr, const Landmarks& l, const Color&) {
    Camisole(cr, l, draw::Hex("#FFF7F3"));
  });
  b.Family("tee", {kRose, kSky, kMint, kLemon},
           [](cairo_t* cr, const Landmarks& l, const Color& c) { Tee(cr, l, c, false); });
  b.Family("blouse", {kCream, kLilac, kPeach}, PuffBlouse);
  b.Family("sailor", {kNavy, kRed, kSky}, Sailor);
  b.Family("knit", {kCream, kRose, kLilac}, Turtleneck);
  // Cuts both wear.
  b.Family("shirt", {kWhite, kSky, kLilac}, CollarShirt);
  b.Family("stripes", {kNavy, kRed, kRose}, StripedTee);
  b.Family("polo", {kLemon, kMint, kRose}, Polo);
  const std::vector<std::vector<Swatch>> girls{{kRose, kMint, kBlack}, {kWhite, kLilac, kSky}, {kNavy, kRed, kLemon},
                                               {kWhite, kRose, kSky},  {kPeach, kMint, kLilac}};
  size_t i = 0;
  // Pairs cuts and swatches by position as in the male branch: inserting a row in the middle of
  // one list shifts the colours of all later cuts unless the other list gets its row too.
  for (const auto& [name, cut] : SewnInners(b.L(), false)) b.Family(name, girls[i++], SewnOne(cut));
}

}  // namespace contentgen::dressup::clothes
