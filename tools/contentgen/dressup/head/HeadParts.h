#pragma once
// Head accessories: hats, hair ribbons, the bow behind the head, earrings and horns. They
// use the body module's silhouette helper so their colour families are named the same way.

#include <string>
#include <vector>

#include "tools/contentgen/dressup/body/BodyParts.h"

namespace contentgen::dressup::head {

using body::NamedColor;
using body::ColoredDraw;
using body::Silhouette;

// Every head accessory of a gender: ha, hr, rb, ea, ho.
std::vector<ItemDef> HeadAccessories(bool male);

std::vector<ItemDef> Hats(bool male);
std::vector<ItemDef> HairRibbons(bool male);
std::vector<ItemDef> RibbonBacks(bool male);
std::vector<ItemDef> Earrings(bool male);
std::vector<ItemDef> Horns(bool male);

// The accessories' colour names, one palette for the whole head so families look related.
std::vector<NamedColor> Colors(const std::vector<std::string>& names);

// A shaded ribbon bow centred on its knot: loops reach `halfW` to each side, tails hang
// below when `tails` is set. Rotated by `tilt` radians about the knot.
void Bow(cairo_t* cr, double cx, double cy, double halfW, double h, const draw::Color& c, bool tails = true,
         double tilt = 0);
// A small shaded flower of five petals with a contrasting centre.
void Flower(cairo_t* cr, double cx, double cy, double r, const draw::Color& c);

}  // namespace contentgen::dressup::head
