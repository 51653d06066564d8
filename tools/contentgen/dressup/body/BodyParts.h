#pragma once
// Shared pieces of the body, face and hair modules: the gender's landmarks, colour
// families, and a helper that builds one item per colour of a silhouette.

#include <functional>
#include <string>
#include <vector>

#include "tools/contentgen/draw/Draw.h"
#include "tools/contentgen/dressup/ItemDef.h"
#include "tools/contentgen/dressup/Landmarks.h"

namespace contentgen::dressup::body {

struct NamedColor {
  std::string name;  // "rose"
  std::string hex;   // "#F7A8C0"
};

// One silhouette drawn in one colour, for one gender.
using ColoredDraw = std::function<void(cairo_t* cr, const Landmarks& L, const draw::Color& c)>;

struct Silhouette {
  std::string family;  // colour family key, unique per gender and category ("bh_long")
  ColoredDraw draw;
  std::vector<NamedColor> colors;  // empty: a single item without a family
  draw::Color plain{};             // the colour used when colors is empty
};

// Numbers the silhouettes' colour variants consecutively from `first`:
// code_NN, one item per colour.
void AddSilhouettes(std::vector<ItemDef>& out, const std::string& code, bool male,
                    const std::vector<Silhouette>& silhouettes, int first = 0);

std::string ItemName(const std::string& code, int number);

// Hair colours every hair layer offers, so layers can be matched.
const std::vector<NamedColor>& HairColors();
// The colours of the n-th silhouette of a hair layer. The first four sets together hold every
// hair colour, so each colour can be matched across all five layers.
std::vector<NamedColor> HairSet(int n);
// Picks named colours from a palette, in the order given.
std::vector<NamedColor> Pick(const std::vector<NamedColor>& palette, const std::vector<std::string>& names);

// Category groups of this folder.
std::vector<ItemDef> Skins(bool male);
std::vector<ItemDef> BackHair(bool male);
std::vector<ItemDef> FrontHair(bool male);
std::vector<ItemDef> PointHair(bool male);
std::vector<ItemDef> MidHair(bool male);
std::vector<ItemDef> TailHair(bool male);
std::vector<ItemDef> Eyes(bool male);
std::vector<ItemDef> Eyebrows(bool male);
std::vector<ItemDef> Mouths(bool male);
std::vector<ItemDef> Cheeks(bool male);
std::vector<ItemDef> FacePaints(bool male);

}  // namespace contentgen::dressup::body
