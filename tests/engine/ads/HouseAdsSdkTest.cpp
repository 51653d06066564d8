// The offline house-ads SDK: loads that succeed or fail after a delay, what each ad puts
// on the stage, and the events of each ad, raised on the SDK's own thread.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/EventRecorder.h"
#include "engine/ads/HouseAdsSdk.h"

namespace engine::ads::testing {
namespace {

using namespace std::chrono_literals;
using Events = std::vector<std::string>;

// Drives ads from the test thread while the SDK reports on its own, with delays of a few
// milliseconds to keep runs short. Quick builds the configuration, Record subscribes a recorder to
// an ad, and the tests then load, show and close. WaitFor takes the total number of events so far,
// so each step waits for a higher count before the next one acts or reads the stage. The recorder
// is declared before the SDK and therefore destroyed after it, because handlers hold a reference
// to it.
HouseAdsConfig Quick(double failureRate, std::chrono::milliseconds rewardedLength = 20ms) {
  HouseAdsConfig config;
  config.minLoadDelay = 1ms;
  config.maxLoadDelay = 4ms;
  config.failureRate = failureRate;
  config.rewardedLength = rewardedLength;
  config.creatives = {{"One", "UIAtlas", "a"}, {"Two", "UIAtlas", "b"}};
  return config;
}

// Call this before LoadAd, or an early event could be missed. The handlers keep a reference to the
// recorder, which must live as long as the ad can raise events.
void Record(InterstitialAd& ad, EventRecorder& recorder) {
  ad.onAdLoaded.Subscribe([&] { recorder.Add("loaded"); });
  ad.onAdFailedToLoad.Subscribe([&](const std::string& m) { recorder.Add("failed: " + m); });
  ad.onAdOpening.Subscribe([&] { recorder.Add("opening"); });
  ad.onAdClosed.Subscribe([&] { recorder.Add("closed"); });
}

// Unlike an interstitial, a rewarded ad also reports a failed show and the earned reward. The
// message of a failed show is dropped, so tests compare only the fact.
void Record(RewardedAd& ad, EventRecorder& recorder) {
  ad.onAdLoaded.Subscribe([&] { recorder.Add("loaded"); });
  ad.onAdFailedToLoad.Subscribe([&](const std::string& m) { recorder.Add("failed: " + m); });
  ad.onAdOpening.Subscribe([&] { recorder.Add("opening"); });
  ad.onAdFailedToShow.Subscribe([&](const std::string&) { recorder.Add("failed to show"); });
  ad.onUserEarnedReward.Subscribe([&](const Reward&) { recorder.Add("earned"); });
  ad.onAdClosed.Subscribe([&] { recorder.Add("closed"); });
}

// With no events recorded the loop checks nothing, so callers wait for at least one event first.
void ExpectOffMainThread(const EventRecorder& recorder) {
  for (auto id : recorder.Threads()) EXPECT_NE(id, std::this_thread::get_id());
}

TEST(HouseAdsSdk, LoadsSucceedOrFailAsConfigured) {
  struct Case {
    double failureRate;
    std::string event;
    bool loaded;
  };
  // Rates of 0 and 1 make the outcome certain, so neither case depends on the random draw.
  for (const Case& c : {Case{0.0, "loaded", true}, Case{1.0, "failed: No fill", false}}) {
    SCOPED_TRACE(c.failureRate);
    EventRecorder recorder;  // outlives the SDK thread that feeds it
    HouseAdsSdk sdk(Quick(c.failureRate));
    auto ad = sdk.CreateInterstitial("unit");
    Record(*ad, recorder);
    EXPECT_FALSE(ad->IsLoaded());
    ad->LoadAd(AdRequest{}.AddTestDevice("device"));
    ad->LoadAd(AdRequest{});  // already loading: ignored
    ASSERT_TRUE(recorder.WaitFor(1));
    EXPECT_EQ(recorder.Events(), Events{c.event});
    EXPECT_EQ(ad->IsLoaded(), c.loaded);
    ExpectOffMainThread(recorder);
  }
}

TEST(HouseAdsSdk, SomeLoadsFailAtTheConfiguredRate) {
  HouseAdsConfig config = Quick(0.25);
  config.minLoadDelay = config.maxLoadDelay = 0ms;
  EventRecorder recorder;
  HouseAdsSdk sdk(config);
  // Holds a reference to each ad until all loads have reported; the recorder sees them only as one
  // mixed list of events.
  std::vector<std::shared_ptr<InterstitialAd>> ads;
  const int loads = 800;
  for (int i = 0; i < loads; ++i) {
    ads.push_back(sdk.CreateInterstitial("unit"));
    Record(*ads.back(), recorder);
    ads.back()->LoadAd({});
  }
  ASSERT_TRUE(recorder.WaitFor(loads));
  int failed = 0;
  // The comparison adds 1 for each event that is not "loaded", which here can only be a failed
  // load, as nothing is shown.
  for (const auto& e : recorder.Events()) failed += e != "loaded";
  // 200 expected with a standard deviation of 12; the seed makes it repeatable.
  EXPECT_NEAR(failed, 200, 60);
}

TEST(HouseAdsSdk, InterstitialCoversTheCanvasUntilClosed) {
  EventRecorder recorder;
  HouseAdsSdk sdk(Quick(0));
  auto ad = sdk.CreateInterstitial("unit");
  Record(*ad, recorder);
  ad->Show();  // not loaded: nothing
  EXPECT_EQ(sdk.Stage()->FullScreen().kind, FullScreenKind::None);
  EXPECT_FALSE(sdk.IsShowingFullScreenAd());
  ad->LoadAd({});
  ASSERT_TRUE(recorder.WaitFor(1));
  ad->Show();
  // Checked straight after Show without waiting: the stage must change within the call, while the
  // opening event arrives later on the other thread.
  EXPECT_EQ(sdk.Stage()->FullScreen().kind, FullScreenKind::Interstitial);
  EXPECT_TRUE(sdk.IsShowingFullScreenAd()) << "touches now belong to the ad";
  EXPECT_FALSE(ad->IsLoaded());  // shown once only
  // Waiting for "opening" before closing fixes the order of the events compared below.
  ASSERT_TRUE(recorder.WaitFor(2));
  EXPECT_TRUE(sdk.Stage()->CloseFullScreen());  // the player's close button
  ASSERT_TRUE(recorder.WaitFor(3));
  EXPECT_EQ(recorder.Events(), (Events{"loaded", "opening", "closed"}));
  EXPECT_EQ(sdk.Stage()->FullScreen().kind, FullScreenKind::None);
  // With the screen already empty, a further close reports false.
  EXPECT_FALSE(sdk.Stage()->CloseFullScreen());
  EXPECT_FALSE(sdk.IsShowingFullScreenAd());
  ExpectOffMainThread(recorder);
}

TEST(HouseAdsSdk, RewardedVideoWatchedOrClosedEarly) {
  struct Case {
    std::chrono::milliseconds length;
    bool waitForReward;
    Events events;
  };
  // The 10 ms video runs to its end and earns the reward; the 60 s one is closed right after
  // opening, so "earned" must be absent.
  const std::vector<Case> cases = {
      {10ms, true, {"loaded", "opening", "earned", "closed"}},
      {60s, false, {"loaded", "opening", "closed"}},  // closed long before the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length.count());
    EventRecorder recorder;
    HouseAdsSdk sdk(Quick(0, c.length));
    auto ad = sdk.CreateRewarded("unit");
    Record(*ad, recorder);
    ad->LoadAd({});
    ASSERT_TRUE(recorder.WaitFor(1));
    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    // A copy of the state as the video starts, used below to compute the time left.
    const FullScreenState shown = sdk.Stage()->FullScreen();
    EXPECT_EQ(shown.kind, FullScreenKind::Rewarded);
    // Three events are loaded, opening and earned; two stop before the reward.
    ASSERT_TRUE(recorder.WaitFor(c.waitForReward ? 3 : 2));
    if (c.waitForReward) {
      // Earning the reward does not take the video down: it stays on the stage, with 0 seconds
      // left, until it is closed.
      EXPECT_TRUE(sdk.Stage()->FullScreen().rewardEarned);
      EXPECT_EQ(sdk.Stage()->FullScreen().RemainingSeconds(HouseAdsStage::Clock::now()), 0);
    } else {
      // A little time has passed since Show, so the remainder is just under 60 s; expecting 60
      // means that partial seconds round up.
      EXPECT_EQ(shown.RemainingSeconds(HouseAdsStage::Clock::now()), 60);
    }
    sdk.Stage()->CloseFullScreen();
    ASSERT_TRUE(recorder.WaitFor(c.events.size()));
    EXPECT_EQ(recorder.Events(), c.events);
    ExpectOffMainThread(recorder);
  }
}

TEST(HouseAdsSdk, RewardedVideoNotReadyFailsToShow) {
  EventRecorder recorder;
  HouseAdsSdk sdk(Quick(1));
  auto ad = sdk.CreateRewarded("unit");
  Record(*ad, recorder);
  // Showing before any load raises an event here, whereas an unloaded interstitial stays silent.
  // The ad can still be asked to load afterwards.
  ad->Show();
  ASSERT_TRUE(recorder.WaitFor(1));
  ad->LoadAd({});
  ASSERT_TRUE(recorder.WaitFor(2));
  EXPECT_EQ(recorder.Events(), (Events{"failed to show", "failed: No fill"}));
  EXPECT_EQ(sdk.Stage()->FullScreen().kind, FullScreenKind::None);
}

TEST(HouseAdsSdk, OnlyOneFullScreenAdAtATime) {
  EventRecorder recorder;
  HouseAdsSdk sdk(Quick(0));
  auto first = sdk.CreateInterstitial("a");
  auto second = sdk.CreateInterstitial("b");
  first->onAdLoaded.Subscribe([&] { recorder.Add("loaded"); });
  second->onAdLoaded.Subscribe([&] { recorder.Add("loaded"); });
  first->LoadAd({});
  second->LoadAd({});
  ASSERT_TRUE(recorder.WaitFor(2));
  first->Show();
  // The first ad holds the screen, so this request is refused without using up the loaded ad.
  second->Show();
  EXPECT_TRUE(second->IsLoaded());  // kept for the next request
  first->Destroy();                 // taking the first down frees the screen
  EXPECT_EQ(sdk.Stage()->FullScreen().kind, FullScreenKind::None);
  second->Show();
  EXPECT_EQ(sdk.Stage()->FullScreen().kind, FullScreenKind::Interstitial);
}

TEST(HouseAdsSdk, AnAdOnScreenOutlivesTheGamesReference) {
  // The ad helper replaces its rewarded video as soon as the reward is earned, while the
  // old one is still on screen; its close must still be reported.
  EventRecorder recorder;
  // A 1 ms video earns its reward almost at once, so the test can drop its reference while the ad
  // is still on screen.
  HouseAdsSdk sdk(Quick(0, 1ms));
  auto ad = sdk.CreateRewarded("unit");
  Record(*ad, recorder);
  ad->LoadAd({});
  ASSERT_TRUE(recorder.WaitFor(1));
  ad->Show();
  ASSERT_TRUE(recorder.WaitFor(3));
  ad.reset();
  sdk.Stage()->CloseFullScreen();
  // The fourth event can arrive only if the ad and its handlers survived the reset above.
  ASSERT_TRUE(recorder.WaitFor(4));
  EXPECT_EQ(recorder.Events().back(), "closed");
}

TEST(HouseAdsSdk, BannerAppearsOnLoadUnlessHidden) {
  struct Case {
    bool hideFirst;
    bool visible;
  };
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.hideFirst);
    EventRecorder recorder;
    HouseAdsSdk sdk(Quick(0));
    auto banner = sdk.CreateBanner("unit", AdSize::FullWidth(), AdPosition::Top);
    banner->onAdLoaded.Subscribe([&] { recorder.Add("loaded"); });
    // Hiding before the load must be remembered: the load still succeeds and reports, but the
    // banner stays invisible until Show.
    if (c.hideFirst) banner->Hide();
    banner->LoadAd({});
    ASSERT_TRUE(recorder.WaitFor(1));
    EXPECT_EQ(sdk.Stage()->Banner().visible, c.visible);
    banner->Show();
    EXPECT_TRUE(sdk.Stage()->Banner().visible);
    banner->Hide();
    EXPECT_FALSE(sdk.Stage()->Banner().visible);
    // Hiding keeps the banner's place on the stage, so the owner stays non-zero; only Destroy sets
    // it back to 0.
    EXPECT_NE(sdk.Stage()->Banner().owner, 0u);
    banner->Destroy();
    EXPECT_TRUE(banner->IsDestroyed());
    EXPECT_EQ(sdk.Stage()->Banner().owner, 0u);
    ExpectOffMainThread(recorder);
  }
}

TEST(HouseAdsSdk, DestroyedAdsRaiseNothingAndMayOutliveTheSdk) {
  EventRecorder recorder;
  // Declared outside the block so that it outlives the SDK created inside.
  std::shared_ptr<BannerView> banner;
  {
    HouseAdsConfig config = Quick(0);
    // A fixed 20 ms delay leaves time for Destroy to come before the pending load completes.
    config.minLoadDelay = config.maxLoadDelay = 20ms;
    HouseAdsSdk sdk(config);
    banner = sdk.CreateBanner("unit", AdSize::FullWidth(), AdPosition::Top);
    banner->onAdLoaded.Subscribe([&] { recorder.Add("loaded"); });
    banner->LoadAd({});
    banner->Destroy();
    banner->LoadAd({});  // ignored
  }
  // The SDK's thread has stopped, so nothing can still arrive.
  EXPECT_TRUE(recorder.Events().empty());
  banner->Show();  // the SDK is gone; the ad is still safe to call
}

}  // namespace
}  // namespace engine::ads::testing
