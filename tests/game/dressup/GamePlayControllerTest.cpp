// The dress-up scene's controller: what its camera hides and brings back (the menus and the
// banner), and its three ways out behind the full-screen ad and the internet check.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/ads/AdsSdk.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/ads/AdmobsHelper.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/ScriptedAdsSdk.h"
#include "game/camera/ShareButton.h"
#include "game/dressup/GamePlayController.h"
#include "game/ui/PopupTestScene.h"

namespace gametest {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;

// Fixture for the dress-up scene under a scripted ad SDK, a temporary pictures folder and a
// reachability forced through the environment. The SDK pointer, the main thread's queue and the
// environment variables are process-wide, so the destructor undoes what the constructor sets.
class GamePlayControllerTest : public PopupTest {
 protected:
  // The scripted SDK becomes the current one before the helper's Setup, so the ads the helper
  // makes land in sdk, where the tests count them.
  GamePlayControllerTest() {
    backend.renderer.SetOutputSize({32, 48});
    std::string pattern = (fs::temp_directory_path() / "frillora-gameplay-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so each test gets a folder of its own.
    if (mkdtemp(pattern.data()) != nullptr) temp = pattern;
    setenv("FRILLORA_PICTURES_DIR", (temp / "Pictures").c_str(), 1);
    setenv("FRILLORA_REACHABILITY", "online", 1);
    engine::ads::AdsSdk::SetCurrent(&sdk);
    game::AdmobsHelper::Instance().Setup();
    // The destinations have empty builders: a way out can finish its load, and the active scene's
    // name is all that shows it.
    for (const char* scene : {"Shop", "Money", "PhotoBooth"}) engine::SceneManager::RegisterScene(scene, [] {});
  }
  // sdk belongs to this class and is destroyed before the inherited runtime, so the scene and the
  // SDK pointer are let go here, while both still exist.
  ~GamePlayControllerTest() override {
    // The helper goes with the runtime; its banner must not outlive the scripted SDK.
    runtime.LoadSceneNow("Empty");
    engine::ads::AdsSdk::SetCurrent(nullptr);
    // Calls still waiting in the shared queue would otherwise run during a later test.
    engine::MainThread::Queue()->Clear();
    unsetenv("FRILLORA_PICTURES_DIR");
    unsetenv("FRILLORA_REACHABILITY");
    std::error_code ignored;
    fs::remove_all(temp, ignored);
  }

  // The scene as its builder wires it: menu groups, a camera, and the controller.
  game::GamePlayController* BuildScene() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* controller = canvas->AddComponent<game::GamePlayController>();
    left = GameObject::Create("LeftTools", canvas);
    right = GameObject::Create("RightTools", canvas);
    GameObject* camera = GameObject::Create("CameraButton", right);
    cameraButton = camera->AddComponent<engine::Button>();
    share = camera->AddComponent<game::ShareButton>();
    controller->shareButton = share;
    controller->buttons = {left, right};
    // The share button and the menu groups are assigned before the first frame, so the components
    // already find the scene wired when it runs.
    Frames(1);
    return controller;
  }
  // Runs frames until the condition holds, testing it before the first one. The limit is ten
  // seconds of real time, after which false makes the caller's assertion fail instead of hanging.
  // The short sleep leaves time for work done outside the frame loop.
  bool RunUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      runtime.RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // The newest banner. There must be one, since back() on an empty list is undefined; the camera
  // test asserts that first.
  game::testing::ScriptedBanner& Banner() { return *sdk.banners.back(); }
  // DefaultFullAd: the full-screen ad of the ways out, loaded and ready to show.
  game::testing::ScriptedInterstitial& DefaultFullAd() {
    // An ad is requested only when none was made yet, and the list is then read again. Each call
    // marks the newest ad as loaded, so calling this before a press also prepares the ad.
    auto made = sdk.InterstitialsOf(game::AdsSettings::defaultInterstitialUnitId);
    if (made.empty()) {
      game::AdmobsHelper::Instance().DefaultFullAds()->RequestInterstitial();
      made = sdk.InterstitialsOf(game::AdsSettings::defaultInterstitialUnitId);
    }
    made.back()->loaded = true;
    return *made.back();
  }

  fs::path temp;
  game::testing::ScriptedAdsSdk sdk;
  GameObject* left = nullptr;
  GameObject* right = nullptr;
  engine::Button* cameraButton = nullptr;
  game::ShareButton* share = nullptr;
};

// Shows are compared with the count before the press, because building the scene may already have
// shown the banner.
TEST_F(GamePlayControllerTest, CameraHidesMenusAndBannerForTheShotAndBringsThemBack) {
  BuildScene();
  ASSERT_FALSE(sdk.banners.empty());
  const int shownBefore = Banner().shows;
  cameraButton->Press();
  EXPECT_FALSE(left->IsActiveSelf());
  EXPECT_FALSE(right->IsActiveSelf());
  EXPECT_EQ(Banner().hides, 1);
  EXPECT_EQ(Banner().shows, shownBefore);

  // The shot takes several frames; menus and banner are checked only once the share button reports
  // that it is over.
  ASSERT_TRUE(RunUntil([this] { return !share->IsTakingPhoto(); }));
  EXPECT_TRUE(left->IsActiveSelf());
  EXPECT_TRUE(right->IsActiveSelf());
  EXPECT_EQ(Banner().hides, 1);
  EXPECT_EQ(Banner().shows, shownBefore + 1);
}

TEST_F(GamePlayControllerTest, WaysOutShowTheFullScreenAdThenLeave) {
  struct Case {
    void (game::GamePlayController::*press)();
    const char* scene;
  };
  const Case cases[] = {{&game::GamePlayController::OnPurchase, "Shop"},
                        {&game::GamePlayController::OnMoney, "Money"},
                        {&game::GamePlayController::OnRoom, "PhotoBooth"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.scene);
    // Back to the empty scene each round, so the name left by the previous case cannot pass for
    // this one's.
    runtime.LoadSceneNow("Empty");
    game::GamePlayController* controller = BuildScene();
    const int shows = DefaultFullAd().shows;
    (controller->*test.press)();
    // No frame has run since the press, so the ad must be shown within the call itself; the scene
    // change gets two frames.
    EXPECT_EQ(DefaultFullAd().shows, shows + 1);
    Frames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), test.scene);
  }
}

TEST_F(GamePlayControllerTest, WithoutInternetTheWaysOutStayPut) {
  setenv("FRILLORA_REACHABILITY", "none", 1);
  game::GamePlayController* controller = BuildScene();
  // The ad is loaded and ready here, so an unchanged count means the internet check held it back,
  // not that there was nothing to show.
  const int shows = DefaultFullAd().shows;
  controller->OnPurchase();
  controller->OnMoney();
  controller->OnRoom();
  Frames(2);
  EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Empty");
  EXPECT_EQ(DefaultFullAd().shows, shows);
}

}  // namespace
}  // namespace gametest
