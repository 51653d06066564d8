// Ribbon backs: one large ornament behind the head (behind the body and tail hair, in front
// of back hair), so only the part above and beside the head shows.

#include "tools/contentgen/dressup/head/HeadParts.h"

#include <cmath>

namespace contentgen::dressup::head {

namespace {

using draw::Color;
using draw::Pt;

constexpr double kX = kCenterX;

// This bow and the small one are drawn without tails. LaceBow sizes its edging to fit these
// numbers, so change them together.
void BigBow(cairo_t* cr, const Landmarks&, const Color& c) { Bow(cr, kX, 100, 170, 120, c, false); }

void SmallBigBow(cairo_t* cr, const Landmarks&, const Color& c) { Bow(cr, kX, 96, 112, 80, c, false); }

// A bow with a pale lace edge showing behind its loops.
void LaceBow(cairo_t* cr, const Landmarks& L, const Color& c) {
  const Color lace = draw::Hex("#FFFDF8");
  std::vector<Pt> edge;
  for (int i = 0; i < 28; ++i) {
    // The radius alternates between full and 93 percent, giving 14 scallops over 28 points. The
    // count must stay even, or two full-size points would meet where the outline closes.
    const double a = draw::kPi * 2 * i / 28, r = i % 2 == 0 ? 1.0 : 0.93;
    edge.push_back(Pt{kX + std::cos(a) * 172 * r, 104 + std::sin(a) * 84 * r});
  }
  draw::Shaded(cr, [&](cairo_t* k) { draw::SmoothClosed(k, edge); },
               draw::Shade{.fill = lace, .shiftX = -3, .shiftY = -3, .lineWidth = 3, .highlight = false});
  // The bow goes on top of the lace. Its loops reach about 173 sideways against 172 for the lace,
  // so the edging shows mainly above and below.
  BigBow(cr, L, c);
}

// Two long upright loops, like rabbit ears of ribbon.
void BunnyBow(cairo_t* cr, const Landmarks&, const Color& c) {
  for (int side = -1; side <= 1; side += 2) {
    const double s = side;
    draw::Shaded(cr, [&](cairo_t* k) {
      draw::SmoothClosed(k, {Pt{kX + s * 10, 120, true}, {kX + s * 40, 40}, {kX + s * 92, -0}, {kX + s * 124, 12},
                             {kX + s * 104, 70}, {kX + s * 44, 126}});
    }, draw::Shade{.fill = c, .shiftX = -4, .shiftY = -5, .lineWidth = 3.4});
  }
  // Painted last, this knot covers the inner ends of both loops, which start 10 to each side of
  // the centre at y 120.
  draw::Shaded(cr, [](cairo_t* k) { draw::EllipsePath(k, kX, 122, 26, 22); },
               draw::Shade{.fill = c, .shiftX = -2, .shiftY = -2, .lineWidth = 3.2, .highlight = false});
}

void Halo(cairo_t* cr, const Landmarks&, const Color& c) {
  cairo_save(cr);
  // Any path left on the context would otherwise be filled together with the ring.
  cairo_new_path(cr);
  draw::EllipsePath(cr, kX, 66, 128, 30);
  draw::EllipsePath(cr, kX, 66, 104, 18);
  // With the even-odd rule the inner ellipse becomes a hole, leaving a ring 24 wide at the sides
  // and 12 at the top and bottom. The gradient runs from 36 to 96, exactly the outer ellipse's
  // height.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  draw::SetGradient(cr, draw::Vertical(36, draw::Lighten(c, 0.5), 96, c));
  // Keeping the path lets the stroke below outline both the outer and the inner rim.
  cairo_fill_preserve(cr);
  draw::SetColor(cr, draw::OutlineOf(c));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  for (double x : {190.0, 412.0}) {
    draw::FillPath(cr, [x](cairo_t* k) { draw::SparklePath(k, x, 40, 22); }, draw::Lighten(c, 0.4));
  }
}

// A wreath of flowers around the crown; the head hides its lower half.
void Wreath(cairo_t* cr, const Landmarks&, const Color& c) {
  for (int i = 0; i < 9; ++i) {
    // The angle runs from 1.05 pi to 1.95 pi, which on a y-down canvas passes over the top: i = 4
    // gives 1.5 pi, straight above the centre at y 62.
    const double a = draw::kPi * (1.05 + 0.9 * i / 8);
    const double x = kX + std::cos(a) * 178, y = 204 + std::sin(a) * 142;
    // The leaf is drawn before its flower and shifted down and right, so only its edge peeks out.
    draw::Shaded(cr, [&](cairo_t* k) { draw::EllipsePath(k, x + 10, y + 12, 18, 10); },
                 draw::Shade{
                     .fill = draw::Hex("#8FCF8F"), .shiftX = -2, .shiftY = -2, .lineWidth = 2.4, .highlight = false});
    Flower(cr, x, y, i % 2 == 0 ? 24 : 18, i % 2 == 0 ? c : draw::Lighten(c, 0.4));
  }
}

void Laurel(cairo_t* cr, const Landmarks&, const Color& c) {
  // The stem follows an arc around the crown; the leaves point up along it.
  const double cx = kX, cy = 214, rx = 186, ry = 150;
  draw::StrokePath(cr, [&](cairo_t* k) {
    for (int side = -1; side <= 1; side += 2) {
      std::vector<Pt> stem;
      for (int i = 0; i <= 8; ++i) {
        // Each stem starts 0.05 pi from the top, leaving a gap between the two, and ends 0.53 pi
        // away, slightly below the centre of the arc.
        const double a = draw::kPi * (1.5 + side * (0.05 + 0.06 * i));
        stem.push_back(Pt{cx + std::cos(a) * rx, cy + std::sin(a) * ry});
      }
      draw::SmoothOpen(k, stem);
    }
  }, draw::OutlineOf(c), 3.2);
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 8; ++i) {
      // Leaf pairs sit between 0.07 pi and 0.49 pi from the top, inside the span of the stem.
      const double a = draw::kPi * (1.5 + side * (0.07 + 0.06 * i));
      const double x = cx + std::cos(a) * rx, y = cy + std::sin(a) * ry;
      for (int leaf = -1; leaf <= 1; leaf += 2) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // The two leaves of a pair turn 0.15 and 0.85 radians from the arc's tangent. The half
        // turn on the left makes that side a mirror image: at i = 0 the right pair starts from
        // 0.07 pi and adds these angles, the left starts from 0.93 pi and subtracts them.
        cairo_rotate(cr, a + draw::kPi / 2 + side * (0.5 + leaf * 0.35) + (side < 0 ? draw::kPi : 0));
        draw::Shaded(
            cr, [](cairo_t* k) { draw::SmoothClosed(k, {Pt{0, 0, true}, {12, -8}, Pt{26, 0, true}, {12, 8}}); },
                     draw::Shade{.fill = c, .shiftX = -2, .shiftY = -2, .lineWidth = 2.4, .highlight = false});
        cairo_restore(cr);
      }
    }
  }
}

// The knotted ends of a headband, flying out behind the head.
void BandTails(cairo_t* cr, const Landmarks&, const Color& c) {
  for (const double dy : {0.0, 36.0}) {
    draw::Shaded(cr, [&](cairo_t* k) {
      // The factors on dy grow towards the tip, so the two tails fan out: they are 10.8 apart at
      // the root (36 * 0.3) and 57.6 at the tip (36 * 1.6).
      draw::SmoothClosed(k, {Pt{400, 190 + dy * 0.3, true}, {450, 170 + dy}, {500, 176 + dy * 1.3},
                             Pt{552, 150 + dy * 1.6, true},
                             {520, 196 + dy * 1.4}, {456, 206 + dy}, Pt{404, 216 + dy * 0.3, true}});
    }, draw::Shade{.fill = c, .shiftX = -3, .shiftY = -3, .lineWidth = 3.2, .highlight = false});
  }
  draw::Shaded(cr, [](cairo_t* k) { draw::EllipsePath(k, 410, 204, 18, 16); },
               draw::Shade{.fill = c, .shiftX = -2, .shiftY = -2, .lineWidth = 3.0, .highlight = false});
}

}  // namespace

std::vector<ItemDef> RibbonBacks(bool male) {
  std::vector<ItemDef> out;
  const Silhouette halo{"rb_halo", Halo, Colors({"gold", "silver", "rose"})};
  // The same id can stand for different drawings: rb_bow is the small bow for males and the big
  // one for females, whose small bow is rb_smallbow. Check both lists before changing an id or a
  // drawing.
  if (male) {
    body::AddSilhouettes(out, "rb", male,
                         {{"rb_bow", SmallBigBow, Colors({"navy", "red", "charcoal"})},
                          halo,
                          {"rb_band", BandTails, Colors({"red", "navy", "white"})},
                          {"rb_laurel", Laurel, Colors({"gold", "mint", "silver"})},
                          {"rb_bunny", BunnyBow, Colors({"charcoal", "sky", "red"})},
                          {"rb_wreath", Wreath, Colors({"sky", "lemon", "white"})},
                          {"rb_bigbow", BigBow, Colors({"navy", "red", "sky"})},
                          {"rb_lace", LaceBow, Colors({"charcoal", "navy", "white"})}});
  } else {
    body::AddSilhouettes(out, "rb", male,
                         {{"rb_bow", BigBow, Colors({"rose", "sky", "red", "lilac", "mint"})},
                          {"rb_lace", LaceBow, Colors({"rose", "charcoal", "navy"})},
                          {"rb_bunny", BunnyBow, Colors({"rose", "white", "lemon"})},
                          halo,
                          {"rb_wreath", Wreath, Colors({"rose", "white", "lilac"})},
                          {"rb_laurel", Laurel, Colors({"gold", "mint", "silver"})},
                          {"rb_smallbow", SmallBigBow, Colors({"rose", "navy", "lemon"})},
                          {"rb_band", BandTails, Colors({"red", "rose", "white"})}});
  }
  return out;
}

}  // namespace contentgen::dressup::head
