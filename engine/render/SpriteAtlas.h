#pragma once
// SpriteAtlas: the sprites of one atlas, found by name, in the order of its index file.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteAtlas {
 public:
  SpriteAtlas() = default;
  // Builds an atlas from ready sprites (tests, generated atlases). Later duplicates of a
  // name are kept in the list but GetSprite finds the first.
  SpriteAtlas(std::string name, std::vector<std::shared_ptr<Sprite>> sprites);

  const std::string& Name() const { return name_; }
  // GetSprite: the sprite of that name, or null. The atlas keeps ownership shared.
  std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
  // GetSprites: every sprite in index order.
  const std::vector<std::shared_ptr<Sprite>>& GetSprites() const { return sprites_; }
  std::size_t SpriteCount() const { return sprites_.size(); }

 private:
  std::string name_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
  std::unordered_map<std::string, std::size_t> byName_;
};

}  // namespace engine
