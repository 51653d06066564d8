#pragma once
// A small game world (ModelTestWorld's catalogues and atlases) with the game's scenes and
// templates registered, English terms for the money messages, and a runtime on the null
// backend, for tests of the shop's, the gacha's and the money popups' components.

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/null/NullBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameServices.h"
#include "game/core/ModelTestWorld.h"
#include "game/localization/LocalizeTerms.h"
#include "game/model/MainGameModel.h"
#include "game/scenes/GameScenes.h"

namespace game::testing {

class ShopScreenTest : public ::testing::Test {
 protected:
  ShopScreenTest() : runtime(backend.Backends()) {
    runtime.SetFixedTimeStep(1.0 / 60.0);
    RegisterGameScenes();
    // The world's recorders stay: the scene registration put the real term lookup in.
    GameServices::Current().showGachaInterstitial = [this] { ++world.interstitials; };
    GameServices::Current().promptReview = [this] { ++world.reviewPrompts; };
    TermTable english{{"close", "Close"},
                      {"getCoin", "Get coins"},
                      {"getDia", "Get diamonds"},
                      {"moneyNotEnough", "Not enough money"},
                      {"transactionComplete", "Done"},
                      {"alreadyPurchased", "Owned already"},
                      {"itemNotFound", "Nothing to buy"},
                      {"unknownError", "Something went wrong"},
                      {"youmissed", "A miss"},
                      {"packContents", "Inside"},
                      {"gachaHelp", "Gacha rules"},
                      {"shopFirstMessage", "Welcome"},
                      {"checkNetConnect", "Offline"}};
    LocalizeTerms::Instance().SetTables(english, english, english);
    LocalizeTerms::Instance().ChangeLanguage(DisplayLanguage::ENGLISH);
    engine::SceneManager::RegisterScene("Empty", [] {});
    runtime.LoadSceneNow("Empty");
  }

  // Start: the game model on a pocket of these balances.
  MainGameModel& Start(int coins, int diamonds) {
    world.WritePlayerFile("pocketSavedFileName.json",
                          "{\"Coin\":" + std::to_string(coins) + ",\"Diamond\":" + std::to_string(diamonds) + "}");
    return MainGameModel::Instance();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.RunFrame();
  }
  static engine::GameObject* At(engine::GameObject* root, const std::string& path) {
    engine::Transform* found = root ? root->GetTransform().Find(path) : nullptr;
    return found ? &found->GetGameObject() : nullptr;
  }
  static bool Press(engine::GameObject* root, const std::string& path) {
    engine::GameObject* object = At(root, path);
    auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (button == nullptr) return false;
    button->Press();
    return true;
  }
  static std::string TextAt(engine::GameObject* root, const std::string& path) {
    engine::GameObject* object = At(root, path);
    auto* text = object ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
    return text ? text->GetText() : "<none>";
  }
  static bool ActiveAt(engine::GameObject* root, const std::string& path) {
    engine::GameObject* object = At(root, path);
    return object != nullptr && object->IsActiveInHierarchy();
  }

  ModelTestWorld world;
  engine::NullBackend backend;
  engine::Runtime runtime;
};

}  // namespace game::testing
