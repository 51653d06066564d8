/*
 * Builds the wardrobe of one gender by running a table of category functions in order, each on a
 * fresh builder that appends to one shared vector. A category function adds items through the
 * builder's public methods, which all end in one private step that numbers the item and stores its
 * drawing closures. Numbering restarts with each category, while the vector keeps growing across
 * them.
 */
#include "tools/contentgen/dressup/clothes/Wardrobe.h"

#include <cstdio>
#include <utility>

#include "tools/contentgen/dressup/accessories/Accessories.h"

namespace contentgen::dressup {

namespace clothes {

CategoryBuilder::CategoryBuilder(std::string code, bool male, std::vector<ItemDef>& out)
    : code_(std::move(code)), male_(male), landmarks_(LandmarksFor(male)), out_(out) {}

void CategoryBuilder::Default(const Swatch& colour, Paint paint) {
  const int saved = next_;
  // Number 00 is borrowed: the counter drops to 0 for this item and is then put back, so a default
  // added after _01 and _02 still leaves _03 next. A second default in the same category would be
  // named _00 again.
  next_ = 0;
  Add("", colour, std::move(paint), true);
  next_ = saved;
}

void CategoryBuilder::Family(const std::string& family, const std::vector<Swatch>& colours,
                             Paint paint) {
  for (const Swatch& colour : colours) Add(family, colour, paint, false);
}

void CategoryBuilder::Single(const Swatch& colour, Paint paint) {
  Add("", colour, std::move(paint), false);
}

void CategoryBuilder::Add(const std::string& family, const Swatch& colour, Paint paint,
                          bool isDefault) {
  char number[8];
  std::snprintf(number, sizeof number, "_%02d", next_++);
  ItemDef item;
  item.info.name = code_ + number;
  item.info.category = code_;
  item.info.isDefault = isDefault;
  if (!family.empty()) {
    // Family names are per category in the catalogues, so the code keeps them apart.
    item.info.colorFamily = code_ + "_" + family;
    item.info.colorName = colour.name;
    item.info.hexColor = colour.hex;
  }
  item.gender = male_ ? "male" : "female";
  const Landmarks l = landmarks_;
  const draw::Color c = draw::Hex(colour.hex);
  // The paint is copied here before the sprite's closure moves it away. Both closures hold their
  // own landmarks, since the items outlive the builder.
  item.cut = [paint, l](cairo_t* cr, const draw::Color& any) { paint(cr, l, any); };
  item.sprites.push_back(
      AvatarSprite(item.info.name, [paint = std::move(paint), l, c](cairo_t* cr) { paint(cr, l, c); }));
  out_.push_back(std::move(item));
}

}  // namespace clothes

std::vector<ItemDef> ClothingItems(const std::string& gender) {
  // Every string but "female", the empty one included, selects male.
  const bool male = gender != "female";
  std::vector<ItemDef> items;
  const std::pair<const char*, void (*)(clothes::CategoryBuilder&)> groups[] = {
      {"in", clothes::Inners}, {"bo", clothes::Bottoms}, {"dr", clothes::Dresses},
      {"to", clothes::Tops},
      {"gl", clothes::Gloves}, {"so", clothes::Socks},   {"sh", clothes::Shoes},
      {"gs", accessories::Glasses}, {"fa", accessories::FaceCovers}, {"ne", accessories::Necks},
      {"ba", accessories::BodyAccessories}, {"ta", accessories::Tails}, {"wi", accessories::Wings},
  };
  for (const auto& [code, fill] : groups) {
    clothes::CategoryBuilder builder(code, male, items);
    fill(builder);
  }
  return items;
}

}  // namespace contentgen::dressup
