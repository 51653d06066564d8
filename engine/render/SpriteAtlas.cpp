/*
 * Serves lookups through a map from name to list position, filled once by the constructor; emplace
 * ignores a repeated name, so the first wins.
 */
#include "engine/render/SpriteAtlas.h"

namespace engine {

SpriteAtlas::SpriteAtlas(std::string name, std::vector<std::shared_ptr<Sprite>> sprites)
    : name_(std::move(name)), sprites_(std::move(sprites)) {
  for (std::size_t i = 0; i < sprites_.size(); ++i) byName_.emplace(sprites_[i]->name, i);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
  auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : sprites_[found->second];
}

}  // namespace engine
