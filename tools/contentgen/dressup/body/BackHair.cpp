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

// How a straight fall of hair is cut: the length, the width over the shoulders, the locks
// along its end and how the end runs from the sides to the centre.
struct FallCut {
  double endY = 720;        // where the outermost lock's notch sits
  double outerX = 118;      // the outer edge over the shoulders (left side)
  int locks = 4;            // locks along the end, side to centre
  double tipDrop = 50;      // how far each lock's point hangs below its notches
  double slant = 0;         // > 0: the centre is shorter (an A-line); < 0: longer (a V-cut)
  double bulge = 6;         // roundness of the locks
  std::vector<double> layers;  // heights where a shorter layer steps out along the side
  double wave = 0;          // > 0: the side edge waves in and out by this much
};

void Fall(cairo_t* cr, const FallCut& cut, const Color& c) {
  std::vector<Pt> outer{{kX, 84}, {236, 90}, {184, 114}, {148, 158}, {130, 220}, {124, 300}};
  const double sideEnd = cut.endY - 40;
  std::vector<double> stops;
  for (double y = 380; y < sideEnd; y += 90) stops.push_back(y);
  int n = 0;
  for (double y : stops) {
    const double waveX = cut.wave > 0 ? (n++ % 2 == 0 ? -cut.wave : cut.wave) : 0;
    const double x = 124 + (cut.outerX - 124) * std::min(1.0, (y - 300) / 200.0) + waveX;
    for (double layer : cut.layers) {
      if (layer > y - 90 && layer <= y) {
        // The layer's end: a point jutting out, then the longer hair below it tucked in.
        outer.push_back(Pt{x - 14, layer, true});
        outer.push_back(Pt{x + 12, layer + 6});
      }
    }
    outer.push_back(Pt{x, y});
  }
  outer.push_back(Pt{cut.outerX, sideEnd});
  std::vector<Pt> run;
  const double span = kX - cut.outerX;
  for (int i = 0; i < cut.locks; ++i) {
    const double f0 = static_cast<double>(i) / cut.locks, f1 = (i + 0.5) / cut.locks;
    run.push_back(Pt{cut.outerX + span * f0, cut.endY - cut.slant * f0});
    run.push_back(Pt{cut.outerX + span * f1 + (i == 0 ? 6 : 0), cut.endY - cut.slant * f1 + cut.tipDrop});
  }
  run.back() = Pt{kX, cut.endY - cut.slant + cut.tipDrop * 0.8};
  const auto outline = BackOutline(outer, run, cut.bulge);
  const double strandEnd = cut.endY - cut.slant * 0.3;
  PaintBack(cr, outline,
            {Strand(150, 380, cut.outerX + 26, strandEnd - 10, -6), Strand(178, 480, 190, strandEnd + 10, 4)}, c);
}

ColoredDraw FallOf(FallCut cut) {
  return [cut](cairo_t* cr, const Landmarks&, const Color& c) { Fall(cr, cut, c); };
}

// A round cloud of curls ending at endY, spreading to outerX.
ColoredDraw CurlCloud(double endY, double outerX, double swell) {
  return [endY, outerX, swell](cairo_t* cr, const Landmarks&, const Color& c) {
    std::vector<Pt> left{{kX, 82}, {236, 88}};
    const double mid = (endY + 300) / 2;
    Append(left, Curls({{190, 104}, {144, 150}, {outerX + 10, 226}, {outerX, 316}, {outerX - 4, mid},
                        {outerX + 8, endY - 50}, {outerX + 60, endY}, {226, endY + 14}, {kX, endY + 18}},
                       swell));
    const auto outline = draw::Symmetric(left, kX);
    PaintBack(cr, outline, {{{150, 330}, {136, mid - 20}, {150, endY - 40}}}, c);
  };
}

FallCut Cut(double endY, double outerX, int locks, double tipDrop, double slant = 0, double bulge = 6) {
  FallCut cut;
  cut.endY = endY;
  cut.outerX = outerX;
  cut.locks = locks;
  cut.tipDrop = tipDrop;
  cut.slant = slant;
  cut.bulge = bulge;
  return cut;
}

FallCut Layered(FallCut cut, std::vector<double> layers) {
  cut.layers = std::move(layers);
  return cut;
}

FallCut Waved(FallCut cut, double wave) {
  cut.wave = wave;
  return cut;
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
                    {"bh_spiky", MaleSpiky, HairSet(4)},
                    {"bh_nape", FallOf(Cut(400, 138, 4, 22, 0, 4)), HairSet(0)},
                    {"bh_bowl", FallOf(Cut(452, 126, 5, 12, 0, 3)), HairSet(1)},
                    {"bh_vcut", FallOf(Cut(560, 132, 3, 44, -70, 5)), HairSet(2)},
                    {"bh_curls", CurlCloud(470, 112, 16), HairSet(3)},
                    {"bh_waves", FallOf(Waved(Cut(600, 120, 4, 36), 10)), HairSet(4)},
                    {"bh_layers", FallOf(Layered(Cut(640, 124, 4, 40), {430, 540})), HairSet(0)},
                    {"bh_ronin", FallOf(Cut(820, 122, 4, 40, 0, 5)), HairSet(1)}});
  } else {
    AddSilhouettes(out, "bh", male,
                   {{"bh_long", LongStraight, HairSet(0)},
                    {"bh_wavy", Wavy, HairSet(1)},
                    {"bh_bob", Bob, HairSet(2)},
                    {"bh_flip", Flipped, HairSet(3)},
                    {"bh_curly", Curly, HairSet(4)},
                    {"bh_hime", FallOf(Cut(960, 114, 4, 14, 0, 3)), HairSet(0)},
                    {"bh_layered", FallOf(Layered(Cut(660, 112, 4, 46), {440, 560})), HairSet(1)},
                    {"bh_lob", FallOf(Cut(560, 126, 3, 30)), HairSet(2)},
                    {"bh_aline", FallOf(Cut(660, 108, 4, 40, 110)), HairSet(3)},
                    {"bh_fluffy", CurlCloud(540, 96, 20), HairSet(4)},
                    {"bh_mermaid", FallOf(Waved(Cut(980, 100, 5, 56), 16)), HairSet(0)},
                    {"bh_feather", FallOf(Cut(780, 106, 6, 60, 20, 4)), HairSet(1)}});
  }
  return out;
}

}  // namespace contentgen::dressup::body
