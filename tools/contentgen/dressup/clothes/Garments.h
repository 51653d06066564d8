#pragma once
// Outline builders for the garment shapes many items share: a bodice (neckline to hem), a
// skirt, trousers. Each gives the whole symmetric outline around the body, so an item only
// decides its proportions and then adds its own trims.

#include <vector>

#include "tools/contentgen/dressup/clothes/Fit.h"

namespace contentgen::dressup::clothes {

struct BodiceCut {
  double neckHalf = 34;    // half-width of the neck opening at the base of the neck
  double neckDepth = 22;   // how far the neckline dips at the centre
  bool vNeck = false;      // a pointed neckline instead of a round one
  double strapHalf = 0;    // > 0: sleeveless with straps of this half-width (camisoles)
  double hemY = 700;       // bottom edge at the centre
  double hemEase = 0;      // extra half-width at the hem (a looser, flared cut)
  double ease = 6;         // cloth over skin
  double hemCurve = 0;     // the hem's centre drops by this much (rounded hems)
};
std::vector<Pt> Bodice(const Landmarks& l, const BodiceCut& cut);

struct SkirtCut {
  double topY = 660;      // waistband
  double hemY = 840;
  double flare = 40;      // hem half-width beyond the hips
  int pleats = 0;         // > 0: a hem of sharp pleat points
  double wave = 0;        // > 0: a soft wavy hem (flared skirts)
  double ease = 8;
};
std::vector<Pt> Skirt(const Landmarks& l, const SkirtCut& cut);

struct TrouserCut {
  double topY = 664;      // waistband
  double hemY = 1090;     // leg openings
  double ease = 8;        // cloth over the legs
  double hemFlare = 0;    // wider openings (wide-leg cuts, shorts)
};
std::vector<Pt> Trousers(const Landmarks& l, const TrouserCut& cut);

// Half-width of Trousers() at the hip line, where side seams and stripes start.
double TrouserHipHalf(const Landmarks& l, double ease);

// The centre of the left leg opening of Trousers() and its half-width, for cuffs and hems.
double TrouserHemHalf(const Landmarks& l, const TrouserCut& cut);
double TrouserHemCenter(const Landmarks& l, const TrouserCut& cut);

}  // namespace contentgen::dressup::clothes
