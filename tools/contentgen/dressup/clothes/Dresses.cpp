// Dresses: one-piece outfits that replace the inner and the bottom. For boys the same slot
// holds full outfits (overalls, a suit, a robe).

#include <cmath>

#include "tools/contentgen/dressup/clothes/Garments.h"
#include "tools/contentgen/dressup/clothes/Limbs.h"
#include "tools/contentgen/dressup/clothes/Sewn.h"
#include "tools/contentgen/dressup/clothes/Swatches.h"

namespace contentgen::dressup::clothes {

namespace {

using namespace swatch;

const Color kLace = draw::Hex("#FFFDF8");

// Draws n - 1 folds that split the skirt into n parts and spread towards the hem. For n = 4, f is
// -0.5, 0 and 0.5; with a top half width of 60 the first starts 0.5 * 60 * 0.9 = 27 left of the
// centre. An even n puts one fold on the centre line, an odd n none, and n below 2 draws nothing.
void SkirtFolds(cairo_t* cr, const Landmarks& l, const SkirtCut& s, const Color& c, int n) {
  const double top = TorsoHalf(l, s.topY + 20, s.ease), hem = TorsoHalf(l, l.hipY, s.ease) + s.flare;
  for (int i = 1; i < n; ++i) {
    const double f = -1 + 2.0 * i / n;
    Fold(cr, {Pt{kCenterX + f * top * 0.9, s.topY + 24}, Pt{kCenterX + f * hem * 0.92, s.hemY - 8}}, c);
  }
}

void FairyDress(cairo_t* cr, const Landmarks& l, const Color& c) {
  // Sleeves go first, so the bodice painted later covers their inner ends.
  BothSides(cr, [&](cairo_t* ctx) {
    Cloth(ctx, Sleeve(l, 0, 0.24, 6, 2, 16), c);
    // The sleeve runs from 0 to 0.24 along the arm, so a frame at 0.27 sets the lace just past its
    // edge.
    const ArmFrame f = ArmAt(l, 0.27);
    Scallops(ctx, f.x - f.half - 14, f.x + f.half + 10, f.y - 4, 6, kLace);
  });
  SkirtCut s;
  s.topY = l.waistY - 6;
  s.hemY = l.kneeY - 36;
  s.flare = 78;
  s.wave = 10;
  // The same hip-plus-flare width that SkirtFolds uses, so the lace follows the hem when the flare
  // changes.
  const double hemHalf = TorsoHalf(l, l.hipY, s.ease) + s.flare;
  // Laid down before the skirt, which then hides all but the part hanging below the hem.
  Scallops(cr, Lx(hemHalf) - 6, kCenterX + hemHalf + 6, s.hemY + 8, 9, kLace);
  Cloth(cr, Skirt(l, s), c);
  SkirtFolds(cr, l, s, c, 6);
  // The bodice ends 8 below the waist and the skirt starts 6 above it. This overlap of 14 keeps
  // skin from showing at the join, and the sash later hides both edges.
  BodiceCut b;
  b.neckHalf = l.neckHalfW + 2;
  b.neckDepth = 14;
  b.hemY = l.waistY + 8;
  b.ease = 5;
  Cloth(cr, Bodice(l, b), c);
  BothSides(cr, [&](cairo_t* ctx) {
    // One half of the collar. The other side's copy meets it at the centre line on top, while the
    // lower front points stop 4 short of it and leave a small notch.
    Cloth(ctx,
          {Pt{kCenterX, l.shoulderY - 2, true}, Pt{kCenterX - l.neckHalfW - 4, l.shoulderY - 20},
           Pt{kCenterX - l.neckHalfW - 22, l.shoulderY - 2}, Pt{kCenterX - 30, l.shoulderY + 22},
           Pt{kCenterX - 4, l.shoulderY + 12}},
          kLace, 3);
  });
  for (int i = 0; i < 2; ++i) Button(cr, kCenterX, l.shoulderY + 48 + i * 36, 6, kLace);
  const Color sash = draw::Hex("#F79BB3");
  // Covers 12 above to 12 below the waist, enough to hide the skirt's top and the bodice's hem.
  // Its ease of 8 is larger than the bodice's 5, so it wraps outside the dress.
  Cloth(cr,
        {Pt{Lx(TorsoHalf(l, l.waistY, 8)), l.waistY - 12, true}, Pt{kCenterX + TorsoHalf(l, l.waistY, 8), l.waistY - 12, true},
         Pt{kCenterX + TorsoHalf(l, l.waistY + 12, 8), l.waistY + 12, true}, Pt{Lx(TorsoHalf(l, l.waistY + 12, 8)), l.waistY + 12, true}},
        sash, 3);
  Bow(cr, kCenterX, l.waistY, 76, sash);
}

void Sundress(cairo_t* cr, const Landmarks& l, const Color& c) {
  SkirtCut s;
  s.topY = l.waistY - 10;
  s.hemY = l.kneeY - 10;
  s.flare = 52;
  s.wave = 6;
  Cloth(cr, Skirt(l, s), c);
  SkirtFolds(cr, l, s, c, 4);
  // The bodice overlaps the top 10 units of the skirt, and the bow drawn at the end sits over that
  // join.
  BodiceCut b;
  b.strapHalf = 7;
  b.neckDepth = 54;
  b.hemY = l.waistY;
  b.ease = 5;
  Cloth(cr, Bodice(l, b), c);
  // Smocked bodice and a scatter of small flowers.
  for (int i = 0; i < 3; ++i) {
    // Each row is measured at its own height with an ease of 3, against the bodice's 5, so its
    // ends stay just inside the sides. The middle point dips by 3 to suggest a rounded body.
    const double y = l.chestY + 4 + i * 18;
    Fold(cr, {Pt{Lx(TorsoHalf(l, y, 3)), y}, Pt{kCenterX, y + 3}, Pt{kCenterX + TorsoHalf(l, y, 3), y}}, c, 2, 0.45);
  }
  const Color petal = Tone(c, 0.7), centre = draw::Hex("#F4CF6B");
  // Each pair is an offset from the centre line and a height on the canvas. The heights do not
  // follow the landmarks and nothing clips the flowers, so check them against the skirt when the
  // waist, hem or flare changes.
  const double spots[][2] = {{-60, 760}, {40, 740}, {-20, 820}, {70, 830}, {-90, 860}, {10, 880}};
  for (const auto& p : spots) {
    const double x = kCenterX + p[0], y = p[1];
    for (int k = 0; k < 5; ++k) {
      // Five petals, 72 degrees apart and 6 from the middle. With a radius of 5 neighbours
      // overlap, and the centre dot drawn afterwards closes the small hole between them.
      const double a = k * 2 * draw::kPi / 5;
      draw::FillPath(cr, [&](cairo_t* ctx) { draw::EllipsePath(ctx, x + 6 * std::cos(a), y + 6 * std::sin(a), 5, 5); }, petal);
    }
    draw::FillPath(cr, [&](cairo_t* ctx) { draw::EllipsePath(ctx, x, y, 3.5, 3.5); }, centre);
  }
  Bow(cr, kCenterX, l.waistY - 6, 44, Tone(c, -0.12), true);
}

void BallGown(cairo_t* cr, const Landmarks& l, const Color& c) {
  // Two skirts are painted from this cut. The underskirt goes first, starting 100 lower, with 14
  // more length and 8 more flare, so the gown hides all but its rim. It is filled in by position,
  // so it depends on the order of SkirtCut's fields.
  SkirtCut s;
  s.topY = l.waistY - 8;
  s.hemY = l.ankleY + 8;
  s.flare = 130;
  s.wave = 12;
  // An underskirt of tulle peeking below the hem.
  Cloth(cr, Skirt(l, SkirtCut{s.topY + 100, s.hemY + 14, s.flare + 8, 0, 8, s.ease}), Tone(c, 0.55));
  Cloth(cr, Skirt(l, s), c);
  SkirtFolds(cr, l, s, c, 7);
  // Sparkles scattered over the skirt.
  const double sp[][2] = {{-120, 960}, {-40, 880}, {60, 930}, {130, 1020}, {-80, 1050}, {20, 1010}};
  // As with the sundress flowers, the second number is a fixed height on the canvas, not one taken
  // from the landmarks.
  for (const auto& p : sp) {
    draw::FillPath(cr, [&](cairo_t* ctx) { draw::SparklePath(ctx, kCenterX + p[0], p[1], 22); },
                   draw::WithAlpha(draw::kWhite, 0.9));
  }
  BodiceCut b;
  b.strapHalf = 4;
  b.neckDepth = 48;
  b.hemY = l.waistY + 10;
  b.ease = 4;
  // Kept as a plain, changeable outline because the waist point is moved before painting.
  auto body = Bodice(l, b);
  // Takes the last point of the outline as the middle of the hem and pulls it down by 14. If
  // Bodice ever ended its outline elsewhere, another part of the dress would be stretched.
  body.back().y += 14;  // a pointed basque waist
  // Marks the point as a corner, so the smoothing does not round the tip off.
  body.back().sharp = true;
  Cloth(cr, body, c);
  // Off-shoulder ruffles.
  BothSides(cr, [&](cairo_t* ctx) {
    // The ruffle is placed from a frame near the top of the arm, so it moves with the arm. It
    // comes after the bodice and lies over the shoulder edge.
    const ArmFrame f = ArmAt(l, 0.12);
    Cloth(ctx,
          {Pt{f.x + 34, f.y - 26}, Pt{f.x - f.half - 14, f.y - 10}, Pt{f.x - f.half - 10, f.y + 22, true},
           Pt{f.x + f.half - 2, f.y + 24, true}, Pt{f.x + 36, f.y + 4}},
          Tone(c, 0.4), 3);
  });
  draw::Flat(cr, [&](cairo_t* ctx) { draw::HeartPath(ctx, kCenterX, l.waistY - 2, 30); }, Tone(c, 0.6), 2.5);
}

// Painted from the inside out: the tee's sleeves and body, the trousers, the bib with its pocket,
// then straps, buttons and turn-ups. Each layer hides the raw edge of the one before, so the order
// matters.
void Overalls(cairo_t* cr, const Landmarks& l, const Color& c) {
  const Color tee = draw::Hex("#FBF8F5");
  BothSides(cr, [&](cairo_t* ctx) { Cloth(ctx, Sleeve(l, 0, 0.3, 5, 5), tee); });
  BodiceCut t;
  t.neckHalf = l.neckHalfW + 6;
  t.neckDepth = 18;
  // The tee runs 30 below the top of the trousers, so it looks tucked in and leaves no gap.
  t.hemY = l.waistY + 20;
  Cloth(cr, Bodice(l, t), tee);
  TrouserCut s;
  s.topY = l.waistY - 10;
  s.hemY = l.ankleY - 30;
  s.ease = 12;
  s.hemFlare = 4;
  Cloth(cr, Trousers(l, s), c);
  // Bib and straps.
  const double bibHalf = l.chestHalfW - 24;
  // The bib ends at the waist, 10 below the top of the trousers, and widens by 6 on each side.
  // With a chest half width of 70 it is 46 to each side on top and 52 at the waist.
  Cloth(cr,
        {Pt{kCenterX - bibHalf, l.chestY - 6, true}, Pt{kCenterX + bibHalf, l.chestY - 6, true},
         Pt{kCenterX + bibHalf + 6, l.waistY, true}, Pt{kCenterX - bibHalf - 6, l.waistY, true}},
        c);
  Cloth(cr,
        {Pt{kCenterX - 28, l.chestY + 14, true}, Pt{kCenterX + 28, l.chestY + 14, true},
         Pt{kCenterX + 26, l.chestY + 56, true}, Pt{kCenterX - 26, l.chestY + 56, true}},
        c, 2.5);
  BothSides(cr, [&](cairo_t* ctx) {
    // The strap starts 6 below the bib's top edge, so the two overlap, and slants in towards the
    // neck.
    Cloth(ctx,
          {Pt{kCenterX - bibHalf, l.chestY, true}, Pt{kCenterX - bibHalf + 20, l.chestY, true},
           Pt{kCenterX - l.neckHalfW - 12, l.shoulderY - 10, true}, Pt{kCenterX - l.neckHalfW - 32, l.shoulderY - 6, true}},
          c, 3);
    // Sits on the lower end of the strap, so it has to follow it.
    Button(ctx, kCenterX - bibHalf + 8, l.chestY + 4, 7, draw::Hex("#F4CF6B"));
    const double cx = TrouserHemCenter(l, s), h = TrouserHemHalf(l, s);
    // The top edge is 2 higher at the outer side than at the inner, which gives the turn-up a
    // slight slant.
    Cloth(ctx,
          {Pt{cx - h - 1, s.hemY - 22, true}, Pt{cx + h + 1, s.hemY - 20, true},
           Pt{cx + h + 1, s.hemY + 2, true}, Pt{cx - h - 1, s.hemY + 2, true}},
          Tone(c, 0.2), 3);
  });
}

// Trousers and sleeves come first, then shirt and tie, and the jacket last with its deep V left
// open over them. The shirt and tie are plain shapes that count on the jacket to cover their
// sides.
void Suit(cairo_t* cr, const Landmarks& l, const Color& c) {
  const Color shirt = draw::Hex("#FBF8F5"), tie = draw::Hex("#EE7F8A");
  TrouserCut s;
  s.topY = l.waistY + 4;
  s.hemY = l.ankleY - 4;
  s.ease = 9;
  Cloth(cr, Trousers(l, s), c);
  BothSides(cr, [&](cairo_t* ctx) {
    // Starts 60 below the hip, clear of the jacket, whose hem is 20 below it.
    Fold(ctx, {Pt{LegCenter(l, l.hipY + 60), l.hipY + 60}, Pt{LegCenter(l, s.hemY - 8), s.hemY - 8}}, c);
    Cloth(ctx, Sleeve(l, 0, 0.94, 7, 2), c);
    const ArmFrame f = ArmAt(l, 0.97);
    // A strip of shirt cuff at 0.97 along the arm, just past the sleeve's end at 0.94. f.nx and
    // f.ny set the direction across the arm: with (1, 0) the strip is 34 wide at the top and 32 at
    // the bottom.
    Cloth(ctx, {Pt{f.x + f.nx * 17, f.y + f.ny * 17 - 10}, Pt{f.x - f.nx * 17, f.y - f.ny * 17 - 10},
                Pt{f.x - f.nx * 16, f.y - f.ny * 16 + 6, true}, Pt{f.x + f.nx * 16, f.y + f.ny * 16 + 6, true}},
          shirt, 2.5);
  });
  BodiceCut j;
  j.neckHalf = l.neckHalfW + 4;
  j.neckDepth = 120;
  j.vNeck = true;
  j.hemY = l.hipY + 20;
  j.ease = 9;
  j.hemEase = 6;
  // Shirt and tie in the jacket's V.
  Cloth(cr, {Pt{kCenterX - l.neckHalfW - 2, l.shoulderY - 20, true}, Pt{kCenterX + l.neckHalfW + 2, l.shoulderY - 20, true},
             Pt{kCenterX + 30, l.chestY + 60}, Pt{kCenterX - 30, l.chestY + 60}},
        shirt, 3);
  // The tie's tip ends 2 above the bottom of the shirt front, so there is shirt behind its whole
  // length.
  Cloth(cr, {Pt{kCenterX - 10, l.shoulderY - 6, true}, Pt{kCenterX + 10, l.shoulderY - 6, true},
             Pt{kCenterX + 14, l.chestY + 40, true}, Pt{kCenterX, l.chestY + 58, true}, Pt{kCenterX - 14, l.chestY + 40, true}},
        tie, 2.5);
  auto jacket = Bodice(l, j);
  // Uses draw::Shaded directly instead of Cloth, to set the highlight strength to 0.4 for this
  // piece.
  draw::Shade shade;
  shade.fill = c;
  shade.highlightAlpha = 0.4;
  draw::Shaded(cr, [&](cairo_t* ctx) { draw::SmoothClosed(ctx, jacket); }, shade);
  // Lapels and buttons.
  BothSides(cr, [&](cairo_t* ctx) {
    // Follows the jacket, so that the lapels lie over the edge of the V. They stop 2 from the
    // centre line, and the pair leaves a gap of 4 where the jacket closes.
    Cloth(ctx, {Pt{kCenterX - l.neckHalfW - 4, l.shoulderY - 18, true}, Pt{kCenterX - l.neckHalfW - 26, l.shoulderY + 10},
                Pt{kCenterX - 40, l.chestY + 10, true}, Pt{kCenterX - 2, l.chestY + 100, true}},
          Tone(c, -0.1), 3);
  });
  Button(cr, kCenterX, l.waistY - 8, 6, Tone(c, -0.25));
  Button(cr, kCenterX, l.waistY + 30, 6, Tone(c, -0.25));
  // The breast pocket's edge in the shirt colour. It is outside BothSides because a jacket has it
  // on one side only.
  draw::Flat(cr, [&](cairo_t* ctx) { draw::RoundRectPath(ctx, kCenterX + 40, l.chestY + 20, 34, 6, 2); }, shirt, 2);
}

// One cut serves both bodies; flowers only picks the print. The sleeves go behind the body, and
// the obi comes after the print so that no pattern crosses it.
void Robe(cairo_t* cr, const Landmarks& l, const Color& c, bool flowers) {
  BothSides(cr, [&](cairo_t* ctx) {
    // Wide kimono sleeves hanging square from the arm.
    const ArmFrame a = ArmAt(l, 0.05), e = ArmAt(l, 0.62);
    Cloth(ctx, {Pt{a.x + 30, a.y - 24}, Pt{a.x - a.half - 10, a.y - 8}, Pt{e.x - e.half - 26, e.y + 20, true},
                Pt{e.x + e.half + 16, e.y + 30, true}, Pt{a.x + 40, a.y + 60}},
          c);
  });
  BodiceCut b;
  b.neckHalf = l.neckHalfW + 2;
  b.neckDepth = 110;
  b.vNeck = true;
  b.hemY = l.ankleY - 50;
  b.ease = 10;
  // More ease at the hem than the 10 higher up, so the robe widens downwards.
  b.hemEase = 22;
  // Kept in a variable because the same outline is painted and later clips the print.
  auto robe = Bodice(l, b);
  Cloth(cr, robe, c);
  // Crossed collar band: left over right.
  const Color band = Tone(c, 0.55);
  // A single slanting band, not a mirrored pair: it runs from the left of the neck to the right of
  // the centre line.
  Cloth(cr, {Pt{kCenterX - l.neckHalfW - 2, l.shoulderY - 20, true}, Pt{kCenterX - l.neckHalfW + 16, l.shoulderY - 22, true},
             Pt{kCenterX + 24, l.chestY + 92, true}, Pt{kCenterX + 6, l.chestY + 100, true}},
        band, 3);
  // The edge of the front overlap, continuing below the obi to just above the hem.
  Fold(cr, {Pt{kCenterX + 14, l.waistY + 20}, Pt{kCenterX + 22, b.hemY - 10}}, c, 3, 0.7);
  // A traditional print: little crosses, or five-petal flowers for the summer yukata.
  draw::Clipped(cr, Outline(robe), [&](cairo_t* in) {
    draw::SetColor(in, draw::WithAlpha(draw::kWhite, flowers ? 0.7 : 0.45));
    cairo_set_line_width(in, 3);
    for (double y = l.shoulderY + 30; y < b.hemY; y += 60) {
      // Shifts every other row by 30, half a column. A row at y = 300 gives 300 / 60 = 5, which is
      // odd, so it starts at 190; the next, at 360, gives 6 and starts at 160. The divisor has to
      // match the row step of 60, or the rows would stop alternating. Marks outside the robe are
      // cut off by the clip.
      for (double x = 160 + (static_cast<int>(y) / 60 % 2) * 30; x < 450; x += 60) {
        if (flowers) {
          for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * draw::kPi / 5;
            // Petals are only added to the path here. One fill for the whole print keeps the tint
            // even where petals overlap; separate fills would make those spots more opaque.
            draw::EllipsePath(in, x + 6 * std::cos(a), y + 6 * std::sin(a), 4.5, 4.5);
          }
        } else {
          cairo_move_to(in, x - 7, y - 7); cairo_line_to(in, x + 7, y + 7);
          cairo_move_to(in, x + 7, y - 7); cairo_line_to(in, x - 7, y + 7);
        }
      }
    }
    // Petals enclose an area and can be filled. The crosses are bare lines, which a fill would
    // leave blank, so they are stroked.
    if (flowers) {
      cairo_fill(in);
    } else {
      cairo_stroke(in);
    }
  });
  const Color obi = draw::Hex("#F4CF6B");
  // An ease of 14 against the robe's 10 makes the obi stand out a little at the sides.
  const double h = TorsoHalf(l, l.waistY, 14);
  Cloth(cr, {Pt{Lx(h), l.waistY - 26, true}, Pt{kCenterX + h, l.waistY - 26, true},
             Pt{kCenterX + h + 2, l.waistY + 20, true}, Pt{Lx(h + 2), l.waistY + 20, true}},
        obi, 3);
  Fold(cr, {Pt{Lx(h) + 4, l.waistY - 2}, Pt{kCenterX + h - 4, l.waistY - 2}}, obi, 2.5, 0.7);
}

void Prince(cairo_t* cr, const Landmarks& l, const Color& c) {
  const Color white = draw::Hex("#FBF8F5"), gold = draw::Hex("#F4CF6B");
  TrouserCut s;
  s.topY = l.waistY + 4;
  s.hemY = l.ankleY - 4;
  s.ease = 8;
  Cloth(cr, Trousers(l, s), white);
  BothSides(cr, [&](cairo_t* ctx) {
    Cloth(ctx, Sleeve(l, 0, 0.94, 7, 2), c);
    // The gold cuff spans 0.88 to 0.97 along the arm, which covers the sleeve's end at 0.94, and
    // its last argument is 9 where the sleeve has 7.
    Cloth(ctx, ArmBand(l, 0.88, 0.97, 9), gold, 3);
  });
  BodiceCut t;
  t.neckHalf = l.neckHalfW + 2;
  t.neckDepth = 10;
  // Long enough to cover the top of the white trousers, which therefore get no waistband.
  t.hemY = l.crotchY + 40;
  t.ease = 9;
  t.hemEase = 16;
  const auto tunic = Bodice(l, t);
  Cloth(cr, tunic, c);
  // A standing collar, two rows of gold buttons, a sash and epaulettes.
  Cloth(cr, {Pt{kCenterX - l.neckHalfW - 4, l.shoulderY - 30, true}, Pt{kCenterX + l.neckHalfW + 4, l.shoulderY - 30, true},
             Pt{kCenterX + l.neckHalfW + 6, l.shoulderY - 8, true}, Pt{kCenterX - l.neckHalfW - 6, l.shoulderY - 8, true}},
        Tone(c, -0.1), 3);
  for (int i = 0; i < 4; ++i) {
    // Four pairs, 22 to each side of the centre, at 26, 66, 106 and 146 below the shoulder line.
    for (int side : {-1, 1}) Button(cr, kCenterX + side * 22, l.shoulderY + 26 + i * 40, 5, gold);
  }
  const std::vector<Pt> sash{Pt{kCenterX - 80, l.shoulderY - 6}, Pt{kCenterX + 10, l.chestY + 60}, Pt{kCenterX + 84, l.waistY + 10}};
  // One width for each of the three points of the sash. It comes after the buttons and so crosses
  // over them.
  Cloth(cr, Tube(sash, {11, 11, 11}, true), draw::Hex("#EE7F8A"), 3);
  const double belt = l.waistY + 16, h = TorsoHalf(l, belt, 12);
  // Spans 8 to 26 below the waist. The sash ends at 10 below it, so the belt hides that end and
  // has to be painted after it.
  Cloth(cr, {Pt{kCenterX - h, belt - 8, true}, Pt{kCenterX + h, belt - 8, true}, Pt{kCenterX + h, belt + 10, true},
             Pt{kCenterX - h, belt + 10, true}},
        Tone(c, -0.3), 3);
  BothSides(cr, [&](cairo_t* ctx) {
    Cloth(ctx, {Pt{l.shoulderX + 44, l.shoulderY - 10}, Pt{l.shoulderX - 6, l.shoulderY - 6}, Pt{l.shoulderX - 10, l.shoulderY + 10},
                Pt{l.shoulderX + 44, l.shoulderY + 10}},
          gold, 2.6);
    // The fringe follows the gold plate and hangs from its lower edge.
    Scallops(ctx, l.shoulderX - 10, l.shoulderX + 30, l.shoulderY + 12, 4, gold);
  });
  Fold(cr, {Pt{kCenterX, belt + 12}, Pt{kCenterX, t.hemY - 4}}, c, 2.5, 0.6);
}

// Does for a DressCut what SewnOne does for a BottomCut: the copy inside the lambda keeps the cut
// alive for later drawing.
Paint Sewn(DressCut cut) {
  return [cut](cairo_t* cr, const Landmarks& l, const Color& c) { SewnDress(cr, l, c, cut); };
}

// The girls' sewn dresses: each a different neckline, sleeve, waist, skirt and trim.
std::vector<std::pair<std::string, DressCut>> GirlsCuts(const Landmarks& l) {
  // Every hem in this list is fixed from l when the list is built, so it only fits the body those
  // landmarks describe. A field that is not set, such as the sleeves of the tiered and skater
  // dresses, takes DressCut's default.
  DressCut empire{.neck = Neckline::Vee, .sleeves = SleeveCut::Flutter, .waistLift = 70, .hemY = l.ankleY - 10,
                  .flare = 70, .wave = 8, .sash = true};
  DressCut tiered{.neck = Neckline::Straps, .hemY = l.crotchY + 80, .flare = 70, .wave = 8, .tiers = 3};
  DressCut shift{.neck = Neckline::Round, .sleeves = SleeveCut::Puff, .collar = Collar::PeterPan, .waistLift = 0,
                 .hemY = l.crotchY + 70, .flare = 18, .buttons = 3};
  DressCut skater{.neck = Neckline::Halter, .hemY = l.crotchY + 50, .flare = 60, .pleats = 8};
  DressCut tea{.neck = Neckline::Square, .sleeves = SleeveCut::Short, .hemY = l.kneeY + 10, .flare = 64, .wave = 6,
               .sash = true, .print = Print::Dots};
  DressCut winter{.neck = Neckline::Round, .sleeves = SleeveCut::Long, .collar = Collar::Shirt, .hemY = l.kneeY + 50,
                  .flare = 40, .laceHem = true, .buttons = 4};
  DressCut sailor{.neck = Neckline::Vee, .sleeves = SleeveCut::Short, .collar = Collar::Sailor, .hemY = l.kneeY - 20,
                  .flare = 50, .pleats = 10};
  DressCut gingham{.neck = Neckline::Boat, .sleeves = SleeveCut::Bell, .waistLift = -20, .hemY = l.kneeY - 40,
                   .flare = 56, .wave = 6, .belt = true, .print = Print::Checks};
  // Dresses gives colours to these by position, so this order is tied to its table of girls'
  // swatches.
  return {{"empire", empire}, {"tiered", tiered}, {"shift", shift}, {"skater", skater},
          {"tea", tea},       {"winter", winter}, {"sailor", sailor}, {"gingham", gingham}};
}

// The boys' sewn outfits: one-piece looks from sportswear to sleepwear.
std::vector<std::pair<std::string, DressCut>> BoysCuts(const Landmarks& l) {
  // The trousers flag picks legs instead of a skirt. Seven of the eight cuts here set it; the
  // tunic does not.
  DressCut track{.neck = Neckline::Round, .sleeves = SleeveCut::Long, .collar = Collar::Shirt, .trousers = true,
                 .hemY = l.ankleY - 20, .flare = 2, .sideStripes = true};
  DressCut coverall{.neck = Neckline::Vee, .sleeves = SleeveCut::Long, .collar = Collar::Shirt, .trousers = true,
                    .hemY = l.ankleY - 10, .flare = 6, .buttons = 3, .belt = true};
  DressCut romper{.neck = Neckline::Round, .sleeves = SleeveCut::Short, .trousers = true, .hemY = l.crotchY + 60,
                  .flare = 6, .buttons = 2, .print = Print::Checks};
  DressCut pyjamas{.neck = Neckline::Vee, .sleeves = SleeveCut::Long, .collar = Collar::Shirt, .trousers = true,
                   .hemY = l.ankleY - 6, .flare = 8, .buttons = 3, .print = Print::Stripes};
  DressCut sailor{.neck = Neckline::Vee, .sleeves = SleeveCut::Short, .collar = Collar::Sailor, .trousers = true,
                  .hemY = l.crotchY + 70, .flare = 8};
  DressCut kit{.neck = Neckline::Vee, .sleeves = SleeveCut::Short, .trousers = true, .hemY = l.crotchY + 66,
               .flare = 10, .sideStripes = true};
  DressCut starry{.neck = Neckline::Round, .sleeves = SleeveCut::Long, .trousers = true, .hemY = l.ankleY - 12,
                  .flare = 4, .print = Print::Stars};
  DressCut tunic{.neck = Neckline::Boat, .sleeves = SleeveCut::Elbow, .waistLift = -60, .hemY = l.crotchY + 90,
                 .flare = 26, .belt = true};
  // The sailor cut is listed as sailorsuit, a different name from the girls' sailor dress.
  return {{"track", track},     {"coverall", coverall}, {"romper", romper}, {"pyjamas", pyjamas},
          {"sailorsuit", sailor}, {"kit", kit},         {"starry", starry}, {"tunic", tunic}};
}

}  // namespace

// Adds one body's families to the builder: first the hand-drawn outfits, then the sewn cuts
// wrapped by Sewn. Unlike Bottoms it sets no default.
void Dresses(CategoryBuilder& b) {
  if (b.Male()) {
    b.Family("overalls", {kDenim, kKhaki, kRed}, Overalls);
    b.Family("suit", {kNavy, kCharcoal, kCream}, Suit);
    b.Family("robe", {kNavy, kForest, kLilac},
             [](cairo_t* cr, const Landmarks& l, const Color& c) { Robe(cr, l, c, false); });
    b.Family("prince", {kNavy, kRed, kForest}, Prince);
    // Eight rows in the order of BoysCuts, from track to tunic. A new cut needs its row at the
    // same place, or the later cuts take the wrong colours.
    const std::vector<std::vector<Swatch>> boys{{kNavy, kRed, kForest},  {kKhaki, kNavy, kCharcoal}, {kSky, kMint, kLemon},
                                                {kSky, kLilac, kMint},   {kNavy, kSky, kRed},      {kRed, kSky, kForest},
                                                {kNavy, kLilac, kCharcoal}, {kBrown, kForest, kRed}};
    size_t i = 0;
    for (const auto& [name, cut] : BoysCuts(b.L())) b.Family(name, boys[i++], Sewn(cut));
    // Leaves before the girls' families, which use some of the same names, such as overalls.
    return;
  }
  b.Family("fairy", {kRose, kSky, kMint}, FairyDress);
  b.Family("sundress", {kLemon, kPeach, kLilac, kSky}, Sundress);
  b.Family("gown", {kLilac, kRose, kSky}, BallGown);
  b.Family("yukata", {kRose, kSky, kMint},
           [](cairo_t* cr, const Landmarks& l, const Color& c) { Robe(cr, l, c, true); });
  // Cuts both wear.
  b.Family("overalls", {kDenim, kRose, kLemon}, Overalls);
  // Rows follow the order of GirlsCuts: the seventh, navy, sky and red, belongs to the sailor
  // dress.
  const std::vector<std::vector<Swatch>> girls{{kLilac, kSky, kMint},  {kCoral, kLemon, kSky}, {kRed, kNavy, kMint},
                                               {kNavy, kRose, kLilac}, {kSky, kRose, kLemon},  {kForest, kRed, kNavy},
                                               {kNavy, kSky, kRed},     {kRed, kSky, kMint}};
  size_t i = 0;
  for (const auto& [name, cut] : GirlsCuts(b.L())) b.Family(name, girls[i++], Sewn(cut));
}

}  // namespace contentgen::dressup::clothes
