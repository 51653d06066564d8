/*
 * Supplies the drawing helpers and the colour lookup the head ornaments share, and joins the five
 * accessory groups into one list. The helpers paint back to front, so a later shape hides the
 * joints of earlier ones. Bow works in coordinates moved to its knot and restores the cairo state
 * afterwards, while Flower computes absolute positions. The lookup keeps one palette that is built
 * on first use.
 */
#include "tools/contentgen/dressup/head/HeadParts.h"

#include <cmath>

namespace contentgen::dressup::head {

std::vector<NamedColor> Colors(const std::vector<std::string>& names) {
  static const std::vector<NamedColor> palette{
      {"rose", "#F59AB4"},     {"sky", "#92C2F0"},     {"mint", "#8FDBB9"},   {"lemon", "#FFE07A"},
      {"lilac", "#C6A2EA"},    {"charcoal", "#5E5668"}, {"cream", "#FFF1D6"},  {"red", "#EE6A72"},
      {"navy", "#5C6FA8"},     {"straw", "#F1D08C"},   {"white", "#FBFAFF"},  {"gold", "#F6C94E"},
      {"silver", "#CDD3E2"},   {"rosegold", "#EDB09A"}, {"purple", "#8E6BC4"}, {"burgundy", "#A64B63"},
      {"grey", "#9AA0B0"},     {"ivory", "#F7EBD3"},   {"crimson", "#D9475C"}, {"pearl", "#F4EEF6"},
      {"turquoise", "#6FD0D6"}, {"brown", "#A9795C"},  {"black", "#4B4150"},  {"peach", "#FFBE98"},
  };
  return body::Pick(palette, names);
}

void Bow(cairo_t* cr, double cx, double cy, double halfW, double h, const draw::Color& c, bool tails, double tilt) {
  using draw::Pt;
  cairo_save(cr);
  // Translating before rotating puts the origin on the knot, so the tilt turns the bow in place
  // and the points below are offsets from the knot.
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tilt);
  const draw::Shade shade{.fill = c, .shiftX = -3, .shiftY = -4, .lineWidth = 3.2};
  // Tails come first so that the loops and knot cover their upper ends.
  if (tails) {
    for (int side = -1; side <= 1; side += 2) {
      const double s = side;
      draw::Shaded(cr, [&](cairo_t* k) {
        // The middle of the three lower points sits higher, at 1.2 h between 1.35 h and 1.42 h,
        // which cuts the notch in the ribbon end.
        draw::SmoothClosed(k, {Pt{s * 4, 0, true}, {s * halfW * 0.35, h * 0.7}, Pt{s * halfW * 0.62, h * 1.35, true},
                               Pt{s * halfW * 0.42, h * 1.2, true}, Pt{s * halfW * 0.3, h * 1.42, true},
                               {s * halfW * 0.1, h * 0.7}});
      }, draw::Shade{.fill = c, .shiftX = -2, .shiftY = -3, .lineWidth = 3.0, .highlight = false});
    }
  }
  for (int side = -1; side <= 1; side += 2) {
    const double s = side;
    draw::Shaded(cr, [&](cairo_t* k) {
      draw::SmoothClosed(k, {Pt{0, 0, true}, {s * halfW * 0.45, -h * 0.62}, {s * halfW, -h * 0.5},
                             {s * halfW * 1.02, h * 0.3},
                             {s * halfW * 0.5, h * 0.42}});
    }, shade);
    draw::StrokePath(cr, [&](cairo_t* k) {
      draw::SmoothOpen(k, {{s * halfW * 0.2, -h * 0.1}, {s * halfW * 0.55, -h * 0.2}, {s * halfW * 0.75, -h * 0.05}});
    }, draw::WithAlpha(draw::OutlineOf(c), 0.5), 2.4);
  }
  draw::Shaded(cr, [&](cairo_t* k) { draw::EllipsePath(k, 0, 0, halfW * 0.2, h * 0.3); },
               draw::Shade{.fill = c, .shiftX = -1.5, .shiftY = -2, .lineWidth = 3.0, .highlight = false});
  cairo_restore(cr);
}

void Flower(cairo_t* cr, double cx, double cy, double r, const draw::Color& c) {
  for (int i = 0; i < 5; ++i) {
    // Cairo's y axis points down, so -pi/2 puts the first petal straight above the centre; the
    // others follow in steps of 72 degrees.
    const double a = -draw::kPi / 2 + i * 2 * draw::kPi / 5;
    const double px = cx + std::cos(a) * r * 0.55, py = cy + std::sin(a) * r * 0.55;
    draw::Shaded(cr, [&](cairo_t* k) { draw::EllipsePath(k, px, py, r * 0.5, r * 0.5); },
                 draw::Shade{.fill = c, .shiftX = -2, .shiftY = -2, .lineWidth = 2.6, .highlight = false});
  }
  // Petals of radius 0.5 r centred 0.55 r out leave a small hole in the middle, which this disc of
  // 0.3 r covers.
  draw::Shaded(cr, [&](cairo_t* k) { draw::EllipsePath(k, cx, cy, r * 0.3, r * 0.3); },
               draw::Shade{
                   .fill = draw::Hex("#FFD866"), .shiftX = -1, .shiftY = -1, .lineWidth = 2.2, .highlight = false});
}

std::vector<ItemDef> HeadAccessories(bool male) {
  std::vector<ItemDef> all;
  // The order of this list is the order of the items in the result.
  for (auto group : {&Hats, &HairRibbons, &RibbonBacks, &Earrings, &Horns}) {
    std::vector<ItemDef> items = group(male);
    for (ItemDef& item : items) all.push_back(std::move(item));
  }
  return all;
}

}  // namespace contentgen::dressup::head
