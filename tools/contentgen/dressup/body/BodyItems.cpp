/*
 * Turns drawing functions into named, numbered items and gathers the items of a gender into one
 * list. Each hair or face group passes its silhouettes to AddSilhouettes, which wraps every shape
 * and colour pair in closures and appends the result to the caller's vector. BodyItems runs the
 * groups in a fixed order and puts the head accessories last.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "tools/contentgen/dressup/body/BodyParts.h"
#include "tools/contentgen/dressup/head/HeadParts.h"

namespace contentgen::dressup {

namespace body {

// Pads to two digits but doesn't cut longer numbers: "bh" with 7 gives "bh_07", with 100 gives
// "bh_100".
std::string ItemName(const std::string& code, int number) {
  char text[16];
  std::snprintf(text, sizeof text, "_%02d", number);
  return code + text;
}

void AddSilhouettes(std::vector<ItemDef>& out, const std::string& code, bool male,
                    const std::vector<Silhouette>& silhouettes, int first) {
  int number = first;
  // The closures below keep L by reference and can run after this function returns, so
  // LandmarksFor must return a reference that outlives the items.
  const Landmarks& L = LandmarksFor(male);
  for (const Silhouette& s : silhouettes) {
    if (s.colors.empty()) {
      ItemDef item;
      item.info.name = ItemName(code, number++);
      item.info.category = code;
      const ColoredDraw drawFn = s.draw;
      const draw::Color c = s.plain;
      // The cut takes its colour when called, while the sprite below is bound to this item's own
      // colour.
      item.cut = [drawFn, &L](cairo_t* cr, const draw::Color& any) { drawFn(cr, L, any); };
      item.sprites.push_back(AvatarSprite(item.info.name, [drawFn, &L, c](cairo_t* cr) { drawFn(cr, L, c); }));
      out.push_back(std::move(item));
      continue;
    }
    for (const NamedColor& color : s.colors) {
      ItemDef item;
      item.info.name = ItemName(code, number++);
      item.info.category = code;
      item.info.colorFamily = s.family;
      item.info.colorName = color.name;
      item.info.hexColor = draw::ToHex(draw::Hex(color.hex));
      const ColoredDraw drawFn = s.draw;
      const draw::Color c = draw::Hex(color.hex);
      item.cut = [drawFn, &L](cairo_t* cr, const draw::Color& any) { drawFn(cr, L, any); };
      item.sprites.push_back(AvatarSprite(item.info.name, [drawFn, &L, c](cairo_t* cr) { drawFn(cr, L, c); }));
      out.push_back(std::move(item));
    }
  }
}

const std::vector<NamedColor>& HairColors() {
  static const std::vector<NamedColor> colors{
      {"black", "#4B4150"}, {"brown", "#9A6A4F"}, {"blonde", "#F6D58E"},
      {"auburn", "#C8704E"}, {"pink", "#F6A8C6"}, {"blue", "#9CC0F0"}, {"silver", "#D6D7E3"},
  };
  return colors;
}

// A name missing from the palette is dropped silently. If none match, the empty result sends
// AddSilhouettes down its single plain item branch.
std::vector<NamedColor> Pick(const std::vector<NamedColor>& palette, const std::vector<std::string>& names) {
  std::vector<NamedColor> out;
  for (const std::string& name : names) {
    for (const NamedColor& c : palette) {
      if (c.name == name) out.push_back(c);
    }
  }
  return out;
}

std::vector<NamedColor> HairSet(int n) {
  static const std::vector<std::vector<std::string>> sets{
      {"black", "brown", "blonde"},
      {"auburn", "pink", "blue"},
      {"brown", "silver", "pink"},
      {"blonde", "auburn", "black"},
      {"brown", "blonde", "blue"},
  };
  // The modulo wraps large indexes, so 5 picks the same set as 0.
  return Pick(HairColors(), sets[static_cast<size_t>(n) % sets.size()]);
}

}  // namespace body

std::vector<ItemDef> BodyItems(const std::string& gender) {
  // Any string other than "female", even an empty one, selects the male items.
  const bool male = gender != "female";
  std::vector<ItemDef> all;
  for (auto group : {&body::Skins, &body::BackHair, &body::FrontHair, &body::PointHair, &body::MidHair, &body::TailHair,
                      &body::Eyes, &body::Eyebrows, &body::Mouths, &body::Cheeks, &body::FacePaints}) {
    std::vector<ItemDef> items = group(male);
    for (ItemDef& item : items) all.push_back(std::move(item));
  }
  for (ItemDef& item : head::HeadAccessories(male)) all.push_back(std::move(item));
  return all;
}

}  // namespace contentgen::dressup
