#pragma once
// The wardrobe's content check: how many distinct cuts each category holds against its goal,
// which cuts are only recolours of another cut, and which items paint outside the part of
// the avatar canvas their category belongs to.
//
// A cut is a colour family (or an item without one); its silhouette is the alpha of its
// first colour. Two cuts of one category whose silhouettes nearly coincide are one cut in
// two colours, whatever their colours are.

#include <map>
#include <string>
#include <vector>

#include "tools/contentgen/dressup/ItemDef.h"

namespace contentgen::dressup {

// The part of the 600 x 1200 canvas (units) a category's items may paint. Pair items are
// drawn on the left and mirrored, so their regions are symmetric about the centre line.
struct Region {
  double x0, y0, x1, y1;
};
Region CategoryRegion(const std::string& code);

// Distinct cuts a category should offer per gender (0: no goal, the skins).
int CutGoal(const std::string& code);

struct WardrobeReport {
  std::map<std::string, int> cuts;   // category -> distinct cuts (defaults not counted)
  std::map<std::string, int> items;  // category -> items, every colour counted
  std::vector<std::string> belowGoal;   // "fh 5/12"
  std::vector<std::string> recolours;   // "dr_14 (dr_frill_b) repeats the silhouette of dr_01 (dr_frill)"
  std::vector<std::string> outOfRegion; // "ha_03 paints outside the hat region (x 40..560, y 0..520)"
};

// Checks one gender's items (as AllItems gives them). Renders every cut once, small.
WardrobeReport CheckWardrobe(const std::vector<ItemDef>& items);

}  // namespace contentgen::dressup
