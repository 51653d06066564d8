// Gathers the wardrobe groups into the two dress-up atlases and the item lists the
// catalogues are written from.

#include <algorithm>
#include <set>
#include <stdexcept>

#include "tools/contentgen/dressup/ItemDef.h"
#include "tools/contentgen/dressup/Landmarks.h"

namespace contentgen {

namespace dressup {

namespace {

// The list is built on first use, so it is ready even for a caller that runs during static
// initialisation. Until SetItemGroups fills it, AllItems returns an empty list.
std::vector<ItemGroup>& Groups() {
  static std::vector<ItemGroup> groups;
  return groups;
}

void CheckNames(const std::vector<ItemDef>& items, const std::string& gender) {
  // One set covers the whole gender, because the sprites of its items share an atlas: two
  // different items may not reuse a sprite name either.
  std::set<std::string> seen;
  for (const ItemDef& item : items) {
    const std::string& name = item.info.name;
    // rfind from position 0 can match only at the front, so this is a prefix test: category "dr"
    // accepts "dr_02" and rejects "xdr_02".
    if (item.info.category.size() != 2 || name.rfind(item.info.category + "_", 0) != 0) {
      throw std::runtime_error(gender + " item '" + name + "' does not begin with its category '" +
                               item.info.category + "_'");
    }
    // The empty test comes first because front() needs an element.
    if (item.sprites.empty() || item.sprites.front().name != name) {
      throw std::runtime_error(gender + " item '" + name + "' has no sprite of its own name");
    }
    for (const SpriteDef& sprite : item.sprites) {
      if (!seen.insert(sprite.name).second) {
        throw std::runtime_error(gender + " atlas has two sprites named '" + sprite.name + "'");
      }
    }
  }
}

}  // namespace

void SetItemGroups(std::vector<ItemGroup> groups) { Groups() = std::move(groups); }

std::vector<ItemDef> AllItems(const std::string& gender) {
  std::vector<ItemDef> all;
  for (ItemGroup group : Groups()) {
    std::vector<ItemDef> items = group(gender);
    for (ItemDef& item : items) {
      item.gender = gender;
      all.push_back(std::move(item));
    }
  }
  // Names compare as text, so "dr_10" sorts before "dr_2". Equal names land in no fixed order, but
  // CheckNames then throws.
  std::sort(all.begin(), all.end(),
            [](const ItemDef& a, const ItemDef& b) { return a.info.name < b.info.name; });
  CheckNames(all, gender);
  return all;
}

SpriteDef AvatarSprite(const std::string& name, DrawFunction draw) {
  return SpriteDef{name, kCanvasW, kCanvasH, 0.5, 0.5, std::move(draw)};
}

}  // namespace dressup

std::vector<AtlasDef> DressupAtlases() {
  std::vector<AtlasDef> atlases;
  for (const auto& [gender, path] : {std::pair<std::string, std::string>{"female", "Dressup/FemaleDressupAtlas"},
                                     {"male", "Dressup/MaleDressupAtlas"}}) {
    AtlasDef atlas;
    atlas.resourcePath = path;
    // The returned list lives until the loop ends, so its sprites can be moved out instead of
    // copied.
    for (dressup::ItemDef& item : dressup::AllItems(gender)) {
      for (SpriteDef& sprite : item.sprites) atlas.sprites.push_back(std::move(sprite));
    }
    // An item may hold several sprites, so the order of the items does not settle the order of the
    // sprites.
    std::sort(atlas.sprites.begin(), atlas.sprites.end(),
              [](const SpriteDef& a, const SpriteDef& b) { return a.name < b.name; });
    atlases.push_back(std::move(atlas));
  }
  return atlases;
}

std::vector<DressupItemInfo> DressupItems(const std::string& gender) {
  std::vector<DressupItemInfo> infos;
  for (const dressup::ItemDef& item : dressup::AllItems(gender)) infos.push_back(item.info);
  return infos;
}

}  // namespace contentgen
