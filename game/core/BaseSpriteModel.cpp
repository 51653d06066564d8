/*
 * Builds a name-ordered list of an atlas's sprites under cleaned names and answers lookups from
 * it. LoadAtlasSprites fills that list, and FileByCategories then files its entries by name
 * prefix, so loading has to come first. The lists share sprite pointers rather than copying
 * sprites.
 */
#include "game/core/BaseSpriteModel.h"

#include <algorithm>
#include <unordered_set>

#include "game/core/GameServices.h"
#include "game/core/Helpers.h"
#include "game/core/NameOrder.h"

namespace game {

SpritePtr CleanedSprite(const SpritePtr& sprite) {
  if (!sprite) return sprite;
  std::string clean = CleanedSpriteName(sprite->name);
  if (clean == sprite->name) return sprite;
  auto copy = std::make_shared<engine::Sprite>(*sprite);
  copy->name = std::move(clean);
  return copy;
}

void SortByName(SpriteList& sprites) {
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](const SpritePtr& a, const SpritePtr& b) { return NameLess(a->name, b->name); });
}

SpritePtr BaseSpriteModel::GetSpriteBy(const std::string& spriteName) const {
  if (!atlas) return nullptr;
  return atlas->GetSprite(spriteName);
}

SpriteList BaseSpriteModel::GetSpritesByIdList(const std::vector<std::string>& list) const {
  const std::unordered_set<std::string> wanted(list.begin(), list.end());
  SpriteList found;
  for (const auto& sprite : allSprites) {
    if (wanted.count(sprite->name)) found.push_back(sprite);
  }
  return found;
}

const SpriteList& BaseSpriteModel::SpritesOf(const std::string& category) const {
  // Shared empty list, so an unknown code can be answered by reference without adding an entry to
  // the table.
  static const SpriteList kNone;
  auto found = spriteTable.find(category);
  return found == spriteTable.end() ? kNone : found->second;
}

void BaseSpriteModel::LoadAtlasSprites(const std::string& resourcePath) {
  atlas = GameServices::LoadAtlas(resourcePath);
  allSprites.clear();
  if (!atlas) return;
  for (const auto& sprite : atlas->GetSprites()) {
    // Nulls are left out here, so the sort and the filing can read each name unchecked.
    if (sprite) allSprites.push_back(CleanedSprite(sprite));
  }
  SortByName(allSprites);
}

void BaseSpriteModel::FileByCategories(const std::vector<std::string>& codes) {
  for (const auto& code : codes) {
    SpriteList& list = spriteTable[code];
    list.clear();
    for (const auto& sprite : allSprites) {
      // Codes may overlap: with "top" and "top_long", a sprite named "top_long_01" goes into both
      // lists.
      if (StartsWith(sprite->name, code)) list.push_back(sprite);
    }
  }
}

}  // namespace game
