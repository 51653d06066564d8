// Mid hair: side sections that fall from under the front hair over the shoulders, in front
// of the body and face but under earrings and point hair. Left piece only; the game mirrors
// it for the right.

#include "tools/contentgen/dressup/body/BodyParts.h"
#include "tools/contentgen/dressup/body/HairKit.h"

namespace contentgen::dressup::body {

namespace {

using draw::Color;
using draw::Pt;

ColoredDraw Along(std::vector<Pt> spine, std::vector<double> widths) {
  return [spine = std::move(spine), widths = std::move(widths)](cairo_t* cr, const Landmarks&, const Color& c) {
    DrawLock(cr, SpineLock(spine, widths), c, 8);
  };
}

// Two locks, the outer one longer, for a layered cut.
ColoredDraw Layered(double outerEnd, double innerEnd) {
  return [outerEnd, innerEnd](cairo_t* cr, const Landmarks&, const Color& c) {
    DrawLock(cr, SpineLock({{158, 232}, {146, 320}, {140, (320 + outerEnd) / 2}, {134, outerEnd}}, {18, 22, 18, 4}),
             c, 8);
    DrawLock(cr, SpineLock({{170, 236}, {166, 320}, {168, (320 + innerEnd) / 2}, {176, innerEnd}}, {14, 18, 14, 4}),
             c, 6);
  };
}

void Braided(cairo_t* cr, const Landmarks&, const Color& c) {
  DrawLock(cr, SpineLock({{162, 232}, {156, 300}, {156, 380}}, {18, 20, 18}, false), c, 8);
  Braid(cr, {{156, 370}, {158, 480}, {164, 600}}, 22, 7, c);
  // The tie and the loose end below it.
  DrawLock(cr, SpineLock({{164, 604}, {160, 640}, {170, 676}}, {12, 16, 4}), c, 4);
  draw::Shaded(cr, [](cairo_t* k) { draw::RoundRectPath(k, 148, 592, 32, 16, 8); },
               draw::Shade{.fill = draw::Hex("#F6A8B8"), .shiftX = -3, .shiftY = -3, .lineWidth = 3});
}

// Three short locks fanning out over the cheek and jaw.
void Fanned(cairo_t* cr, const Landmarks&, const Color& c) {
  DrawLock(cr, SpineLock({{160, 232}, {146, 300}, {122, 352}}, {18, 16, 4}), c, 6);
  DrawLock(cr, SpineLock({{166, 236}, {158, 320}, {140, 410}}, {16, 16, 4}), c, 6);
  DrawLock(cr, SpineLock({{172, 240}, {170, 330}, {166, 440}}, {14, 14, 4}), c, 6);
}

// A long lock that ends in a loose curl.
void Curled(cairo_t* cr, const Landmarks&, const Color& c) {
  DrawLock(cr, SpineLock({{162, 230}, {152, 330}, {150, 440}, {154, 540}}, {20, 24, 24, 20}, false), c, 8);
  Coils(cr, 156, 560, 160, 640, 3, 26, 18, 22, 17, c);
  HairShape(cr, {{148, 650}, {172, 654}, Pt{162, 684}}, c, 3);
}

}  // namespace

std::vector<ItemDef> MidHair(bool male) {
  std::vector<ItemDef> out;
  if (male) {
    AddSilhouettes(out, "mh", male,
                   {{"mh_jaw", Along({{164, 230}, {156, 320}, {154, 390}, {160, 436}}, {18, 20, 16, 4}), HairSet(0)},
                    {"mh_shoulder", Along({{162, 230}, {152, 340}, {148, 450}, {152, 540}}, {20, 22, 20, 5}),
                     HairSet(1)},
                    {"mh_layered", Layered(500, 420), HairSet(2)},
                    {"mh_wavy",
                     Along({{162, 230}, {150, 320}, {162, 400}, {146, 480}, {156, 552}}, {18, 22, 22, 18, 4}),
                     HairSet(3)},
                    {"mh_fanned", Fanned, HairSet(4)},
                    {"mh_straight",
                     Along({{162, 230}, {154, 330}, {152, 450}, {156, 560}, {162, 680}}, {20, 24, 26, 22, 6}),
                     HairSet(0)},
                    {"mh_braid", Braided, HairSet(1)},
                    {"mh_curl", Curled, HairSet(2)}});
  } else {
    AddSilhouettes(out, "mh", male,
                   {{"mh_straight",
                     Along({{162, 230}, {154, 330}, {152, 450}, {156, 560}, {162, 680}}, {20, 24, 26, 22, 6}),
                     HairSet(0)},
                    {"mh_wavy",
                     Along({{162, 230}, {150, 330}, {166, 420}, {146, 510}, {164, 600}, {150, 700}},
                           {20, 24, 26, 24, 18, 6}),
                     HairSet(1)},
                    {"mh_braid", Braided, HairSet(2)},
                    {"mh_layered", Layered(560, 470), HairSet(3)},
                    {"mh_curl", Curled, HairSet(4)},
                    {"mh_jaw", Along({{164, 230}, {156, 320}, {154, 390}, {160, 436}}, {18, 20, 16, 4}), HairSet(0)},
                    {"mh_shoulder", Along({{162, 230}, {152, 340}, {148, 450}, {152, 540}}, {20, 22, 20, 5}),
                     HairSet(1)},
                    {"mh_fanned", Fanned, HairSet(2)}});
  }
  return out;
}

}  // namespace contentgen::dressup::body
