/*
 * Gives popup tests one known starting point: the scenes are registered, three term tables are
 * installed with English selected, and a scene without content is active. Derived tests then reach
 * an object by a slash-separated path below a root to press it, read its text or ask whether it is
 * active. The language lives in a shared singleton, so it is set on the way in and put back on the
 * way out.
 */
#pragma once
// A screen-test fixture with the game's popup templates registered, English terms with a
// known "Close" and "Cancel", and an empty scene loaded.

#include <string>

#include "ScreenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizeTerms.h"
#include "game/scenes/GameScenes.h"

namespace gametest {

class PopupTest : public ScreenTest {
 protected:
  PopupTest() {
    game::RegisterGameScenes();
    game::TermTable english{{"close", "Close"}, {"cancel", "Cancel"}, {"chooseLanguage", "Language"},
                            {"english", "English"}, {"japanese", "Japanese"}, {"thai", "Thai"},
                            {"playNow", "Play Now"}};
    game::TermTable japanese{{"close", "閉じる"}, {"english", "英語"}, {"japanese", "日本語"}, {"thai", "タイ語"}};
    game::TermTable thai{{"close", "ปิด"}, {"english", "อังกฤษ"}, {"japanese", "ญี่ปุ่น"}, {"thai", "ไทย"}};
    game::LocalizeTerms::Instance().SetTables(english, japanese, thai);
    game::LocalizeTerms::Instance().ChangeLanguage(game::DisplayLanguage::ENGLISH);
    engine::SceneManager::RegisterScene("Empty", [] {});
    runtime.LoadSceneNow("Empty");
  }
  // The singleton outlives the fixture, so a test that switched language would otherwise leave it
  // on for whatever runs next in the process.
  ~PopupTest() override { game::LocalizeTerms::Instance().ChangeLanguage(game::DisplayLanguage::ENGLISH); }

  // Press: a click on the button at `path` below `root`, as the player would make it.
  static bool Press(engine::GameObject* root, const std::string& path) {
    engine::Transform* found = root->GetTransform().Find(path);
    // A wrong path and an object without a Button both give false, so callers assert the result
    // before they judge the effects of the press.
    if (found == nullptr) return false;
    auto* button = found->GetGameObject().GetComponent<engine::Button>();
    if (button == nullptr) return false;
    button->Press();
    return true;
  }
  static std::string TextAt(engine::GameObject* root, const std::string& path) {
    engine::Transform* found = root->GetTransform().Find(path);
    auto* text = found ? found->GetGameObject().GetComponentInChildren<engine::Text>(true) : nullptr;
    // The marker keeps a missing object or text apart from a text that is there but empty.
    return text ? text->GetText() : "<none>";
  }
  static bool ActiveAt(engine::GameObject* root, const std::string& path) {
    engine::Transform* found = root->GetTransform().Find(path);
    // A path that leads nowhere also counts as inactive.
    return found != nullptr && found->GetGameObject().IsActiveInHierarchy();
  }
};

}  // namespace gametest
