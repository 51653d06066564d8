/*
 * Checks that scenes and popup templates can be found by name, and that registering scenes
 * repeatedly leaves one builder per template path. The second check listens to the engine's log,
 * because a conflicting registration shows up there as a warning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "game/dressup/GamePlayScene.h"
#include "game/money_game/MoneyScene.h"
#include "game/photo_booth/PhotoBoothScene.h"
#include "game/shop/ShopScene.h"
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

// Each scene registers the templates it uses when it is built, in whatever order the player
// visits them: every path must keep one builder, or one screen gets another's tree.
TEST_F(GameScenesTest, EveryTemplatePathHasOneBuilderWhateverTheOrderOfTheScenes) {
  std::vector<std::string> warnings;
  // The sink holds a reference to the local list, so it has to be replaced before the list goes
  // away. Lines are copied, since a string view may not outlive the call.
  engine::SetLogSink([&warnings](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  // The second round registers the first scenes again after the last ones, so conflicts show up in
  // either order.
  for (int round = 0; round < 2; ++round) {
    game::GamePlayScene::Register();
    game::ShopScene::Register();
    game::PhotoBoothScene::Register();
    game::MoneyScene::Register();
    game::RegisterGameScenes();
  }
  engine::SetLogSink({});
  for (const std::string& line : warnings) EXPECT_EQ(line.find("registered again"), std::string::npos) << line;
  EXPECT_TRUE(engine::Templates::Has("Prefabs/SimpleImage"));
}

}  // namespace
}  // namespace gametest
