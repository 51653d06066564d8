#pragma once
// SpriteModel: the interface and object atlases, loaded on first use and again whenever
// the loaded one is gone (a failed load is retried by the next request).

#include <memory>
#include <mutex>
#include <string>

#include "game/core/BaseSpriteModel.h"

namespace game {

class SpriteModel {
 public:
  static constexpr const char* kUIAtlasPath = "UIAtlas";
  static constexpr const char* kObjectAtlasPath = "ObjectProbAtlas";

  // Instance: the one sprite model, created on first use.
  static SpriteModel& Instance();

  // GetUISpriteByName: the interface atlas's sprite of that name, or null.
  SpritePtr GetUISpriteByName(const std::string& spriteName);
  // GetObjectProbByName: the object atlas's sprite of that name, or null.
  SpritePtr GetObjectProbByName(const std::string& spriteName);

  // ForgetAtlases: drops both atlases so the next request loads them again (tests, and
  // after the assets have changed).
  void ForgetAtlases();

 private:
  SpriteModel() = default;
  static SpritePtr Lookup(std::shared_ptr<engine::SpriteAtlas>& atlas, const char* path, const std::string& name);

  static std::mutex lockObject;
  std::shared_ptr<engine::SpriteAtlas> uiAtlas;
  std::shared_ptr<engine::SpriteAtlas> objectAtlas;
};

}  // namespace game
