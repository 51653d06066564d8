#include "game/scenes/GameScenes.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/io/DataPaths.h"
#include "engine/platform/Application.h"
#include "engine/render/UndecodableArt.h"
#include "engine/ui/StartDecodingShown.h"
#include "game/core/CatalogueMissing.h"
#include "game/core/GameServices.h"
#include "game/core/SpriteModel.h"
#include "game/dressup/GamePlayScene.h"
#include "game/money_game/MoneyScene.h"
#include "game/photo_booth/PhotoBoothScene.h"
#include "game/shop/MoneyTemplates.h"
#include "game/shop/ShopScene.h"
#include "game/title/LanguagePopupScreen.h"
#include "game/title/PopupScreens.h"
#include "game/title/RatePopup.h"
#include "game/title/SplashScreen.h"
#include "game/title/TitleScreen.h"
#include "game/ui/CommonPopupScreen.h"

namespace game {
namespace {

// RequireInterfaceArt: without the interface atlas (neither density loads) every screen
// would come up without its logo and buttons. Say so and quit instead.
void RequireInterfaceArt() {
  if (GameServices::LoadAtlas(SpriteModel::kUIAtlasPath)) return;
  engine::Application::ShowFatalError(std::string("Frillora cannot start: the interface art \"") +
                                      SpriteModel::kUIAtlasPath + "\" is missing or damaged. Reinstall the game.\n\n" +
                                      "The game's files are looked for in " + engine::DataPaths::AssetsRoot().string() +
                                      " (--assets DIR or FRILLORA_ASSETS names another folder).");
  engine::Application::Quit(1);
  throw std::runtime_error("no interface art");
}

}  // namespace

void BuildSplashScene() {
  RequireInterfaceArt();
  if (engine::GameObject* splash = engine::Templates::Instantiate("Splash/SplashScreen")) engine::StartDecodingShown(*splash);
}

namespace {

// Runs its action once the screen it sits on has drawn its first frame: work for what
// comes next, which the first frame need not wait for.
class AfterFirstFrame : public engine::Component {
 public:
  std::function<void()> action;

 protected:
  void Start() override { StartRoutine(Run()); }

 private:
  engine::Routine Run() {
    co_await engine::NextFrame{};
    if (action) action();
  }
};

}  // namespace

void BuildTitleScene() {
  RequireInterfaceArt();
  engine::GameObject* title = engine::Templates::Instantiate("Title/TitleScreen");
  if (title == nullptr) return;
  engine::StartDecodingShown(*title);
  // Once the title has drawn: what Play opens, decoded while the player looks at the title.
  title->AddComponent<AfterFirstFrame>()->action = [] { GamePlayScene::PrefetchArt(); };
}

void RegisterGameScenes() {
  RegisterSplashScreen();
  RegisterTitleScreen();
  RegisterCommonPopupScreen();
  RegisterPopupScreens();
  RegisterLanguagePopupScreen();
  RegisterMoneyTemplates();
  GameServices& services = GameServices::Current();
  services.promptReview = RatePopup::PromptReview;
  // Art that decodes in neither density is told as a missing catalogue is: reinstall, and quit.
  engine::SetUndecodableArtHandler(ReportMissingCatalogue);
  engine::SceneManager::RegisterScene("Splash", BuildSplashScene);
  engine::SceneManager::RegisterScene("Title", BuildTitleScene);
  GamePlayScene::Register();
  engine::SceneManager::RegisterScene("GamePlay", GamePlayScene::Build);
  PhotoBoothScene::Register();
  engine::SceneManager::RegisterScene("PhotoBooth", PhotoBoothScene::Build);
  MoneyScene::Register();
  engine::SceneManager::RegisterScene("Money", MoneyScene::Build);
  ShopScene::Register();
  engine::SceneManager::RegisterScene(ShopScene::kName, ShopScene::Build);
}

}  // namespace game
