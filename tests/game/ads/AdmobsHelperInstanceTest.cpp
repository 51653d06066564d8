// The ad helper as the game makes it: a hidden, scene-surviving object that runs its queue
// every frame and, with no SDK installed, brings up the house ads.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "engine/ads/AdsSdk.h"
#include "engine/ads/HouseAdsSdk.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "game/ads/AdmobsHelper.h"
#include "game/ads/HouseAdsSetup.h"
#include "game/core/GameServices.h"

namespace game::testing {
namespace {

class AdmobsHelperInstanceTest : public ::testing::Test {
 protected:
  AdmobsHelperInstanceTest() : runtime(backend.Backends()) {
    ::setenv("FRILLORA_ADS_FAILURE_RATE", "0", 1);
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    runtime.SetFixedTimeStep(1.0 / 60.0);
  }
  ~AdmobsHelperInstanceTest() override {
    HouseAdsSetup::Uninstall();
    engine::MainThread::Queue()->Clear();
    GameServices::Current() = GameServices{};
    engine::SetLogSink({});
    ::unsetenv("FRILLORA_ADS_FAILURE_RATE");
  }

  // FramesUntil: runs frames until `done` holds, for at most ten seconds of real time
  // (the house ads load on their own thread).
  template <class Done>
  bool FramesUntil(Done done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      runtime.RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  engine::NullBackend backend;
  engine::Runtime runtime;
};

TEST_F(AdmobsHelperInstanceTest, FirstUseBringsUpTheHouseAdsAndTheBanner) {
  ASSERT_EQ(engine::ads::AdsSdk::Current(), nullptr);
  AdmobsHelper& helper = AdmobsHelper::Instance();
  EXPECT_EQ(&AdmobsHelper::Instance(), &helper);
  EXPECT_EQ(helper.GetGameObject().GetName(), "AdmobsHelper");
  EXPECT_EQ(helper.GetGameObject().hideFlags, engine::HideFlags::HideAndDontSave);
  auto* sdk = dynamic_cast<engine::ads::HouseAdsSdk*>(engine::ads::AdsSdk::Current());
  ASSERT_NE(sdk, nullptr);
  ASSERT_NE(runtime.FindObject("HouseAds/Banner"), nullptr);

  helper.Setup();
  EXPECT_EQ(sdk->AppId(), AdsSettings::appId);
  EXPECT_TRUE(FramesUntil([&] { return runtime.FindObject("HouseAds/Banner")->IsActiveInHierarchy(); }));
  helper.HideBanner();
  runtime.RunFrame();
  EXPECT_FALSE(runtime.FindObject("HouseAds/Banner")->IsActiveInHierarchy());

  // A rewarded video closed early by the player: false, delivered by the helper's own
  // per-frame update.
  std::vector<bool> results;
  helper.rewardsAdsCallback = [&](bool earned) { results.push_back(earned); };
  ASSERT_TRUE(FramesUntil([&] { return helper.RewardedAdNow()->IsLoaded(); }));
  ASSERT_TRUE(helper.ShowRewardAds());
  runtime.RunFrame();
  EXPECT_TRUE(runtime.FindObject("HouseAds/FullScreen")->IsActiveInHierarchy());
  runtime.FindObject("HouseAds/FullScreen/Close")->GetComponent<engine::Button>()->Press();
  ASSERT_TRUE(FramesUntil([&] { return !results.empty(); }));
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(runtime.FindObject("HouseAds/FullScreen")->IsActiveInHierarchy());
  // The gacha's interstitial reaches the helper through the game's services.
  EXPECT_TRUE(static_cast<bool>(GameServices::Current().showGachaInterstitial));
}

}  // namespace
}  // namespace game::testing
