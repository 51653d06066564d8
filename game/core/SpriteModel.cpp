/*
 * Hands out sprites by name from two atlases that are loaded on demand; both public getters go
 * through Lookup, each with its own atlas field and path.
 */
#include "game/core/SpriteModel.h"

#include "game/core/GameServices.h"

namespace game {

std::mutex SpriteModel::lockObject;

SpriteModel& SpriteModel::Instance() {
  std::lock_guard<std::mutex> guard(lockObject);
  static SpriteModel* instance = nullptr;
  if (!instance) instance = new SpriteModel();  // lives until the process ends, like the game
  return *instance;
}

// The atlas comes in by reference, so a load is kept in the caller's field and later requests
// reuse it.
SpritePtr SpriteModel::Lookup(std::shared_ptr<engine::SpriteAtlas>& atlas, const char* path, const std::string& name) {
  if (!atlas) atlas = GameServices::LoadAtlas(path);
  if (!atlas) return nullptr;
  return atlas->GetSprite(name);
}

SpritePtr SpriteModel::GetUISpriteByName(const std::string& spriteName) {
  return Lookup(uiAtlas, kUIAtlasPath, spriteName);
}

SpritePtr SpriteModel::GetObjectProbByName(const std::string& spriteName) {
  return Lookup(objectAtlas, kObjectAtlasPath, spriteName);
}

void SpriteModel::ForgetAtlases() {
  uiAtlas.reset();
  objectAtlas.reset();
}

}  // namespace game
