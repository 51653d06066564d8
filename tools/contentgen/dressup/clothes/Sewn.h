#pragma once
// Garments sewn from parts: a neckline, sleeves, a skirt or trousers, and trims (collars,
// lace, bows, buttons, sashes, prints). One cut names its parts; the drawing puts them
// together on the landmarks in the order that keeps every seam hidden, so a new cut is a
// new combination of construction, never a recolour.

#include "tools/contentgen/dressup/clothes/Garments.h"

namespace contentgen::dressup::clothes {

enum class Neckline { Round, Vee, Square, Straps, Halter, Boat };
enum class SleeveCut { None, Puff, Short, Elbow, Long, Flutter, Bell };
enum class Print { None, Dots, Stripes, Hearts, Checks, Stars };
enum class Collar { None, PeterPan, Sailor, Shirt, Ruffle };

// A one-piece garment: a bodice to the waist seam, then a skirt or trousers.
struct DressCut {
  Neckline neck = Neckline::Round;
  SleeveCut sleeves = SleeveCut::None;
  Collar collar = Collar::None;
  double waistLift = 0;   // > 0 raises the waist seam (an empire line), < 0 drops it
  bool trousers = false;  // a jumpsuit or a boy's outfit: legs instead of a skirt
  double hemY = 900;      // skirt hem or trouser leg openings
  double flare = 50;      // skirt hem width beyond the hips, or trouser leg flare
  int pleats = 0;
  double wave = 0;
  int tiers = 1;          // > 1: the skirt in stacked flounces
  bool laceHem = false;
  bool sash = false;      // a waist sash in a lighter tone, with a bow
  int buttons = 0;        // down the front of the bodice
  bool belt = false;      // a narrow dark belt with a buckle
  bool sideStripes = false;  // sports stripes down the sleeves and legs
  Print print = Print::None;
};
void SewnDress(cairo_t* cr, const Landmarks& l, const Color& c, const DressCut& cut);

// A separate top, worn over inners and dresses: open or closed, with its own hem length.
struct TopCut {
  Neckline neck = Neckline::Round;
  SleeveCut sleeves = SleeveCut::Long;
  Collar collar = Collar::None;
  double hemY = 700;
  double hemEase = 6;
  double open = 0;        // > 0: an open front, the gap at the hem this wide
  bool cropped = false;   // the hem well above the waist
  int buttons = 0;
  bool pocket = false;
  Print print = Print::None;
};
void SewnTop(cairo_t* cr, const Landmarks& l, const Color& c, const TopCut& cut, bool male);
// The same cut as the layer worn beneath everything: sleeves and body closer to the skin, so
// any top and dress covers them.
void SewnInner(cairo_t* cr, const Landmarks& l, const Color& c, const TopCut& cut);

// A skirt or trousers from the waist down.
struct BottomCut {
  bool trousers = false;
  double topY = 0;        // 0: at the waist
  double hemY = 860;
  double flare = 40;      // skirt hem width beyond the hips, or trouser leg flare
  int pleats = 0;
  double wave = 0;
  int tiers = 1;
  double ease = 10;
  bool laceHem = false;
  bool cuffs = false;     // turned-up trouser hems
  bool belt = false;
  bool pockets = false;   // patch pockets on the thighs
  bool sideStripes = false;
  int buttons = 0;        // down the front of a skirt
  Print print = Print::None;
};
void SewnBottom(cairo_t* cr, const Landmarks& l, const Color& c, const BottomCut& cut);

// A skirt with lace below its hem (laceHem) and tiers - 1 flounces over it, each printed.
void TieredSkirt(cairo_t* cr, const Landmarks& l, const Color& c, const SkirtCut& s, int tiers, bool laceHem,
                 Print print);

// Paints the print over a shape already drawn, clipped to it.
void PrintOn(cairo_t* cr, const std::vector<Pt>& shape, Print print, const Color& c);

}  // namespace contentgen::dressup::clothes
