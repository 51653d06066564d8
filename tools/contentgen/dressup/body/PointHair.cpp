// Point hair: small accent locks beside the face, in front of the ears and earrings but
// under the front hair, which hides their roots. Drawn for the viewer's left side only;
// the game mirrors the piece for the right.

#include "tools/contentgen/dressup/body/BodyParts.h"
#include "tools/contentgen/dressup/body/HairKit.h"

namespace contentgen::dressup::body {

namespace {

using draw::Color;
using draw::Pt;

ColoredDraw Along(std::vector<Pt> spine, std::vector<double> widths) {
  return [spine = std::move(spine), widths = std::move(widths)](cairo_t* cr, const Landmarks&, const Color& c) {
    DrawLock(cr, SpineLock(spine, widths), c, 6);
  };
}

// A ringlet: a lock that swings in and out on its way down, each swing its own shaded coil.
void Ringlet(cairo_t* cr, const Landmarks&, const Color& c) {
  DrawLock(cr, SpineLock({{172, 236}, {164, 300}, {168, 350}}, {14, 16, 14}, false), c, 6);
  Coils(cr, 166, 372, 168, 486, 5, 19, 12, 15, 11, c);
  HairShape(cr, {{160, 492}, {176, 494}, Pt{168, 520}}, c, 3);
}

// A thin braid by the cheek.
void SideBraid(cairo_t* cr, const Landmarks&, const Color& c) {
  DrawLock(cr, SpineLock({{176, 240}, {168, 300}}, {12, 13}, false), c, 5);
  Braid(cr, {{168, 296}, {164, 380}, {166, 470}}, 14, 6, c);
  DrawLock(cr, SpineLock({{166, 470}, {164, 494}, {170, 516}}, {8, 10, 3}), c, 3);
}

}  // namespace

std::vector<ItemDef> PointHair(bool male) {
  std::vector<ItemDef> out;
  if (male) {
    AddSilhouettes(out, "ph", male,
                   {{"ph_tuft", Along({{172, 250}, {166, 300}, {164, 352}}, {14, 13, 4}), HairSet(0)},
                    {"ph_flick", Along({{172, 250}, {158, 300}, {142, 344}, {118, 366}}, {15, 15, 10, 4}), HairSet(1)},
                    {"ph_strand", Along({{174, 244}, {166, 320}, {164, 390}, {170, 440}}, {12, 13, 11, 4}), HairSet(2)},
                    {"ph_swoop", Along({{176, 240}, {172, 300}, {178, 350}, {196, 386}}, {14, 14, 11, 4}), HairSet(3)},
                    {"ph_spike", Along({{170, 246}, {160, 290}, {138, 320}, {108, 330}}, {14, 13, 8, 3}), HairSet(4)},
                    {"ph_curl",
                     Along({{178, 236}, {168, 300}, {160, 360}, {164, 416}, {184, 446}}, {14, 16, 14, 11, 5}),
                     HairSet(0)},
                    {"ph_ringlet", Ringlet, HairSet(1)},
                    {"ph_braid", SideBraid, HairSet(2)}});
  } else {
    AddSilhouettes(out, "ph", male,
                   {{"ph_curl",
                     Along({{178, 236}, {168, 300}, {160, 360}, {164, 416}, {184, 446}}, {14, 16, 14, 11, 5}),
                     HairSet(0)},
                    {"ph_flick", Along({{172, 250}, {156, 310}, {138, 358}, {112, 390}}, {16, 16, 12, 4}), HairSet(1)},
                    {"ph_strand",
                     Along({{176, 240}, {166, 320}, {162, 420}, {166, 500}, {158, 560}}, {12, 14, 13, 10, 4}),
                     HairSet(2)},
                    {"ph_ringlet", Ringlet, HairSet(3)},
                    {"ph_braid", SideBraid, HairSet(4)},
                    {"ph_tuft", Along({{172, 250}, {166, 300}, {164, 352}}, {14, 13, 4}), HairSet(0)},
                    {"ph_swoop", Along({{176, 240}, {172, 300}, {178, 350}, {196, 386}}, {14, 14, 11, 4}), HairSet(1)},
                    {"ph_spike", Along({{170, 246}, {160, 290}, {138, 320}, {108, 330}}, {14, 13, 8, 3}), HairSet(2)}});
  }
  return out;
}

}  // namespace contentgen::dressup::body
