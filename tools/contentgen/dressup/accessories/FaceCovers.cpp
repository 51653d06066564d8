// Face covers: masks over the mouth and nose, eye masks with openings the eyes show
// through, bandanas and chiffon veils. They sit over glasses and under the hair.

#include "tools/contentgen/dressup/accessories/Accessories.h"

namespace contentgen::dressup::accessories {

namespace {

using namespace clothes::swatch;
using clothes::Cloth;
using clothes::ClothPath;
using clothes::Fold;
using clothes::Outline;
using clothes::Tone;

// Ear loops from the cover's side to behind the ear, drawn on both sides.
void EarLoops(cairo_t* cr, const Landmarks& l, double y0, double y1, const Color& c) {
  // Only the left loop is given, from y0 at the front, round the ear, to y1. The front ends have
  // fixed x positions, so a caller chooses just the two heights.
  clothes::BothSides(cr, [&](cairo_t* ctx) {
    draw::StrokePath(ctx, [&](cairo_t* p) {
      draw::SmoothOpen(p, {Pt{kCenterX - 124, y0}, Pt{l.earX - 2, l.earY - 16}, Pt{l.earX - 8, l.earY + 12},
                           Pt{kCenterX - 112, y1}});
    }, Tone(c, -0.2), 3);
  });
}

void Mask(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double top = l.noseY - 12;
  // The loops come before the cloth so that it hides their front ends: the upper one starts 124
  // units from the centre, 4 inside the mask's corner at 128.
  EarLoops(cr, l, top + 12, l.mouthY + 26, c);
  // This is the left half only, from the top of the centre line round to its bottom; Symmetric
  // adds the right half. The first and last points must stay on kCenterX for the halves to meet.
  const std::vector<Pt> mask = draw::Symmetric(
      {Pt{kCenterX, top - 4}, Pt{kCenterX - 70, top + 2}, Pt{kCenterX - 128, top + 12, true},
       Pt{kCenterX - 116, l.mouthY + 18}, Pt{kCenterX - 74, l.chinY - 18}, Pt{kCenterX, l.chinY - 6}},
      kCenterX);
  Cloth(cr, mask, c, 3.2);
  // Two pleats, each sagging 6 units in the middle to suggest a curved face.
  for (double dy : {22.0, 44.0}) {
    Fold(cr, {Pt{kCenterX - 108, top + dy}, Pt{kCenterX, top + dy + 6}, Pt{kCenterX + 108, top + dy}}, c, 2.5, 0.55);
  }
}

// An eye mask: a band across the eyes with two openings (even-odd, so the eyes show).
void EyeMask(cairo_t* cr, const Landmarks& l, const Color& c, bool flared) {
  const double y = l.eyeY;
  // The left half of the band is built point by point from top centre, round the outside, to
  // bottom centre. The push order is the outline's order, so a point added out of turn would make
  // the shape cross itself.
  std::vector<Pt> left{Pt{kCenterX, y - 22}, Pt{kCenterX - 44, y - 38}, Pt{l.eyeX - 30, y - 50}};
  // Only the outer side differs: the flared mask sweeps up to a tip 84 units beyond the eye and 70
  // above it, while the plain one stays within 66 units.
  if (flared) {
    left.push_back(Pt{l.eyeX - 84, y - 70, true});
    left.push_back(Pt{l.eyeX - 64, y + 8});
  } else {
    left.push_back(Pt{l.eyeX - 66, y - 26});
    left.push_back(Pt{l.eyeX - 66, y + 14});
  }
  // Both shapes share the lower edge. It rises from y + 40 to y + 20 at the centre line, which
  // leaves room for the nose.
  left.push_back(Pt{l.eyeX - 30, y + 48});
  left.push_back(Pt{kCenterX - 28, y + 40});
  left.push_back(Pt{kCenterX, y + 20, true});
  const std::vector<Pt> band = draw::Symmetric(left, kCenterX);
  auto path = [&](cairo_t* p) {
    // Under the even-odd rule an ellipse inside the band cuts a hole, but any part of it outside
    // would be painted instead. The openings run from y - 38 to y + 42, between band points at y -
    // 50 and y + 48, so resize the two together.
    cairo_set_fill_rule(p, CAIRO_FILL_RULE_EVEN_ODD);
    draw::SmoothClosed(p, band);
    for (double x : {l.eyeX, 2 * kCenterX - l.eyeX}) draw::EllipsePath(p, x, y + 2, 42, 40);
  };
  // The band's ties behind the head.
  clothes::BothSides(cr, [&](cairo_t* ctx) {
    // The ties start at eyeX - 60, inside the band's edge, and are drawn before it so the band
    // covers their ends.
    draw::StrokePath(ctx, [&](cairo_t* p) {
      draw::SmoothOpen(p, {Pt{l.eyeX - 60, y - 6}, Pt{l.earX - 4, l.earY - 20}});
    }, draw::OutlineOf(c), 4);
  });
  ClothPath(cr, path, c, 3.2);
  if (flared) {
    const Color gem = draw::Hex("#F79BB3");
    // The second value is the first mirrored about the centre: 2 * kCenterX - (eyeX - 44).
    for (double x : {l.eyeX - 44, 2 * kCenterX - l.eyeX + 44}) {
      draw::Flat(cr, [&](cairo_t* p) { draw::EllipsePath(p, x, y - 46, 6, 6); }, gem, 1.8);
    }
    draw::Flat(cr, [&](cairo_t* p) { draw::StarPath(p, kCenterX, y - 22, 12, 5); }, draw::Hex("#FFFDF8"), 2);
  }
}

// A pirate's patch over the viewer's right eye, its strap across the forehead.
void EyePatch(cairo_t* cr, const Landmarks& l, const Color& c) {
  // eyeX is the left eye, so the other is found by mirroring: with the centre at 300, an eye at
  // 240 gives 360. The patch sits on one side only, so BothSides is not used.
  const double x = 2 * kCenterX - l.eyeX, y = l.eyeY + 2;
  // The strap is one line from ear to ear that passes behind the patch, so it has to be drawn
  // first.
  draw::StrokePath(cr, [&](cairo_t* p) {
    draw::SmoothOpen(p, {Pt{l.earX + 6, l.earY - 50}, Pt{kCenterX - 40, l.browY - 34}, Pt{x - 20, y - 30},
                         Pt{x + 36, y - 10}, Pt{2 * kCenterX - l.earX - 4, l.earY - 10}});
  }, draw::OutlineOf(c), 5);
  Cloth(cr, {Pt{x - 44, y - 36}, Pt{x + 44, y - 34}, Pt{x + 48, y + 12}, Pt{x, y + 46}, Pt{x - 48, y + 12}}, c, 3.2);
  draw::FillPath(cr, [&](cairo_t* p) { draw::StarPath(p, x, y + 2, 12, 5); }, draw::WithAlpha(draw::kWhite, 0.7));
}

// An animal muzzle over the mouth: a round snout with a nose and a smile.
void Muzzle(cairo_t* cr, const Landmarks& l, const Color& c) {
  // The snout is centred 4 units below the midpoint of nose and mouth: heights of 340 and 400
  // would give 374.
  const double y = (l.noseY + l.mouthY) / 2 + 4;
  EarLoops(cr, l, y - 10, y + 20, c);
  draw::Shaded(cr, [&](cairo_t* p) { draw::EllipsePath(p, kCenterX, y, 62, 46); },
               draw::Shade{.fill = c, .shiftX = -4, .shiftY = -4, .lineWidth = 3.2});
  draw::Flat(cr, [&](cairo_t* p) { draw::HeartPath(p, kCenterX, y - 22, 30); }, Tone(c, -0.55), 2);
  draw::StrokePath(cr, [&](cairo_t* p) {
    // The smile is two curves that meet at the centre, y + 8. A single smooth curve through the
    // same points would round off the peak between them.
    draw::SmoothOpen(p, {Pt{kCenterX - 22, y + 10}, Pt{kCenterX - 10, y + 20}, Pt{kCenterX, y + 8}});
    draw::SmoothOpen(p, {Pt{kCenterX, y + 8}, Pt{kCenterX + 10, y + 20}, Pt{kCenterX + 22, y + 10}});
  }, Tone(c, -0.55), 3);
}

// A tinted visor across both eyes, held by a band round the head.
void Visor(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double y = l.eyeY;
  // The left half of the lens, from top centre to bottom centre. The last point is 12 units higher
  // than the one before it, which makes the notch for the nose.
  const std::vector<Pt> lens = draw::Symmetric(
      {Pt{kCenterX, y - 40}, Pt{l.eyeX - 40, y - 44}, Pt{l.eyeX - 76, y - 26, true}, Pt{l.eyeX - 70, y + 24},
       Pt{l.eyeX - 20, y + 40}, Pt{kCenterX - 24, y + 30}, Pt{kCenterX, y + 18, true}},
      kCenterX);
  // The lens is translucent and would not hide the band, so the band stops at eyeX - 72, close to
  // the lens's outer edge.
  clothes::BothSides(cr, [&](cairo_t* ctx) {
    draw::StrokePath(ctx, [&](cairo_t* p) { draw::SmoothOpen(p, {Pt{l.eyeX - 72, y - 6}, Pt{l.earX - 4, l.earY - 20}}); },
                     draw::OutlineOf(c), 6);
  });
  // Only the fill is thinned to 0.7, so the eyes show through the tint. The outline colour is
  // passed separately, taken from the full colour.
  draw::Shaded(cr, Outline(lens),
               draw::Shade{.fill = draw::WithAlpha(c, 0.7), .outline = draw::OutlineOf(c), .lineWidth = 3.6, .highlight = false});
  // A slanted glint 18 units wide, placed over the left eye only.
  draw::FillPath(cr, [&](cairo_t* p) {
    cairo_move_to(p, l.eyeX - 40, y + 10);
    cairo_line_to(p, l.eyeX - 10, y - 34);
    cairo_line_to(p, l.eyeX + 8, y - 34);
    cairo_line_to(p, l.eyeX - 22, y + 10);
    cairo_close_path(p);
  }, draw::WithAlpha(draw::kWhite, 0.5));
}

// These two wrappers fix the flared flag, giving EyeMask the three-argument form the other
// drawings passed to Family have.
void Masquerade(cairo_t* cr, const Landmarks& l, const Color& c) { EyeMask(cr, l, c, true); }
void Domino(cairo_t* cr, const Landmarks& l, const Color& c) { EyeMask(cr, l, c, false); }

void Bandana(cairo_t* cr, const Landmarks& l, const Color& c) {
  const double top = l.noseY - 6;
  const std::vector<Pt> cloth = draw::Symmetric(
      {Pt{kCenterX, top - 4}, Pt{kCenterX - 134, top + 2, true}, Pt{kCenterX - 118, l.mouthY + 24},
       Pt{kCenterX - 58, l.chinY + 20}, Pt{kCenterX, l.chinY + 58, true}},
      kCenterX);
  Cloth(cr, cloth, c, 3.2);
  // The dots are laid out on a plain grid that ignores the cloth's shape; the clip trims those
  // that cross its edge.
  draw::Clipped(cr, Outline(cloth), [&](cairo_t* in) {
    draw::SetColor(in, draw::WithAlpha(draw::kWhite, 0.8));
    for (int row = 0; row < 4; ++row) {
      for (int col = -4; col <= 4; ++col) {
        // Odd rows shift by 14, half the spacing of 28, which staggers the dots. Row 1, column 0
        // lands at kCenterX + 14, top + 44.
        draw::EllipsePath(in, kCenterX + col * 28 + (row % 2) * 14, top + 18 + row * 26, 4, 4);
      }
    }
    // All the dots are gathered into one path and filled once, with the colour set before the
    // loops.
    cairo_fill(in);
  });
  Fold(cr, {Pt{kCenterX - 90, top + 30}, Pt{kCenterX - 30, l.chinY + 10}}, c, 2.5, 0.5);
  Fold(cr, {Pt{kCenterX + 90, top + 30}, Pt{kCenterX + 30, l.chinY + 10}}, c, 2.5, 0.5);
}

void Veil(cairo_t* cr, const Landmarks& l, const Color& c) {
  // Chiffon from the bridge of the nose, hugging the cheeks, down past the chin.
  const double top = l.noseY - 4;
  std::vector<Pt> left{Pt{kCenterX, top - 2}, Pt{kCenterX - 70, top}, Pt{kCenterX - 126, top + 4, true},
                       Pt{kCenterX - 114, l.mouthY + 20}, Pt{kCenterX - 104, l.chinY + 8}};
  for (int i = 0; i < 4; ++i) {
    // Four scallops of 26 units take the hem from kCenterX - 104 to the centre. The first ends at
    // kCenterX - 78 and the last exactly on kCenterX, where the mirrored half must join.
    const double x = kCenterX - 104 + 104.0 * (i + 1) / 4;
    // Each scallop dips 12 units below the point that ends it, and each step is 4 lower than the
    // last, so the hem hangs deepest near the middle.
    left.push_back(Pt{x - 13, l.chinY + 36 + i * 4});
    left.push_back(Pt{x, l.chinY + 24 + i * 4, i < 3});
  }
  const std::vector<Pt> veil = draw::Symmetric(left, kCenterX);
  const draw::PathFn path = Outline(veil);
  // The fill is see-through so the mouth stays visible. The outline waits until after the gathers,
  // so it runs over them.
  draw::FillPath(cr, path, draw::WithAlpha(c, 0.6));
  // Soft gathers falling from the top edge.
  for (double x : {-70.0, -30.0, 30.0, 70.0}) {
    // The lower end is 1.1 times as far from the centre as the upper, 77 units for 70, so the
    // gathers fan out.
    Fold(cr, {Pt{kCenterX + x, top + 16}, Pt{kCenterX + x * 1.1, l.chinY + 20}}, c, 2.2, 0.35);
  }
  draw::StrokePath(cr, path, draw::WithAlpha(draw::OutlineOf(c), 0.9), 3);
  // Little gold coins along the top edge.
  const Color gold = draw::Hex("#F4CF6B");
  // The coins are 27 units apart and follow a shallow curve: i * i * 0.4 adds nothing at the
  // centre and 6.4 units at the outermost coins.
  for (int i = -4; i <= 4; ++i) {
    draw::Flat(cr, [&](cairo_t* p) { draw::EllipsePath(p, kCenterX + i * 27, top + 4 + (i * i) * 0.4, 6, 6); }, gold, 1.8);
  }
}

// A festival fox mask over the upper face: ears up into the hair, almond openings for the
// eyes, painted markings in the item's colour.
void FoxMask(cairo_t* cr, const Landmarks& l, const Color& c) {
  // The mask itself is this fixed off-white; the item's colour goes into the markings and the
  // ties.
  const Color base = draw::Hex("#FFFDF8");
  const double y = l.eyeY;
  const std::vector<Pt> face = draw::Symmetric(
      {Pt{kCenterX, y - 92}, Pt{kCenterX - 60, y - 98}, Pt{kCenterX - 104, y - 150, true}, Pt{kCenterX - 126, y - 70},
       Pt{kCenterX - 136, y + 8}, Pt{kCenterX - 96, y + 50}, Pt{kCenterX - 30, y + 58}, Pt{kCenterX, y + 70, true}},
      kCenterX);
  auto path = [&](cairo_t* p) {
    cairo_set_fill_rule(p, CAIRO_FILL_RULE_EVEN_ODD);
    draw::SmoothClosed(p, face);
    // Multiplying by side makes positive offsets point away from the nose for both eyes. The inner
    // corner is at y + 10 and the outer at y - 24, so both openings slant upwards.
    for (int side : {-1, 1}) {
      const double x = side < 0 ? l.eyeX : 2 * kCenterX - l.eyeX;
      draw::SmoothClosed(p, {Pt{x - side * 40, y + 10, true}, Pt{x - side * 6, y - 36}, Pt{x + side * 38, y - 24, true},
                             Pt{x + side * 10, y + 34}});
    }
  };
  clothes::BothSides(cr, [&](cairo_t* ctx) {
    // The ties begin just inside the mask's edge and are painted first, so the mask covers their
    // ends.
    draw::StrokePath(ctx, [&](cairo_t* p) {
      draw::SmoothOpen(p, {Pt{kCenterX - 130, y - 10}, Pt{l.earX - 4, l.earY - 24}});
    }, draw::OutlineOf(c), 4);
  });
  clothes::ClothPath(cr, path, base, 3.2);
  // Markings: inner ears, brows over the eye openings, whisker dots and a nose tip.
  draw::Clipped(cr, Outline(face), [&](cairo_t* in) {
    // The clip follows the face outline without its eye openings, so it does not keep paint out of
    // them. The markings avoid them by position: the brows stay at y - 40 or higher, while the
    // openings' upper points are at y - 36.
    clothes::BothSides(in, [&](cairo_t* ctx) {
      draw::FillPath(ctx, [&](cairo_t* p) {
        draw::SmoothClosed(p, {Pt{kCenterX - 70, y - 100}, Pt{kCenterX - 100, y - 138, true}, Pt{kCenterX - 110, y - 84}});
      }, c);
      draw::StrokePath(ctx, [&](cairo_t* p) {
        draw::SmoothOpen(p, {Pt{l.eyeX - 34, y - 40}, Pt{l.eyeX + 4, y - 52}, Pt{l.eyeX + 30, y - 44}});
      }, c, 6);
      for (int k = 0; k < 3; ++k) {
        // The dots step outwards by 14 and upwards by 4: 74, 88 and 102 units from the centre, at
        // y + 40, y + 36 and y + 32.
        draw::FillPath(ctx, [&](cairo_t* p) { draw::EllipsePath(p, kCenterX - 74 - k * 14, y + 40 - k * 4, 3.5, 3.5); }, c);
      }
    });
    // The nose tip and forehead mark lie on the centre line, so they stay outside BothSides, which
    // would paint them twice.
    draw::FillPath(in, [&](cairo_t* p) { draw::EllipsePath(p, kCenterX, y + 56, 14, 10); }, draw::Mix(c, draw::kInk, 0.4));
    draw::FillPath(in, [&](cairo_t* p) { draw::EllipsePath(p, kCenterX, y - 62, 6, 10); }, c);
  });
}

}  // namespace

void FaceCovers(clothes::CategoryBuilder& b) {
  // The girls' list has the same eight families as the boys', with some other colours, plus the
  // veil. "domino" and "masquerade" share EyeMask, so their outlines must stay clearly different:
  // CheckWardrobe reports cuts of one category as recolours when under 2 percent of their painted
  // pixels differ.
  if (b.Male()) {
    b.Family("mask", {kWhite, kCharcoal, kSky}, Mask);
    b.Family("domino", {kBlack, kRed, kNavy}, Domino);
    b.Family("bandana", {kRed, kNavy, kForest}, Bandana);
    b.Family("fox", {kRed, kNavy, kBlack}, FoxMask);
    b.Family("masquerade", {kGold, kBlack, kNavy}, Masquerade);
    b.Family("patch", {kBlack, kBrown, kNavy}, EyePatch);
    b.Family("muzzle", {kBrown, kCream, kCharcoal}, Muzzle);
    b.Family("visor", {kSky, kRed, kMint}, Visor);
    return;
  }
  b.Family("mask", {kWhite, kRose, kSky}, Mask);
  b.Family("masquerade", {kGold, kLilac, kBlack}, Masquerade);
  b.Family("veil", {kRose, kLilac, kMint}, Veil);
  b.Family("fox", {kRed, kLilac, kSky}, FoxMask);
  // Cuts both wear.
  b.Family("domino", {kBlack, kRose, kSky}, Domino);
  b.Family("bandana", {kRed, kRose, kSky}, Bandana);
  b.Family("patch", {kBlack, kRose, kLilac}, EyePatch);
  b.Family("muzzle", {kCream, kBrown, kRose}, Muzzle);
  b.Family("visor", {kRose, kSky, kLilac}, Visor);
}

}  // namespace contentgen::dressup::accessories
