/*
 * Connects scene names to the functions that build them. RegisterGameScenes registers the screen
 * templates and the builders; the splash and title builders then create their scene by
 * instantiating a template by path, so those paths must match registered ones.
 */
#include "game/core/GameScenes.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "game/dressup/GamePlayScene.h"
#include "game/ui/CommonPopupScreen.h"
#include "game/ui/SplashScreen.h"
#include "game/ui/TitleScreen.h"

namespace game {

void BuildSplashScene() { engine::Templates::Instantiate("Splash/SplashScreen"); }

void BuildTitleScene() { engine::Templates::Instantiate("Title/TitleScreen"); }

void RegisterGameScenes() {
  RegisterSplashScreen();
  RegisterTitleScreen();
  RegisterCommonPopupScreen();
  engine::SceneManager::RegisterScene("Splash", BuildSplashScene);
  engine::SceneManager::RegisterScene("Title", BuildTitleScene);
  GamePlayScene::Register();
  engine::SceneManager::RegisterScene("GamePlay", GamePlayScene::Build);
}

}  // namespace game
