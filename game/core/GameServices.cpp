/*
 * Gives the models one shared set of hooks with fallbacks for empty ones. Prompts pass through
 * RunOrHold, which queues them while the hold count is above zero, and the last ReleasePrompts
 * runs the queue. Atlas requests go through LoadAtlas before reaching the residency system.
 */
#include "game/core/GameServices.h"

#include "engine/core/Runtime.h"
#include "engine/io/Resources.h"
#include "engine/render/AtlasResidency.h"
#include "engine/render/SpriteAtlas.h"

namespace game {

GameServices& GameServices::Current() {
  static GameServices services;
  return services;
}

namespace {

int holds = 0;
std::vector<std::function<void()>> held;

// RunOrHold: runs the hook now, or keeps it for ReleasePrompts while prompts are held.
void RunOrHold(const std::function<void()>& hook) {
  // An empty hook is dropped even during a hold, so filling it in later does not bring the request
  // back.
  if (!hook) return;
  if (holds > 0) {
    held.push_back(hook);
    return;
  }
  hook();
}

}  // namespace

void GameServices::HoldPrompts() { ++holds; }

void GameServices::ReleasePrompts() {
  // An unmatched release is ignored. After two holds, the first release leaves the count at 1 and
  // returns; the second reaches 0 and runs the queue.
  if (holds == 0 || --holds > 0) return;
  std::vector<std::function<void()>> due;
  // Emptied before the hooks run, so a hook that holds prompts and asks for another adds to a
  // fresh queue, not the one being looped over.
  due.swap(held);
  for (const auto& hook : due) hook();
}

bool GameServices::PromptsHeld() { return holds > 0; }

void GameServices::ShowGachaInterstitial() { RunOrHold(Current().showGachaInterstitial); }

void GameServices::PromptReview() { RunOrHold(Current().promptReview); }

std::shared_ptr<engine::SpriteAtlas> GameServices::LoadAtlas(const std::string& resourcePath) {
  // A supplied loader has the last word: its null is returned without trying the engine's loader.
  if (auto& load = Current().loadAtlas) return load(resourcePath);
  return engine::Resources::LoadAtlas(resourcePath);
}

void GameServices::NeedAtlas(const std::string& resourcePath) {
  if (std::shared_ptr<engine::SpriteAtlas> atlas = LoadAtlas(resourcePath))
    engine::Runtime::Current().GetSystem<engine::AtlasResidency>().Need(atlas);
}

void GameServices::ReleaseAtlas(const std::string& resourcePath) {
  if (std::shared_ptr<engine::SpriteAtlas> atlas = LoadAtlas(resourcePath))
    engine::Runtime::Current().GetSystem<engine::AtlasResidency>().Release(atlas);
}

}  // namespace game
