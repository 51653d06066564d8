#pragma once
// BaseSpriteModel: an item catalogue backed by one sprite atlas — the sprites filed by
// category code and the whole list in name order. The dress-up and room models extend it.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

namespace game {

using SpritePtr = std::shared_ptr<engine::Sprite>;
using SpriteList = std::vector<SpritePtr>;

class BaseSpriteModel {
 public:
  virtual ~BaseSpriteModel() = default;
  BaseSpriteModel(const BaseSpriteModel&) = delete;
  BaseSpriteModel& operator=(const BaseSpriteModel&) = delete;

  // GetSpriteBy: the atlas's sprite of that name, or null (also when there is no atlas).
  SpritePtr GetSpriteBy(const std::string& spriteName) const;

  // GetSpritesByIdList: the sprites of allSprites whose name is in the list, in name order,
  // each once. Names without a sprite are skipped; the order of the list does not matter.
  SpriteList GetSpritesByIdList(const std::vector<std::string>& list) const;

  const SpriteList& AllSprites() const { return allSprites; }
  // SpritesOf: the sprites filed under a category code; empty for an unknown code.
  const SpriteList& SpritesOf(const std::string& category) const;

 protected:
  BaseSpriteModel() = default;

  // LoadAtlasSprites: loads the atlas at the resource path and fills allSprites with its
  // sprites, names cleaned, in name order. A missing atlas leaves both empty.
  void LoadAtlasSprites(const std::string& resourcePath);
  // FileByCategories: spriteTable[code] = the sprites of allSprites whose name starts
  // with code, for every code, in name order. Every code gets an entry.
  void FileByCategories(const std::vector<std::string>& codes);

  std::shared_ptr<engine::SpriteAtlas> atlas;
  std::unordered_map<std::string, SpriteList> spriteTable;
  SpriteList allSprites;
};

// CleanedSprite: the sprite itself when its name is already clean, else a copy with the
// "(Clone)" suffix removed and trimmed (the atlas's own sprite is never renamed).
SpritePtr CleanedSprite(const SpritePtr& sprite);
// SortByName: sorts sprites by name in catalogue order (NameOrder.h), stably.
void SortByName(SpriteList& sprites);

}  // namespace game
