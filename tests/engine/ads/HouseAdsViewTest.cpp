// The house ads on screen: the banner across the top, the full-screen ads with their
// close button, and the rewarded countdown, drawn on the null backend.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ads/EventRecorder.h"
#include "engine/ads/HouseAdsSdk.h"
#include "engine/ads/HouseAdsView.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine::ads::testing {
namespace {

using namespace std::chrono_literals;

// Each test drives two clocks. Ads load, play and raise events on the SDK's own thread in real
// time, while the view changes with the frames a test runs. So the tests wait on the recorder
// first and then run a frame before looking at the screen.
class HouseAdsViewTest : public ::testing::Test {
 protected:
  HouseAdsViewTest() : runtime(backend.Backends()) {
    // A fixed step makes each frame advance game time by the same amount, however slow the machine
    // is.
    runtime.SetFixedTimeStep(1.0 / 60.0);
    SetLogSink([](LogLevel, std::string_view) {});  // the missing art is logged, and expected
    view = HouseAdsView::Create(sdk->Stage(), sdk->Config());
  }

  // The sink is set through a free function and would outlast the fixture, so it is cleared for
  // whatever test runs next.
  ~HouseAdsViewTest() override { SetLogSink({}); }

  static HouseAdsConfig Config() {
    HouseAdsConfig config;
    // Equal limits leave no spread in the delay, and a failure rate of 0 keeps loads from failing
    // at random. The single creative makes the headline predictable.
    config.minLoadDelay = config.maxLoadDelay = 1ms;
    config.failureRate = 0;
    // Long enough that no reward is earned while a test runs; tests that need the reward build a
    // second SDK with 5 ms.
    config.rewardedLength = 60s;
    config.creatives = {{"Only one", "NoSuchAtlas", "none", 0.5f, 0.5f, 0.5f}};
    return config;
  }

  GameObject* Find(const std::string& path) const { return runtime.FindObject(path); }
  // False for an object that does not exist as well as for one that is inactive, itself or through
  // a parent.
  bool Shown(const std::string& path) const {
    GameObject* o = Find(path);
    return o != nullptr && o->IsActiveInHierarchy();
  }
  // The path must name an existing object with a Text, as neither pointer is checked; assert Shown
  // first where that is in doubt.
  std::string TextOf(const std::string& path) const { return Find(path)->GetComponent<Text>()->GetText(); }
  void Frame() { runtime.RunFrame(); }

  EventRecorder recorder;  // outlives the SDK thread that feeds it
  // Declared before the runtime, which is constructed from its backends and must be destroyed
  // before it.
  NullBackend backend;
  Runtime runtime;
  // Built by its initialiser, so it already exists when the constructor body asks it for the
  // stage.
  std::unique_ptr<HouseAdsSdk> sdk = std::make_unique<HouseAdsSdk>(Config());
  HouseAdsView* view = nullptr;
};

TEST_F(HouseAdsViewTest, BannerRunsAcrossTheTopOnceLoaded) {
  EXPECT_FALSE(Shown("HouseAds/Banner"));
  EXPECT_FALSE(Shown("HouseAds/FullScreen"));
  auto banner = sdk->CreateBanner("unit", AdSize::FullWidth(), AdPosition::Top);
  banner->onAdLoaded.Subscribe([&] { recorder.Add("loaded"); });
  banner->LoadAd({});
  ASSERT_TRUE(recorder.WaitFor(1));
  Frame();
  ASSERT_TRUE(Shown("HouseAds/Banner"));
  const Transform& t = Find("HouseAds/Banner")->GetTransform();
  // The anchors span x from 0 to 1 and share y = 1, the top edge. With no vertical stretch between
  // them, the y of the size delta is the banner's whole height.
  EXPECT_EQ(t.AnchorMin(), (Vector2{0, 1}));
  EXPECT_EQ(t.AnchorMax(), (Vector2{1, 1}));
  EXPECT_EQ(t.SizeDelta().y, HouseAdsView::kBannerHeight);
  EXPECT_EQ(TextOf("HouseAds/Banner/Headline"), "Only one");
  EXPECT_FALSE(Shown("HouseAds/Banner/Art"));  // its atlas is missing: no picture, no crash
  banner->Hide();
  Frame();
  EXPECT_FALSE(Shown("HouseAds/Banner"));
}

TEST_F(HouseAdsViewTest, CloseButtonEndsTheInterstitial) {
  auto ad = sdk->CreateInterstitial("unit");
  ad->onAdLoaded.Subscribe([&] { recorder.Add("loaded"); });
  ad->onAdClosed.Subscribe([&] { recorder.Add("closed"); });
  ad->LoadAd({});
  ASSERT_TRUE(recorder.WaitFor(1));
  ad->Show();
  Frame();
  ASSERT_TRUE(Shown("HouseAds/FullScreen"));
  // The countdown belongs to rewarded ads, so an interstitial must not show it.
  EXPECT_FALSE(Shown("HouseAds/FullScreen/Countdown"));
  Find("HouseAds/FullScreen/Close")->GetComponent<Button>()->Press();
  ASSERT_TRUE(recorder.WaitFor(2));
  Frame();
  EXPECT_FALSE(Shown("HouseAds/FullScreen"));
  EXPECT_EQ(recorder.Events().back(), "closed");
}

TEST_F(HouseAdsViewTest, TheBackKeyClosesTheFullScreenAdAndIsUsedUpByIt) {
  // What updates after the view (every screen's components) in the same frame.
  struct KeyReader : Component {
    bool sawBack = false;
    void Update() override {
      sawBack = sawBack || Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::Back);
    }
  };
  auto* reader = GameObject::Create("Screen")->AddComponent<KeyReader>();
  auto press = [&](KeyCode key) {
    InputEvent e;
    e.type = InputEventType::Key;
    e.key = key;
    runtime.InjectEvent(e);
    Frame();
  };
  for (KeyCode key : {KeyCode::Escape, KeyCode::Back}) {
    SCOPED_TRACE(static_cast<int>(key));
    // The recorder keeps events from the earlier round. The first key waits for 1 and then 2
    // events, the second for 3 and then 4; fixed counts would be met at once in the second round.
    const std::size_t before = recorder.Events().size();
    // The flag latches, and the last press of the previous round left it true.
    reader->sawBack = false;
    auto ad = sdk->CreateInterstitial("unit");
    ad->onAdLoaded.Subscribe([&] { recorder.Add("loaded"); });
    ad->onAdClosed.Subscribe([&] { recorder.Add("closed"); });
    ad->LoadAd({});
    ASSERT_TRUE(recorder.WaitFor(before + 1));
    ad->Show();
    Frame();
    ASSERT_TRUE(Shown("HouseAds/FullScreen"));
    press(key);
    ASSERT_TRUE(recorder.WaitFor(before + 2));
    Frame();
    EXPECT_FALSE(Shown("HouseAds/FullScreen"));
    // Checked after the extra frame, so it covers both the frame of the press and the one in which
    // the ad goes away.
    EXPECT_FALSE(reader->sawBack);
    // With no ad up the key is the screen's.
    press(key);
    EXPECT_TRUE(reader->sawBack);
  }
}

TEST_F(HouseAdsViewTest, RewardedVideoCountsDownAndMayBeClosedEarly) {
  auto ad = sdk->CreateRewarded("unit");
  ad->onAdLoaded.Subscribe([&] { recorder.Add("loaded"); });
  ad->onUserEarnedReward.Subscribe([&](const Reward&) { recorder.Add("earned"); });
  ad->onAdClosed.Subscribe([&] { recorder.Add("closed"); });
  ad->LoadAd({});
  ASSERT_TRUE(recorder.WaitFor(1));
  ad->Show();
  Frame();
  ASSERT_TRUE(Shown("HouseAds/FullScreen/Countdown"));
  EXPECT_EQ(TextOf("HouseAds/FullScreen/Countdown"), "Reward in 60 s");
  Find("HouseAds/FullScreen/Close")->GetComponent<Button>()->Press();
  ASSERT_TRUE(recorder.WaitFor(2));
  // Comparing the whole list also proves that no "earned" came before the close.
  EXPECT_EQ(recorder.Events(), (std::vector<std::string>{"loaded", "closed"}));
}

TEST_F(HouseAdsViewTest, WatchedVideoSaysTheRewardIsEarned) {
  HouseAdsConfig config = Config();
  config.rewardedLength = 5ms;
  // The length is part of the config given at construction, so a new SDK is needed, and a new view
  // on its stage.
  sdk = std::make_unique<HouseAdsSdk>(config);
  Object::Destroy(&view->GetGameObject());
  // Lets the old view go before the new one is created; both use the same HouseAds paths, and Find
  // looks objects up by path.
  Frame();
  view = HouseAdsView::Create(sdk->Stage(), config);
  auto ad = sdk->CreateRewarded("unit");
  ad->onAdLoaded.Subscribe([&] { recorder.Add("loaded"); });
  ad->onUserEarnedReward.Subscribe([&](const Reward&) { recorder.Add("earned"); });
  ad->LoadAd({});
  ASSERT_TRUE(recorder.WaitFor(1));
  ad->Show();
  // No frame runs during this wait, so the video's length is counted without the game loop.
  ASSERT_TRUE(recorder.WaitFor(2));
  Frame();
  EXPECT_EQ(TextOf("HouseAds/FullScreen/Countdown"), "Reward earned!");
  // Earning the reward does not close the ad; the player still has to.
  EXPECT_TRUE(Shown("HouseAds/FullScreen/Close"));
}

TEST_F(HouseAdsViewTest, EveryWordComesFromTheTextsTheGameHandsOver) {
  auto banner = sdk->CreateBanner("unit", AdSize::FullWidth(), AdPosition::Top);
  auto ad = sdk->CreateRewarded("unit");
  for (auto* events : {&banner->onAdLoaded, &ad->onAdLoaded}) events->Subscribe([&] { recorder.Add("loaded"); });
  banner->LoadAd({});
  ad->LoadAd({});
  // The two loads may finish in either order, so only the number of events matters.
  ASSERT_TRUE(recorder.WaitFor(2));
  ad->Show();
  Frame();
  // The texts change while both ads are on screen: they are drawn again at once.
  struct Case {
    HouseAdTexts texts;
    std::string headline, mark, countdown;
  };
  // The number of seconds replaces {0}, so "{0}s" gives "60s" with the 60 s video. When the texts
  // hold no headlines, the creative's own "Only one" is shown.
  for (const Case& c : {Case{{{"ひとつだけ"}, "広告", "報酬ゲット！", "あと{0}秒で報酬"}, "ひとつだけ", "広告", "あと60秒で報酬"},
                        Case{{{"มีอันเดียว"}, "โฆษณา", "ได้รับรางวัลแล้ว!", "รับรางวัลใน {0} วินาที"}, "มีอันเดียว",
                             "โฆษณา", "รับรางวัลใน 60 วินาที"},
                        Case{{{}, "Ad", "Reward earned!", "{0}s"}, "Only one", "Ad", "60s"},
                        Case{{{""}, "Ad", "Reward earned!", "{0}s"}, "Only one", "Ad", "60s"}}) {
    view->SetTexts(c.texts);
    // No frame has run since SetTexts, so the call itself must have rewritten the texts.
    EXPECT_EQ(TextOf("HouseAds/Banner/Headline"), c.headline) << c.headline;
    EXPECT_EQ(TextOf("HouseAds/FullScreen/Headline"), c.headline) << c.headline;
    EXPECT_EQ(TextOf("HouseAds/Banner/AdMark"), c.mark);
    EXPECT_EQ(TextOf("HouseAds/FullScreen/AdMark"), c.mark);
    EXPECT_EQ(TextOf("HouseAds/FullScreen/Countdown"), c.countdown);
  }
}

TEST_F(HouseAdsViewTest, TextsOfTheConfigAreThereFromTheStart) {
  HouseAdsConfig config = Config();
  config.rewardedLength = 5ms;
  // Here the texts come in with the config and SetTexts is not called. The 5 ms video brings up
  // the earned text, the third one, instead of the countdown.
  config.texts = {{"ひとつだけ"}, "広告", "報酬ゲット！", "あと{0}秒で報酬"};
  sdk = std::make_unique<HouseAdsSdk>(config);
  Object::Destroy(&view->GetGameObject());
  Frame();
  view = HouseAdsView::Create(sdk->Stage(), config);
  auto ad = sdk->CreateRewarded("unit");
  ad->onAdLoaded.Subscribe([&] { recorder.Add("loaded"); });
  ad->onUserEarnedReward.Subscribe([&](const Reward&) { recorder.Add("earned"); });
  ad->LoadAd({});
  ASSERT_TRUE(recorder.WaitFor(1));
  ad->Show();
  ASSERT_TRUE(recorder.WaitFor(2));
  Frame();
  EXPECT_EQ(TextOf("HouseAds/FullScreen/Headline"), "ひとつだけ");
  EXPECT_EQ(TextOf("HouseAds/FullScreen/AdMark"), "広告");
  EXPECT_EQ(TextOf("HouseAds/FullScreen/Countdown"), "報酬ゲット！");
}

}  // namespace
}  // namespace engine::ads::testing
