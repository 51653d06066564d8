// Tail hair: tails tied at the side of the head, behind the head and body. Wearing them
// takes the back hair off, so they start well inside the head's outline and leave no gap.
// Left tail only; the game mirrors it for the right.

#include <cmath>

#include "tools/contentgen/dressup/body/BodyParts.h"
#include "tools/contentgen/dressup/body/HairKit.h"

namespace contentgen::dressup::body {

namespace {

using draw::Color;
using draw::Pt;

ColoredDraw Along(std::vector<Pt> spine, std::vector<double> widths) {
  return [spine = std::move(spine), widths = std::move(widths)](cairo_t* cr, const Landmarks&, const Color& c) {
    DrawLock(cr, SpineLock(spine, widths), c, 12);
  };
}

// Drill curls: stacked coils narrowing downwards, the lowest drawn first so each coil
// overlaps the one below it.
void Drills(cairo_t* cr, const Landmarks&, const Color& c) {
  DrawLock(cr, SpineLock({{196, 178}, {150, 196}, {118, 240}, {110, 290}}, {26, 34, 34, 30}, false), c, 10);
  Coils(cr, 108, 296, 112, 632, 9, 38, 18, 27, 20, c);
  HairShape(cr, {{96, 650}, {116, 648}, Pt{102, 690}}, c, 3);
}

void BraidedTail(cairo_t* cr, const Landmarks&, const Color& c) {
  DrawLock(cr, SpineLock({{214, 380}, {176, 410}, {150, 450}}, {18, 22, 22}, false), c, 8);
  Braid(cr, {{150, 440}, {140, 560}, {136, 680}}, 22, 7, c);
  DrawLock(cr, SpineLock({{136, 680}, {132, 714}, {140, 748}}, {12, 15, 4}), c, 4);
  draw::Shaded(cr, [](cairo_t* k) { draw::RoundRectPath(k, 120, 670, 32, 16, 8); },
               draw::Shade{.fill = draw::Hex("#8FB7E8"), .shiftX = -3, .shiftY = -3, .lineWidth = 3});
}

// A puffy bunch: a short cloud of locks.
void Bunch(cairo_t* cr, const Landmarks&, const Color& c) {
  std::vector<Pt> outline{{200, 176}, {160, 168}, {120, 180}, {92, 214}};
  Append(outline, Clumps({{84, 250}, Pt{80, 300}, {104, 276}, Pt{110, 334}, {134, 292}, Pt{150, 330}, {168, 280}}, 7));
  Append(outline, {{186, 230}});
  HairShape(cr, outline, c, 10);
  HairStrands(cr, outline, {{{170, 190}, {120, 220}, {100, 280}}, {{180, 210}, {140, 250}, {132, 300}}}, c);
  HairShine(cr, outline, 150, 260, 70, 70, 9, c, 3.6, 4.9);
}

// A round bun high on the side of the head, wrapped with a visible coil of hair.
ColoredDraw Bun(double cx, double cy, double r) {
  return [cx, cy, r](cairo_t* cr, const Landmarks&, const Color& c) {
    std::vector<Pt> ball;
    for (int i = 0; i < 10; ++i) {
      const double a = draw::kPi * 2 * i / 10;
      ball.push_back(Pt{cx + std::cos(a) * r, cy + std::sin(a) * r * 0.94});
    }
    HairShape(cr, ball, c, r * 0.22);
    HairStrands(cr, ball,
                {{{cx - r * 0.8, cy - r * 0.1}, {cx - r * 0.2, cy - r * 0.55}, {cx + r * 0.6, cy - r * 0.5}},
                 {{cx - r * 0.75, cy + r * 0.35}, {cx, cy + r * 0.05}, {cx + r * 0.8, cy + r * 0.1}}},
                c);
    HairShine(cr, ball, cx, cy + r * 0.2, r * 0.85, r * 0.85, r * 0.2, c, 3.7, 5.0);
  };
}

}  // namespace

std::vector<ItemDef> TailHair(bool male) {
  std::vector<ItemDef> out;
  if (male) {
    AddSilhouettes(out, "th", male,
                   {{"th_tuft", Along({{212, 410}, {176, 440}, {162, 480}, {160, 520}}, {16, 20, 16, 5}), HairSet(0)},
                    {"th_braid", BraidedTail, HairSet(1)},
                    {"th_spiky", Along({{200, 180}, {146, 196}, {108, 250}, {92, 330}, {90, 400}}, {26, 34, 30, 20, 5}),
                     HairSet(2)},
                    {"th_low", Along({{214, 400}, {164, 436}, {142, 510}, {142, 590}, {150, 650}}, {20, 28, 26, 18, 5}),
                     HairSet(3)},
                    {"th_bun", Bun(176, 112, 40), HairSet(4)},
                    {"th_high",
                     Along({{198, 172}, {136, 200}, {100, 300}, {90, 440}, {100, 580}, {88, 740}}, {28, 40, 46, 42, 32, 6}),
                     HairSet(0)},
                    {"th_drill", Drills, HairSet(1)},
                    {"th_bunch", Bunch, HairSet(2)}});
  } else {
    AddSilhouettes(out, "th", male,
                   {{"th_high",
                     Along({{198, 172}, {136, 200}, {100, 300}, {90, 440}, {100, 580}, {88, 740}},
                           {28, 40, 46, 42, 32, 6}),
                     HairSet(0)},
                    {"th_low",
                     Along({{214, 380}, {160, 420}, {132, 500}, {128, 590}, {142, 670}}, {24, 32, 34, 26, 6}),
                     HairSet(1)},
                    {"th_drill", Drills, HairSet(2)},
                    {"th_bunch", Bunch, HairSet(3)},
                    {"th_bun", Bun(172, 104, 50), HairSet(4)},
                    {"th_tuft", Along({{212, 410}, {176, 440}, {162, 480}, {160, 520}}, {16, 20, 16, 5}), HairSet(0)},
                    {"th_braid", BraidedTail, HairSet(1)},
                    {"th_spiky", Along({{200, 180}, {146, 196}, {108, 250}, {92, 330}, {90, 400}}, {26, 34, 30, 20, 5}),
                     HairSet(2)}});
  }
  return out;
}

}  // namespace contentgen::dressup::body
