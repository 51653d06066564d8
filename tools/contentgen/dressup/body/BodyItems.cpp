#include <cstdio>

#include "tools/contentgen/dressup/body/BodyParts.h"

namespace contentgen::dressup {

namespace body {

std::string ItemName(const std::string& code, int number) {
  char text[16];
  std::snprintf(text, sizeof text, "_%02d", number);
  return code + text;
}

void AddSilhouettes(std::vector<ItemDef>& out, const std::string& code, bool male,
                    const std::vector<Silhouette>& silhouettes, int first) {
  int number = first;
  const Landmarks& L = LandmarksFor(male);
  for (const Silhouette& s : silhouettes) {
    if (s.colors.empty()) {
      ItemDef item;
      item.info.name = ItemName(code, number++);
      item.info.category = code;
      const ColoredDraw drawFn = s.draw;
      const draw::Color c = s.plain;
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
      item.sprites.push_back(AvatarSprite(item.info.name, [drawFn, &L, c](cairo_t* cr) { drawFn(cr, L, c); }));
      out.push_back(std::move(item));
    }
  }
}

const std::vector<NamedColor>& HairColors() {
  static const std::vector<NamedColor> colors{
      {"black", "#4B4150"}, {"brown", "#9A6A4F"}, {"blonde", "#F6D58E"},
      {"auburn", "#C8704E"}, {"pink", "#F6A8C6"}, {"blue", "#9CC0F0"},
  };
  return colors;
}

}  // namespace body

std::vector<ItemDef> BodyItems(const std::string& gender) {
  const bool male = gender != "female";
  std::vector<ItemDef> all;
  for (auto group : {&body::Skins}) {
    std::vector<ItemDef> items = group(male);
    for (ItemDef& item : items) all.push_back(std::move(item));
  }
  return all;
}

}  // namespace contentgen::dressup
