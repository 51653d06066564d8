// Front hair: the crown, the bangs and the locks beside the face. It covers the whole top of
// the head by itself (tail hair replaces back hair, so the crown must never show skin), keeps
// its bangs above the eyes and its sides outside them, and stays inside the area a hat
// covers so any hat hides its top.

#include "tools/contentgen/dressup/body/BodyParts.h"
#include "tools/contentgen/dressup/body/HairKit.h"

namespace contentgen::dressup::body {

namespace {

using draw::Color;
using draw::Pt;

constexpr double kX = kCenterX;

// The crown from the centre top down the left side to the sideburn's tip.
// A flat cut ends the sideburn in a straight edge (a hime cut) instead of a point.
std::vector<Pt> LeftCrown(double tipY, double tipX = 162, bool flatCut = false) {
  std::vector<Pt> pts{{kX, 88}, {232, 95}, {180, 124}, {148, 174}, {138, 240}, {142, 310},
                      {tipX - 10, (tipY + 310) / 2 + 8}};
  if (flatCut) {
    pts.push_back(Pt{tipX - 14, tipY});
    pts.push_back(Pt{tipX + 14, tipY - 4});
  } else {
    pts.push_back(Pt{tipX, tipY});
  }
  return pts;
}

// Left half of a symmetric front hair: crown, sideburn, its inner edge up to the bangs, then
// the bang run (notch, tip, ..., notch on the centre line).
std::vector<Pt> SymmetricFront(double tipY, const std::vector<Pt>& innerUp, const std::vector<Pt>& bangRun,
                               double bulge = 5, bool flatCut = false) {
  std::vector<Pt> left = LeftCrown(tipY, 162, flatCut);
  Append(left, innerUp);
  Append(left, Clumps(bangRun, bulge));
  return draw::Symmetric(left, kX);
}

void PaintFront(cairo_t* cr, const std::vector<Pt>& outline, const std::vector<std::vector<Pt>>& strands,
                const Color& c) {
  HairShape(cr, outline, c, 10);
  HairStrands(cr, outline, strands, c);
  HairShine(cr, outline, kX - 6, 262, 138, 142, 13, c, 3.85, 5.45);
}

std::vector<std::vector<Pt>> Mirrored(const std::vector<std::vector<Pt>>& left) {
  std::vector<std::vector<Pt>> all = left;
  for (const auto& s : left) all.push_back(draw::MirrorX(s, kX));
  return all;
}

// Straight, blunt bangs just above the brows, with side locks cut straight at the cheek.
void Blunt(cairo_t* cr, const Color& c, double tipY) {
  const auto outline = SymmetricFront(tipY, {{172, (tipY + 290) / 2}, {176, 290}},
                                      {{180, 244}, Pt{194, 268}, {212, 248}, Pt{234, 272}, {256, 250}, Pt{278, 272},
                                       {kX, 252}},
                                      3, true);
  PaintFront(cr, outline, Mirrored({Strand(250, 150, 234, 262, 6), Strand(200, 170, 190, 262, 4)}), c);
}

// Curtain bangs parted in the middle, framing the forehead.
void Parted(cairo_t* cr, const Color& c, double tipY) {
  const auto outline = SymmetricFront(tipY, {{174, (tipY + 300) / 2}, {180, 300}},
                                      {{184, 244}, Pt{204, 280}, {226, 232}, Pt{256, 254}, {kX, 154}}, 7);
  PaintFront(cr, outline, Mirrored({Strand(284, 150, 220, 262, 14), Strand(230, 140, 194, 250, 8)}), c);
}

// Long, wispy strands falling onto the forehead.
void Wispy(cairo_t* cr, const Color& c, double tipY) {
  const auto outline = SymmetricFront(tipY, {{176, (tipY + 300) / 2}, {182, 300}},
                                      {{184, 240}, Pt{198, 286}, {218, 234}, Pt{242, 284}, {260, 228}, Pt{282, 282},
                                       {kX, 236}},
                                      4);
  PaintFront(cr, outline, Mirrored({Strand(260, 150, 244, 276, 5), Strand(214, 160, 200, 276, 4)}), c);
}

// Bangs swept to the viewer's right from a part on the left.
void Swept(cairo_t* cr, const Color& c, double tipY, double tipsY) {
  std::vector<Pt> outline = LeftCrown(tipY);
  Append(outline, {{172, (tipY + 300) / 2}, {176, 290}});
  Append(outline, Clumps({{180, 234},
                          Pt{212, tipsY},
                          {214, 212},
                          Pt{262, tipsY + 4},
                          {254, 200},
                          Pt{320, tipsY},
                          {300, 196},
                          Pt{378, tipsY - 8},
                          {354, 200},
                          Pt{414, tipsY - 8}},
                         6));
  Append(outline, {{426, 286}, {428, (tipY + 300) / 2}, Pt{600 - 162, tipY}, {600 - 152, (tipY + 310) / 2 + 8},
                   {458, 310}, {462, 240}, {452, 174}, {420, 124}, {368, 95}});
  PaintFront(cr, outline,
             {Strand(230, 130, 250, 250, 10), Strand(300, 118, 330, 240, 10), Strand(366, 130, 392, 230, 8)}, c);
}

// Short, spiky hair with a few points on the crown.
void Spiky(cairo_t* cr, const Color& c) {
  // The crown is a run of locks too: rounded sides, sharp tips leaning outwards.
  std::vector<Pt> left = Clumps({{kX, 86}, {270, 60}, {250, 88}, {212, 70}, {200, 104}, {156, 100}, {166, 142},
                                 {130, 168}, {146, 206}},
                                5);
  Append(left, {{140, 300}, {150, 326}, Pt{158, 350}, {168, 304}, {172, 262}});
  Append(left, Clumps({{176, 232}, Pt{186, 274}, {206, 224}, Pt{226, 272}, {248, 220}, Pt{270, 270}, {kX, 226}}, 4));
  const auto outline = draw::Symmetric(left, kX);
  PaintFront(cr, outline, Mirrored({Strand(256, 120, 230, 262, 6), Strand(196, 140, 186, 262, 4)}), c);
}

// A short, straight crop with a soft fringe high on the forehead.
void Crop(cairo_t* cr, const Color& c) {
  const auto outline = SymmetricFront(336, {{170, 300}, {174, 256}},
                                      {{176, 222}, Pt{190, 244}, {208, 222}, Pt{228, 244}, {250, 220}, Pt{274, 242},
                                       {kX, 222}},
                                      3);
  PaintFront(cr, outline, Mirrored({Strand(250, 140, 236, 236, 4), Strand(200, 160, 192, 236, 3)}), c);
}

// A smooth hairline with the forehead bare, lower at the temples; short locks by the ears.
std::vector<Pt> BareForehead(double tipY) {
  return draw::Symmetric({{kX, 84}, {230, 90}, {176, 120}, {144, 170}, {134, 236}, {140, 290}, Pt{152, tipY},
                          {166, tipY - 30}, {172, 250}, {186, 212}, {222, 190}, {262, 180}, {kX, 176}},
                         kX);
}

// Hair combed back from the forehead, no bangs: it suits tails and buns.
void CombedBack(cairo_t* cr, const Color& c) {
  const auto outline = BareForehead(336);
  PaintFront(cr, outline,
             Mirrored({Strand(286, 176, 262, 104, -6), Strand(240, 186, 204, 112, -8), Strand(196, 204, 160, 150, -6)}),
             c);
}

// A quiff: short sides and a lock swept up and over from the forehead, ending in two points.
void Quiff(cairo_t* cr, const Color& c) {
  PaintFront(cr, BareForehead(324), Mirrored({Strand(250, 182, 214, 110, -5), Strand(200, 204, 166, 150, -4)}), c);
  const std::vector<Pt> lock{Pt{216, 204}, {230, 154}, {270, 110}, {330, 86}, Pt{414, 96}, {384, 112},
                             Pt{424, 138}, {374, 140}, {346, 170}, Pt{322, 204}, {270, 186}};
  HairShape(cr, lock, c, 7);
  HairStrands(cr, lock, {{{252, 176}, {290, 122}, {352, 98}}, {{300, 190}, {326, 140}, {376, 118}}}, c);
  HairShine(cr, lock, 322, 196, 84, 90, 9, c, 3.95, 5.1);
}

// Choppy bangs: uneven locks of different lengths, a textured cut.
void Choppy(cairo_t* cr, const Color& c, double tipY) {
  const auto outline = SymmetricFront(tipY, {{174, (tipY + 296) / 2}, {178, 290}},
                                      {{180, 238}, Pt{190, 282}, {204, 240}, Pt{218, 264}, {232, 236}, Pt{248, 286},
                                       {262, 240}, Pt{280, 262}, {kX, 244}},
                                      3);
  PaintFront(cr, outline, Mirrored({Strand(252, 150, 246, 276, 4), Strand(206, 164, 190, 270, 5)}), c);
}

// A micro fringe high on the forehead, with the sides left long.
void Micro(cairo_t* cr, const Color& c, double tipY) {
  const auto outline = SymmetricFront(tipY, {{170, (tipY + 280) / 2}, {172, 262}, {174, 226}},
                                      {{176, 206}, Pt{188, 226}, {204, 208}, Pt{222, 228}, {242, 206}, Pt{262, 226},
                                       {282, 208}, Pt{kX, 224}},
                                      3);
  PaintFront(cr, outline, Mirrored({Strand(246, 132, 238, 214, 3), Strand(198, 150, 186, 214, 3)}), c);
}

// Heart-shaped bangs: two longer locks meeting over the nose, shorter towards the temples.
void HeartBangs(cairo_t* cr, const Color& c, double tipY) {
  const auto outline = SymmetricFront(tipY, {{174, (tipY + 300) / 2}, {178, 292}},
                                      {{180, 236}, Pt{194, 256}, {212, 230}, Pt{238, 272}, {258, 232}, Pt{292, 290},
                                       {kX, 240}},
                                      6);
  PaintFront(cr, outline, Mirrored({Strand(286, 150, 284, 276, 6), Strand(236, 150, 232, 262, 6)}), c);
}

// A centre parting with no bangs: the hair falls to both sides from a line on the crown.
void CentrePart(cairo_t* cr, const Color& c, double tipY) {
  const auto outline = draw::Symmetric(
      {{kX, 92}, {236, 98}, {182, 124}, {148, 174}, {136, 240}, {140, 310}, {152, (tipY + 310) / 2 + 8},
       Pt{162, tipY}, {172, (tipY + 300) / 2}, {176, 290}, {182, 236}, {214, 196}, {262, 178}, Pt{kX, 160}},
      kX);
  PaintFront(cr, outline, Mirrored({Strand(292, 150, 216, 214, 10), Strand(270, 120, 186, 212, 12)}), c);
}

}  // namespace

std::vector<ItemDef> FrontHair(bool male) {
  std::vector<ItemDef> out;
  if (male) {
    AddSilhouettes(out, "fh", male,
                   {{"fh_spiky", [](cairo_t* cr, const Landmarks&, const Color& c) { Spiky(cr, c); }, HairSet(0)},
                    {"fh_side", [](cairo_t* cr, const Landmarks&, const Color& c) { Swept(cr, c, 350, 250); },
                     HairSet(1)},
                    {"fh_parted", [](cairo_t* cr, const Landmarks&, const Color& c) { Parted(cr, c, 360); },
                     HairSet(2)},
                    {"fh_crop", [](cairo_t* cr, const Landmarks&, const Color& c) { Crop(cr, c); }, HairSet(3)},
                    {"fh_quiff", [](cairo_t* cr, const Landmarks&, const Color& c) { Quiff(cr, c); }, HairSet(4)},
                    {"fh_buzz", [](cairo_t* cr, const Landmarks&, const Color& c) { Micro(cr, c, 318); }, HairSet(0)},
                    {"fh_curtain", [](cairo_t* cr, const Landmarks&, const Color& c) { Parted(cr, c, 450); },
                     HairSet(1)},
                    {"fh_messy", [](cairo_t* cr, const Landmarks&, const Color& c) { Choppy(cr, c, 356); }, HairSet(2)},
                    {"fh_slick", [](cairo_t* cr, const Landmarks&, const Color& c) { CombedBack(cr, c); }, HairSet(3)},
                    {"fh_emo", [](cairo_t* cr, const Landmarks&, const Color& c) { Swept(cr, c, 420, 284); },
                     HairSet(4)},
                    {"fh_fringe", [](cairo_t* cr, const Landmarks&, const Color& c) { Blunt(cr, c, 350); }, HairSet(0)},
                    {"fh_middle", [](cairo_t* cr, const Landmarks&, const Color& c) { CentrePart(cr, c, 372); },
                     HairSet(1)}});
  } else {
    AddSilhouettes(out, "fh", male,
                   {{"fh_blunt", [](cairo_t* cr, const Landmarks&, const Color& c) { Blunt(cr, c, 410); }, HairSet(0)},
                    {"fh_swept", [](cairo_t* cr, const Landmarks&, const Color& c) { Swept(cr, c, 420, 262); },
                     HairSet(1)},
                    {"fh_parted", [](cairo_t* cr, const Landmarks&, const Color& c) { Parted(cr, c, 440); },
                     HairSet(2)},
                    {"fh_wispy", [](cairo_t* cr, const Landmarks&, const Color& c) { Wispy(cr, c, 470); },
                     HairSet(3)},
                    {"fh_combed", [](cairo_t* cr, const Landmarks&, const Color& c) { CombedBack(cr, c); },
                     HairSet(4)},
                    {"fh_bobbangs", [](cairo_t* cr, const Landmarks&, const Color& c) { Blunt(cr, c, 352); },
                     HairSet(0)},
                    {"fh_curtain", [](cairo_t* cr, const Landmarks&, const Color& c) { Parted(cr, c, 520); },
                     HairSet(1)},
                    {"fh_choppy", [](cairo_t* cr, const Landmarks&, const Color& c) { Choppy(cr, c, 440); },
                     HairSet(2)},
                    {"fh_micro", [](cairo_t* cr, const Landmarks&, const Color& c) { Micro(cr, c, 450); }, HairSet(3)},
                    {"fh_deepside", [](cairo_t* cr, const Landmarks&, const Color& c) { Swept(cr, c, 480, 290); },
                     HairSet(4)},
                    {"fh_heart", [](cairo_t* cr, const Landmarks&, const Color& c) { HeartBangs(cr, c, 430); },
                     HairSet(0)},
                    {"fh_middle", [](cairo_t* cr, const Landmarks&, const Color& c) { CentrePart(cr, c, 470); },
                     HairSet(1)}});
  }
  return out;
}

}  // namespace contentgen::dressup::body
