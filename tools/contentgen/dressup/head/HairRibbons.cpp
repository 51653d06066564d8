// Hair ribbons: bows, clips and pins worn in the hair on the viewer's left; the game mirrors
// the piece for the right. They sit on the crown's side, over front hair and horns.

#include "tools/contentgen/dressup/head/HeadParts.h"

namespace contentgen::dressup::head {

namespace {

using draw::Color;
using draw::Pt;

// Every piece here is placed by an offset from this point and ignores the landmarks, so both
// genders wear it at the same spot and moving the pin moves them all.
constexpr double kPinX = 184, kPinY = 166;  // where a pin sits on the hair

void BowPin(cairo_t* cr, const Landmarks&, const Color& c) { Bow(cr, kPinX - 6, kPinY, 40, 36, c, true, -0.35); }

void SmallBow(cairo_t* cr, const Landmarks&, const Color& c) { Bow(cr, kPinX + 4, kPinY + 16, 32, 28, c, false, -0.3); }

// The smaller, paler flower sits 30 right of and 30 below the large one, and is painted second so
// that it lies on top where they meet.
void FlowerPin(cairo_t* cr, const Landmarks&, const Color& c) {
  Flower(cr, kPinX - 8, kPinY - 4, 26, c);
  Flower(cr, kPinX + 22, kPinY + 26, 16, draw::Lighten(c, 0.3));
}

// Two crossed hair clips.
void Clips(cairo_t* cr, const Landmarks&, const Color& c) {
  // Each clip is a bar centred on the origin, so moving the origin first and rotating afterwards
  // turns both about the same point, (194, 206), where they cross. The angles are about -52 and
  // -26 degrees, which lifts the right-hand ends. Without the save and restore, the second clip
  // would add its shift and turn to the first one's.
  for (double angle : {-0.9, -0.45}) {
    cairo_save(cr);
    cairo_translate(cr, kPinX + 10, kPinY + 40);
    cairo_rotate(cr, angle);
    draw::Shaded(cr, [](cairo_t* k) { draw::RoundRectPath(k, -30, -6, 60, 12, 6); },
                 draw::Shade{.fill = c, .shiftX = -2, .shiftY = -2, .lineWidth = 2.8, .highlight = false});
    cairo_restore(cr);
  }
}

// Returns the drawing for one motif: 0 star, 1 heart, 2 bolt, and every other number the feather.
// The number is captured by value because the closure is called after this function has returned.
ColoredDraw Charm(int kind) {
  return [kind](cairo_t* cr, const Landmarks&, const Color& c) {
    const draw::Shade shade{.fill = c, .shiftX = -3, .shiftY = -3, .lineWidth = 3};
    const double x = kPinX - 4, y = kPinY + 4;
    switch (kind) {
      case 0:
        draw::Shaded(cr, [&](cairo_t* k) { draw::StarPath(k, x, y, 28, 13, 5, -0.25); }, shade);
        break;
      case 1:
        draw::Shaded(cr, [&](cairo_t* k) { draw::HeartPath(k, x, y, 46); }, shade);
        break;
      case 2:  // lightning bolt
        draw::Shaded(cr, [&](cairo_t* k) {
          draw::SmoothClosed(k, {Pt{x + 10, y - 30}, Pt{x - 14, y + 4}, Pt{x, y + 4}, Pt{x - 10, y + 32},
                                 Pt{x + 16, y - 6}, Pt{x + 2, y - 6}});
        }, shade);
        break;
      default:  // feather
        draw::Shaded(cr, [&](cairo_t* k) {
          draw::SmoothClosed(k, {Pt{x + 22, y + 34}, {x + 4, y + 10}, {x - 10, y - 26}, Pt{x - 24, y - 48},
                                 {x + 6, y - 30}, {x + 22, y}});
        }, shade);
        // The shaft starts at (x + 26, y + 42), beyond the vane's lower end at (x + 22, y + 34),
        // so a bit of bare quill sticks out. At the other end it stops at y - 40, short of the tip
        // at y - 48.
        draw::StrokePath(cr, [&](cairo_t* k) { draw::SmoothOpen(k, {{x + 26, y + 42}, {x + 6, y}, {x - 18, y - 40}}); },
                         draw::OutlineOf(c), 2.4);
        break;
    }
  };
}

}  // namespace

// Item names do not map to one drawing across genders: "hr_bow" is the small bow for boys and the
// large one for girls, whose small bow is "hr_ribbon" while the boys' large one is "hr_bigbow".
// Check both branches before changing either bow.
std::vector<ItemDef> HairRibbons(bool male) {
  std::vector<ItemDef> out;
  if (male) {
    body::AddSilhouettes(out, "hr", male,
                         {{"hr_clips", Clips, Colors({"charcoal", "red", "sky"})},
                          {"hr_star", Charm(0), Colors({"gold", "sky", "silver"})},
                          {"hr_bolt", Charm(2), Colors({"lemon", "sky", "red"})},
                          {"hr_feather", Charm(3), Colors({"white", "turquoise", "red"})},
                          {"hr_flower", FlowerPin, Colors({"white", "red", "lilac"})},
                          {"hr_bow", SmallBow, Colors({"navy", "red", "mint"})}});
    // Motifs taken over from the girls' list come after the boys' own, and the current item count
    // is passed on, so this call must stay second.
    body::AddSilhouettes(out, "hr", male,
                         {{"hr_bigbow", BowPin, Colors({"navy", "red", "sky"})},
                          {"hr_heart", Charm(1), Colors({"red", "sky", "silver"})}},
                         static_cast<int>(out.size()));
  } else {
    body::AddSilhouettes(out, "hr", male,
                         {{"hr_bow", BowPin, Colors({"rose", "sky", "red", "lemon", "lilac"})},
                          {"hr_flower", FlowerPin, Colors({"rose", "white", "lemon"})},
                          {"hr_star", Charm(0), Colors({"gold", "sky", "rose"})},
                          {"hr_heart", Charm(1), Colors({"rose", "red", "lilac"})},
                          {"hr_clips", Clips, Colors({"mint", "rose", "gold"})},
                          {"hr_ribbon", SmallBow, Colors({"red", "navy", "white"})}});
    // The bolt and feather are the boys' motifs, added in the same way with the count reached so
    // far.
    body::AddSilhouettes(out, "hr", male,
                         {{"hr_bolt", Charm(2), Colors({"lemon", "sky", "rose"})},
                          {"hr_feather", Charm(3), Colors({"white", "turquoise", "rose"})}},
                         static_cast<int>(out.size()));
  }
  return out;
}

}  // namespace contentgen::dressup::head
