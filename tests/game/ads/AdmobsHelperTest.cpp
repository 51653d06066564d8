// The ad helper over a scripted SDK whose events are raised from another thread: the
// banner, both interstitial holders and the counted interstitials, the rewarded video
// and the hand-over of its results to the main thread.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "game/ads/AdmobsHelper.h"
#include "game/ads/ScriptedAdsSdk.h"

namespace game::testing {
namespace {

class AdmobsHelperTest : public ::testing::Test {
 protected:
  AdmobsHelperTest() {
    engine::MainThread::Queue()->Clear();
    engine::SetLogSink([this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
  }
  ~AdmobsHelperTest() override {
    helper.reset();
    engine::MainThread::Queue()->Clear();
    engine::SetLogSink({});
  }

  // Frame: what the helper's per-frame update does.
  void Frame() { helper->RunMainThreadActions(); }

  std::shared_ptr<ScriptedInterstitial> Latest(const std::string& unitId) {
    auto ads = sdk.InterstitialsOf(unitId);
    return ads.empty() ? nullptr : ads.back();
  }

  ScriptedAdsSdk sdk;
  std::unique_ptr<AdmobsHelper> helper = std::make_unique<AdmobsHelper>(&sdk);
  std::vector<std::string> logLines;
};

TEST_F(AdmobsHelperTest, SetupStartsTheSdkAndPreparesEveryAd) {
  helper->Setup();
  EXPECT_EQ(sdk.initializedWith, std::vector<std::string>{AdsSettings::appId});
  ASSERT_EQ(sdk.banners.size(), 1u);
  EXPECT_TRUE(sdk.atTop);
  EXPECT_EQ(sdk.banners[0]->loads, 1);
  ASSERT_EQ(sdk.rewarded.size(), 1u);
  EXPECT_EQ(sdk.rewarded[0]->unitId, AdsSettings::adRewardsUnitId);
  EXPECT_EQ(sdk.rewarded[0]->loads, 1);
  // The holders load nothing until they are first asked for an ad.
  EXPECT_TRUE(sdk.interstitials.empty());
  EXPECT_EQ(helper->GachaAds()->UnitId(), AdsSettings::gachaInterstitialUnitId);
  EXPECT_EQ(helper->DefaultFullAds()->UnitId(), AdsSettings::defaultInterstitialUnitId);
}

TEST_F(AdmobsHelperTest, RequestsBeforeSetupDoNothingButTheBanner) {
  helper->ShowInterstitial(InterstitialType::GACHA);
  helper->CountDownForFullScreenAds(InterstitialType::DEFAULT);
  helper->HideBanner();
  EXPECT_TRUE(sdk.interstitials.empty());
  helper->ShowBanner();  // with no banner yet, one is requested
  ASSERT_EQ(sdk.banners.size(), 1u);
  EXPECT_EQ(sdk.banners[0]->loads, 1);
  helper->HideBanner();
  helper->ShowBanner();
  EXPECT_EQ(sdk.banners[0]->hides, 1);
  EXPECT_EQ(sdk.banners[0]->shows, 1);
}

TEST_F(AdmobsHelperTest, EachTypeUsesItsHolderAndLoadsOnTheFirstRequest) {
  struct Case {
    InterstitialType type;
    std::string unitId;
  };
  const std::vector<Case> cases = {{InterstitialType::DEFAULT, AdsSettings::defaultInterstitialUnitId},
                                   {InterstitialType::GACHA, AdsSettings::gachaInterstitialUnitId},
                                   {InterstitialType::SUB_MENU, AdsSettings::defaultInterstitialUnitId}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ScriptedAdsSdk fresh;
    AdmobsHelper local(&fresh);
    local.Setup();
    local.ShowInterstitial(c.type);  // the first request only starts loading
    ASSERT_EQ(fresh.interstitials.size(), 1u);
    auto ad = fresh.interstitials[0];
    EXPECT_EQ(ad->unitId, c.unitId);
    EXPECT_EQ(ad->loads, 1);
    EXPECT_EQ(ad->testDevices, std::vector<std::string>{AdsSettings::testDeviceId});
    local.ShowInterstitial(c.type);  // still loading: nothing
    EXPECT_EQ(ad->shows, 0);
    ad->loaded = true;
    local.ShowInterstitial(c.type);
    EXPECT_EQ(ad->shows, 1);
    EXPECT_EQ(fresh.interstitials.size(), 1u);
  }
}

TEST_F(AdmobsHelperTest, ClosedInterstitialLoadsTheNextOne) {
  helper->Setup();
  helper->ShowInterstitial(InterstitialType::DEFAULT);
  auto first = Latest(AdsSettings::defaultInterstitialUnitId);
  first->loaded = true;
  helper->ShowInterstitial(InterstitialType::DEFAULT);
  RaiseOnSdkThread([&] { first->onAdClosed.Raise(); });
  EXPECT_EQ(sdk.interstitials.size(), 1u);  // the follow-up waits for the main thread
  Frame();
  auto second = Latest(AdsSettings::defaultInterstitialUnitId);
  ASSERT_NE(second, first);
  EXPECT_TRUE(first->destroyed);
  EXPECT_EQ(second->loads, 1);
  second->loaded = true;
  helper->ShowInterstitial(InterstitialType::DEFAULT);  // no first call needed this time
  EXPECT_EQ(second->shows, 1);
  EXPECT_NE(std::find(logLines.begin(), logLines.end(), "HandleAdClosed event received"), logLines.end());
}

TEST_F(AdmobsHelperTest, FailedInterstitialStaysFailedUntilTheNextSetup) {
  helper->Setup();
  helper->ShowInterstitial(InterstitialType::GACHA);
  auto failed = Latest(AdsSettings::gachaInterstitialUnitId);
  RaiseOnSdkThread([&] { failed->onAdFailedToLoad.Raise("No fill"); });
  Frame();
  helper->ShowInterstitial(InterstitialType::GACHA);
  EXPECT_EQ(sdk.interstitials.size(), 1u);
  EXPECT_EQ(failed->shows, 0);
  EXPECT_NE(std::find(logLines.begin(), logLines.end(), "HandleFailedToReceiveAd event received with message: No fill"),
            logLines.end());
  // Back at the title: fresh holders, which only start loading on the next request.
  helper->Setup();
  helper->ShowInterstitial(InterstitialType::GACHA);
  auto fresh = Latest(AdsSettings::gachaInterstitialUnitId);
  ASSERT_NE(fresh, failed);
  EXPECT_EQ(fresh->loads, 1);
  EXPECT_EQ(fresh->shows, 0);
}

TEST_F(AdmobsHelperTest, EveryFourthCountedCallAfterTheFirstShowsAnAd) {
  helper->Setup();
  helper->ShowInterstitial(InterstitialType::DEFAULT);  // prime the default holder
  auto ad = Latest(AdsSettings::defaultInterstitialUnitId);
  std::vector<int> shownAt;
  for (int call = 1; call <= 13; ++call) {
    ad->loaded = true;  // a fresh ad is ready every time
    const int before = ad->shows;
    helper->CountDownForFullScreenAds(InterstitialType::SUB_MENU);
    if (ad->shows > before) shownAt.push_back(call);
  }
  EXPECT_EQ(shownAt, (std::vector<int>{5, 9, 13}));
  EXPECT_EQ(helper->CountToShowInterstitialAds(), 13);
  EXPECT_TRUE(sdk.InterstitialsOf(AdsSettings::gachaInterstitialUnitId).empty());
}

TEST_F(AdmobsHelperTest, RewardedVideoNotLoadedStartsAFreshLoad) {
  helper->Setup();
  EXPECT_FALSE(helper->ShowRewardAds());
  ASSERT_EQ(sdk.rewarded.size(), 2u);
  EXPECT_EQ(sdk.rewarded[1]->loads, 1);
  sdk.rewarded[1]->loaded = true;
  EXPECT_TRUE(helper->ShowRewardAds());
  EXPECT_EQ(sdk.rewarded[1]->shows, 1);
  EXPECT_EQ(sdk.rewarded.size(), 2u);
}

TEST_F(AdmobsHelperTest, RewardedResultsRunOnTheMainThreadInOrder) {
  struct Case {
    std::string name;
    bool watched;  // earned before closing
    std::vector<bool> delivered;
    bool failsToShow = false;  // ready, yet another ad took the screen
  };
  const std::vector<Case> cases = {{"watched", true, {true, false}},
                                   {"closed early", false, {false}},
                                   {"failed to show", false, {false}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedAdsSdk fresh;
    AdmobsHelper local(&fresh);
    std::vector<bool> delivered;
    std::vector<std::thread::id> threads;
    local.rewardsAdsCallback = [&](bool earned) {
      delivered.push_back(earned);
      threads.push_back(std::this_thread::get_id());
    };
    local.Setup();
    auto video = fresh.rewarded.back();
    video->loaded = true;
    ASSERT_TRUE(local.ShowRewardAds());
    const auto sdkThread = RaiseOnSdkThread([&] {
      if (c.failsToShow) {
        video->onAdFailedToShow.Raise("Another ad is showing.");
        return;
      }
      if (c.watched) video->onUserEarnedReward.Raise({"reward", 1});
      video->onAdClosed.Raise();
    });
    EXPECT_NE(sdkThread, std::this_thread::get_id());
    EXPECT_TRUE(delivered.empty());  // nothing runs on the SDK's thread
    local.RunMainThreadActions();
    EXPECT_EQ(delivered, c.delivered);
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    // Each result preloaded the next video.
    EXPECT_EQ(fresh.rewarded.size(), 1u + c.delivered.size());
    EXPECT_EQ(fresh.rewarded.back()->loads, 1);
  }
}

TEST_F(AdmobsHelperTest, CallbackIsReadWhenTheResultRunsAndMayBeNone) {
  helper->Setup();
  auto video = sdk.rewarded.back();
  std::vector<std::string> got;
  helper->rewardsAdsCallback = [&](bool) { got.push_back("old"); };
  RaiseOnSdkThread([&] { video->onAdClosed.Raise(); });
  helper->rewardsAdsCallback = [&](bool earned) { got.push_back(earned ? "new true" : "new false"); };
  Frame();
  EXPECT_EQ(got, std::vector<std::string>{"new false"});
  helper->rewardsAdsCallback = nullptr;
  RaiseOnSdkThread([&] { sdk.rewarded.back()->onAdClosed.Raise(); });
  Frame();  // skipped without error
  EXPECT_EQ(got.size(), 1u);
}

struct MoneyScreen : engine::Component {};

TEST_F(AdmobsHelperTest, ResultAfterItsScreenIsGoneIsDropped) {
  helper->Setup();
  auto video = sdk.rewarded.back();
  int calls = 0;
  auto screen = std::make_unique<MoneyScreen>();
  helper->SetRewardsAdsCallback([&](bool) { ++calls; }, screen.get());
  RaiseOnSdkThread([&] { video->onUserEarnedReward.Raise({"reward", 1}); });
  Frame();
  EXPECT_EQ(calls, 1);
  RaiseOnSdkThread([&] { video->onAdClosed.Raise(); });
  screen.reset();  // the player left the money game before the next frame
  Frame();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(helper->rewardsAdsCallback);
}

TEST_F(AdmobsHelperTest, EventsAfterTheHelperIsGoneAreDropped) {
  helper->Setup();
  helper->ShowInterstitial(InterstitialType::DEFAULT);
  auto interstitial = Latest(AdsSettings::defaultInterstitialUnitId);
  auto video = sdk.rewarded.back();
  auto banner = sdk.banners.back();
  int calls = 0;
  helper->rewardsAdsCallback = [&](bool) { ++calls; };
  RaiseOnSdkThread([&] {
    video->onAdClosed.Raise();
    banner->onAdFailedToLoad.Raise("No fill");
  });
  helper.reset();
  EXPECT_TRUE(banner->destroyed);
  EXPECT_TRUE(interstitial->destroyed);
  // A late event of the destroyed ads, and the queue run by a new helper.
  RaiseOnSdkThread([&] { video->onAdClosed.Raise(); });
  const std::size_t adsBefore = sdk.banners.size() + sdk.rewarded.size();
  AdmobsHelper next(&sdk);
  next.RunMainThreadActions();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(sdk.banners.size() + sdk.rewarded.size(), adsBefore);
  EXPECT_EQ(engine::MainThread::Queue()->Count(), 0);
}

TEST_F(AdmobsHelperTest, FailedBannerAndVideoAreRequestedAgainAfterASecond) {
  double now = 0;
  helper->SetClock([&] { return now; });
  helper->Setup();
  auto banner = sdk.banners.back();
  auto video = sdk.rewarded.back();
  RaiseOnSdkThread([&] {
    banner->onAdFailedToLoad.Raise("No fill");
    video->onAdFailedToLoad.Raise("No fill");
  });
  Frame();
  EXPECT_EQ(sdk.banners.size(), 1u) << "not at once";
  EXPECT_EQ(sdk.rewarded.size(), 1u);
  now = 1.0;
  Frame();
  ASSERT_EQ(sdk.banners.size(), 2u);
  EXPECT_TRUE(banner->destroyed);
  EXPECT_EQ(sdk.banners.back()->loads, 1);
  ASSERT_EQ(sdk.rewarded.size(), 2u);
  EXPECT_EQ(sdk.rewarded.back()->loads, 1);
  // A failure of an ad already replaced asks for nothing more.
  RaiseOnSdkThread([&] { video->onAdFailedToLoad.Raise("late"); });
  Frame();
  EXPECT_EQ(sdk.rewarded.size(), 2u);
}

// Offline every load fails: a minute of frames at 60 a second asks a handful of times
// (after 1, 2, 4, 8, 16 and 32 s), not once a frame; a load that succeeds starts the wait over.
TEST_F(AdmobsHelperTest, FailingLoadsAreRetriedWithAGrowingWaitThatASuccessResets) {
  double now = 0;
  helper->SetClock([&] { return now; });
  helper->Setup();
  auto failLatest = [&] {
    RaiseOnSdkThread([&] {
      if (auto& b = sdk.banners.back(); b->loads > 0 && !b->destroyed) b->onAdFailedToLoad.Raise("offline");
      sdk.rewarded.back()->onAdFailedToLoad.Raise("offline");
    });
  };
  std::vector<double> bannerRequests;
  std::size_t banners = sdk.banners.size();
  std::size_t videos = sdk.rewarded.size();
  bool fresh = true;  // a new request is under way: it fails, as every load does offline
  for (int frame = 0; frame < 60 * 60; ++frame) {
    if (fresh) failLatest();
    Frame();
    fresh = sdk.banners.size() != banners;
    if (fresh) bannerRequests.push_back(now);
    banners = sdk.banners.size();
    now += 1.0 / 60.0;
  }
  videos = sdk.rewarded.size() - videos;
  ASSERT_EQ(bannerRequests.size(), 5u) << "after 1, 3, 7, 15 and 31 s; the next one at 63 s";
  const double expected[] = {1, 3, 7, 15, 31};
  for (std::size_t i = 0; i < bannerRequests.size(); ++i) EXPECT_NEAR(bannerRequests[i], expected[i], 0.2) << i;  // a frame of latency per failure
  EXPECT_EQ(videos, 5u);
  // The wait is capped at a minute.
  RetryBackoff backoff;
  for (int i = 0; i < 10; ++i) backoff.NextDelay();
  EXPECT_EQ(backoff.NextDelay(), RetryBackoff::kLongestDelaySeconds);
  // A banner that loads resets the wait: its next failure is retried after a second again.
  RaiseOnSdkThread([&] { sdk.banners.back()->onAdLoaded.Raise(); });
  Frame();
  RaiseOnSdkThread([&] { sdk.banners.back()->onAdFailedToLoad.Raise("offline again"); });
  Frame();
  const std::size_t before = sdk.banners.size();
  now += 1.01;
  Frame();
  EXPECT_EQ(sdk.banners.size(), before + 1);
}

TEST_F(AdmobsHelperTest, ManyEventsFromTheSdkThreadWhileTheMainThreadRuns) {
  // The queue is shared by both threads: results raised while frames run all arrive once.
  helper->Setup();
  int delivered = 0;
  helper->rewardsAdsCallback = [&](bool) { ++delivered; };
  auto video = sdk.rewarded.back();
  std::atomic<bool> done{false};
  std::thread sdkThread([&] {
    for (int i = 0; i < 500; ++i) video->onUserEarnedReward.Raise({"reward", 1});
    done = true;
  });
  while (!done) Frame();
  sdkThread.join();
  Frame();
  EXPECT_EQ(delivered, 500);
}

}  // namespace
}  // namespace game::testing
