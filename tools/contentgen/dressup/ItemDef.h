#pragma once
// How a wardrobe module hands its items to the dress-up atlases and the catalogues.
//
// Each category group (bodies, faces and hair here; clothes and accessories in clothes/)
// returns its items for one gender; DressupAtlases() and DressupItems(gender) gather them
// all, sort them by name and check the naming rules.

#include <functional>
#include <string>
#include <vector>

#include "tools/contentgen/ArtTypes.h"
#include "tools/contentgen/Modules.h"
#include "tools/contentgen/draw/Color.h"

namespace contentgen::dressup {

struct ItemDef {
  DressupItemInfo info;  // name, category, colour family, colour name and button colour
  std::string gender;              // "female" or "male"
  // The item's sprite first (named info.name, drawn on the 600 x 1200 avatar canvas, pivot
  // 0.5/0.5), then any extra sprites it owns (a skin's "icon_sk_NN" swatch).
  std::vector<SpriteDef> sprites;
  // The item's cut drawn in any main colour, when it has one: the content check paints every
  // cut in one colour to compare silhouettes without their colours.
  std::function<void(cairo_t*, const draw::Color&)> cut;
};

// Skins, hair layers, face items and head accessories: sk, bh, fh, ph, mh, th, ey, eb, mo, ch,
// fp, ha, hr, rb, ea, ho.
std::vector<ItemDef> BodyItems(const std::string& gender);
// Clothes and accessories: every other category, including the defaults in_00 and bo_00.
std::vector<ItemDef> ClothingItems(const std::string& gender);

// The groups DressupAtlases() and DressupItems() gather, set once by the generator's main
// before anything is baked (a group whose sources are not in the tree yet is left out there).
using ItemGroup = std::vector<ItemDef> (*)(const std::string& gender);
void SetItemGroups(std::vector<ItemGroup> groups);

// Every wardrobe item of a gender from all groups, sorted by name. Throws std::runtime_error
// when two items share a name or a name does not begin with its category code.
std::vector<ItemDef> AllItems(const std::string& gender);

// A sprite on the avatar canvas, the form every item sprite takes.
SpriteDef AvatarSprite(const std::string& name, DrawFunction draw);

}  // namespace contentgen::dressup
