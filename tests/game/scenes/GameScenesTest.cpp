#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "game/core/GameServices.h"
#include "game/ui/PopupTestScene.h"

namespace gametest {
namespace {

using GameScenesTest = PopupTest;

TEST_F(GameScenesTest, RegistersTheScenesAndEveryTemplateTheirScreensOpen) {
  for (const char* scene : {"Splash", "Title", "GamePlay", "Money"}) EXPECT_TRUE(engine::SceneManager::HasScene(scene)) << scene;
  for (const char* path : {"Splash/SplashScreen", "Title/TitleScreen", "Prefabs/MyAppButton", "Share/CommonPopup",
                           "Share/OptionPopup", "Share/RatePopup", "LanguagePopup/LanguagePopup",
                           "LanguagePopup/LanguageButton", "MoneyScene/FloatPopupText"})
    EXPECT_TRUE(engine::Templates::Has(path)) << path;
}

TEST_F(GameScenesTest, ModelsGetTermsByTheirPropertyNames) {
  struct Case {
    std::string asked, expected;
  };
  const std::vector<Case> cases = {
      {"Close", "Close"},           // a property name
      {"ChooseLanguage", "Language"},
      {"NoSuchTerm", "NoSuchTerm"},  // unknown: its own name, never blank
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(game::GameServices::Localize(c.asked), c.expected) << c.asked;
  game::LocalizeTerms::Instance().ChangeLanguage(game::DisplayLanguage::THAI);
  EXPECT_EQ(game::GameServices::Localize("Close"), "ปิด");
}

}  // namespace
}  // namespace gametest
