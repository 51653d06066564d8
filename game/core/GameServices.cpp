#include "game/core/GameServices.h"

#include "engine/io/Resources.h"
#include "engine/render/SpriteAtlas.h"

namespace game {

GameServices& GameServices::Current() {
  static GameServices services;
  return services;
}

void GameServices::ShowGachaInterstitial() {
  if (auto& show = Current().showGachaInterstitial) show();
}

void GameServices::PromptReview() {
  if (auto& prompt = Current().promptReview) prompt();
}

std::string GameServices::Localize(const std::string& term) {
  if (auto& localize = Current().localize) return localize(term);
  return term;
}

std::shared_ptr<engine::SpriteAtlas> GameServices::LoadAtlas(const std::string& resourcePath) {
  if (auto& load = Current().loadAtlas) return load(resourcePath);
  return engine::Resources::LoadAtlas(resourcePath);
}

}  // namespace game
