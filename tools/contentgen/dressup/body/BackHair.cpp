// Back hair: the mass of hair behind the head and shoulders. It lies behind the body, so
// only the part around the head and below the shoulders shows; it reaches well past the
// head so any front hair sits on a full head of hair.

#include <algorithm>
#include <cmath>

#include "tools/contentgen/dressup/body/BodyParts.h"
#include "tools/contentgen/dressup/body/HairKit.h"

namespace contentgen::dressup::body {

namespace {

using draw::Color;
using draw::Pt;

constexpr double kX = kCenterX;

// The left half of the outline runs from the crown down the outside; the bottom edge is a
// run of notches and tips ending on the centre line, mirrored into the right half.
std::vector<Pt> BackOutline(const std::vector<Pt>& outerLeft, const std::vector<Pt>& bottomRun, double bulge = 6) {
  std::vector<Pt> left = outerLeft;
  Append(left, Clumps(bottomRun, bulge));
  return draw::Symmetric(left, kX);
}

void PaintBack(cairo_t* cr, const std::vector<Pt>& outline, const std::vector<std::vector<Pt>>& leftStrands,
               const Color& c) {
  std::vector<std::vector<Pt>> strands = leftStrands;
  for (const auto& s : leftStrands) strands.push_back(draw::MirrorX(s, kX));
  HairShape(cr, outline, c, 12);
  HairStrands(cr, outline, strands, c);
  // A soft shine across the crown where it shows above the head.
  HairShine(cr, outline, kX, 250, 168, 166, 10, c, 3.75, 5.67);
}

void LongStraight(cairo_t* cr, const Landmarks&, const Color& c) {
  const auto outline = BackOutline(
      {{kX, 84}, {236, 90}, {184, 114}, {148, 158}, {130, 220}, {124, 300}, {122, 420}, {118, 560}, {116, 680}},
      {{116, 720}, Pt{122, 792}, {150, 744}, Pt{176, 806}, {202, 752}, Pt{232, 810}, {258, 760}, Pt{kX, 800}});
  PaintBack(cr, outline, {Strand(150, 420, 144, 700, -6), Strand(176, 520, 176, 760, 4)}, c);
}

void Wavy(cairo_t* cr, const Landmarks&, const Color& c) {
  const auto outline = BackOutline({{kX, 82},
                                    {232, 88},
                                    {178, 112},
                                    {142, 158},
                                    {122, 224},
                                    {114, 300},
                                    {124, 380},
                                    {106, 460},
                                    {118, 540},
                                    {98, 620},
                                    {110, 700},
                                    {96, 770}},
                                   {{100, 800}, Pt{124, 866}, {150, 812}, Pt{182, 872}, {210, 818}, Pt{244, 866},
                                    {266, 820}, Pt{kX, 856}},
                                   9);
  PaintBack(cr, outline,
            {{{140, 420}, {126, 500}, {140, 580}, {124, 660}, {134, 760}}, {{170, 560}, {160, 640}, {176, 740}}}, c);
}

void Bob(cairo_t* cr, const Landmarks&, const Color& c) {
  const auto outline = BackOutline(
      {{kX, 84}, {232, 90}, {178, 114}, {140, 160}, {122, 230}, {118, 310}, {122, 390}, {132, 450}},
      {{134, 470}, Pt{150, 526}, {180, 494}, Pt{210, 534}, {240, 500}, Pt{270, 532}, {284, 506}, Pt{kX, 520}});
  PaintBack(cr, outline, {Strand(140, 330, 150, 500, -6)}, c);
}

void Flipped(cairo_t* cr, const Landmarks&, const Color& c) {
  const auto outline = BackOutline(
      {{kX, 84}, {234, 90}, {180, 114}, {144, 160}, {126, 224}, {120, 310}, {118, 420}, {112, 520}},
      {Pt{84, 598}, {120, 582}, Pt{130, 618}, {160, 590}, Pt{176, 628}, {206, 596}, Pt{236, 626}, {262, 598},
       Pt{kX, 620}},
      5);
  PaintBack(cr, outline, {Strand(146, 420, 128, 580, -8), Strand(176, 480, 172, 600, 4)}, c);
}

void MaleShort(cairo_t* cr, const Landmarks&, const Color& c) {
  const auto outline = BackOutline(
      {{kX, 88}, {236, 94}, {182, 118}, {146, 162}, {132, 226}, {130, 300}, {138, 368}},
      {{150, 410}, Pt{160, 458}, {186, 430}, Pt{206, 474}, {232, 446}, Pt{256, 484}, {276, 456}, Pt{kX, 490}}, 5);
  PaintBack(cr, outline, {Strand(144, 250, 150, 400, -5)}, c);
}

void MaleShaggy(cairo_t* cr, const Landmarks&, const Color& c) {
  const auto outline = BackOutline({{kX, 84}, {232, 90}, {178, 114}, {144, 160}, {128, 224}, Pt{106, 300},
                                    {130, 290}, {122, 360}, Pt{100, 432}, {128, 420}},
                                   {{132, 470}, Pt{126, 540}, {162, 494}, Pt{178, 556}, {206, 508}, Pt{232, 560},
                                    {258, 516}, Pt{kX, 550}},
                                   5);
  PaintBack(cr, outline, {Strand(148, 300, 150, 470, -5), Strand(172, 420, 180, 520, 4)}, c);
}

void MaleLong(cairo_t* cr, const Landmarks&, const Color& c) {
  const auto outline = BackOutline(
      {{kX, 86}, {236, 92}, {184, 116}, {148, 160}, {132, 222}, {126, 300}, {124, 400}, {124, 520}},
      {{126, 580}, Pt{138, 648}, {166, 600}, Pt{190, 660}, {216, 606}, Pt{244, 662}, {270, 612}, Pt{kX, 650}});
  PaintBack(cr, outline, {Strand(150, 380, 150, 620, -6), Strand(178, 480, 180, 640, 4)}, c);
}

void MaleWolf(cairo_t* cr, const Landmarks&, const Color& c) {
  const auto outline = BackOutline({{kX, 86},
                                    {234, 92},
                                    {180, 116},
                                    {144, 160},
                                    {128, 224},
                                    {124, 300},
                                    Pt{98, 390},
                                    {126, 376},
                                    {120, 450},
                                    Pt{92, 530},
                                    {124, 512}},
                                   {{130, 540}, Pt{124, 600}, {156, 560}, Pt{168, 618}, {196, 570}, Pt{222, 620},
                                    {250, 574}, Pt{kX, 600}},
                                   6);
  PaintBack(cr, outline, {Strand(146, 330, 140, 500, -6), Strand(172, 440, 176, 580, 4)}, c);
}

// Bulges between the given points: each stays a sharp notch and the span between two of them
// swells outwards (away from the centre line) into a round curl.
std::vector<Pt> Curls(const std::vector<Pt>& notches, double swell) {
  std::vector<Pt> out;
  for (size_t i = 0; i < notches.size(); ++i) {
    out.push_back(Pt{notches[i].x, notches[i].y, true});
    if (i + 1 == notches.size()) break;
    const Pt& a = notches[i];
    const Pt& b = notches[i + 1];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::max(1e-6, std::hypot(dx, dy));
    double nx = dy / len, ny = -dx / len;
    // Outwards: away from a point inside the hair.
    if (nx * ((a.x + b.x) / 2 - kX) + ny * ((a.y + b.y) / 2 - 400) < 0) {
      nx = -nx;
      ny = -ny;
    }
    out.push_back(Pt{(a.x + b.x) / 2 + nx * swell, (a.y + b.y) / 2 + ny * swell});
  }
  return out;
}

void Curly(cairo_t* cr, const Landmarks&, const Color& c) {
  std::vector<Pt> left{{kX, 80}, {236, 86}};
  Append(left, Curls({{190, 102}, {140, 148}, {114, 226}, {104, 316}, {100, 408}, {100, 500}, {108, 590}, {150, 664},
                      {218, 690}, {kX, 700}},
                     22));
  const auto outline = draw::Symmetric(left, kX);
  PaintBack(cr, outline,
            {{{150, 330}, {132, 400}, {146, 470}, {130, 540}}, {{176, 470}, {164, 540}, {180, 610}}}, c);
}

void MaleSpiky(cairo_t* cr, const Landmarks&, const Color& c) {
  const auto outline = BackOutline({{kX, 84},
                                    {234, 90},
                                    {180, 112},
                                    Pt{120, 120},
                                    {150, 160},
                                    Pt{96, 206},
                                    {132, 230},
                                    Pt{84, 300},
                                    {126, 310},
                                    Pt{90, 390},
                                    {130, 396}},
                                   {{136, 430}, Pt{120, 500}, {170, 460}, Pt{186, 530}, {216, 476}, Pt{240, 530},
                                    {264, 484}, Pt{kX, 520}},
                                   6);
  PaintBack(cr, outline, {Strand(146, 250, 146, 440, -6), Strand(176, 420, 186, 500, 4)}, c);
}

}  // namespace

std::vector<ItemDef> BackHair(bool male) {
  std::vector<ItemDef> out;
  if (male) {
    AddSilhouettes(out, "bh", male,
                   {{"bh_short", MaleShort, HairSet(0)},
                    {"bh_shaggy", MaleShaggy, HairSet(1)},
                    {"bh_long", MaleLong, HairSet(2)},
                    {"bh_wolf", MaleWolf, HairSet(3)},
                    {"bh_spiky", MaleSpiky, HairSet(4)}});
  } else {
    AddSilhouettes(out, "bh", male,
                   {{"bh_long", LongStraight, HairSet(0)},
                    {"bh_wavy", Wavy, HairSet(1)},
                    {"bh_bob", Bob, HairSet(2)},
                    {"bh_flip", Flipped, HairSet(3)},
                    {"bh_curly", Curly, HairSet(4)}});
  }
  return out;
}

}  // namespace contentgen::dressup::body
