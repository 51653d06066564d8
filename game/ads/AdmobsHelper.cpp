/*
 * Setup creates the rewarded video, the banner and the two interstitial holders. Follow-ups to
 * banner and video events are queued through OnMainThread, and RunMainThreadActions drains that
 * queue before it starts the retries that are due. Failure actions compare the ad that failed with
 * the current one, so a replaced ad does not schedule a retry over its successor. Reward results
 * end in DeliverReward, which decides whether the game still wants them.
 */
#include "game/ads/AdmobsHelper.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "game/ads/HouseAdsSetup.h"
#include "game/core/GameServices.h"

namespace game {

AdmobsHelper::AdmobsHelper() : AdmobsHelper(nullptr) {}

AdmobsHelper::AdmobsHelper(engine::ads::AdsSdk* sdk) : sdk_(sdk), mainThread_(engine::MainThread::Queue()) {}

AdmobsHelper::~AdmobsHelper() {
  alive_.reset();  // results still on their way find no helper
  gachaAds.reset();
  defaultFullAds.reset();
  if (bannerView) bannerView->Destroy();
  if (rewardedAd) rewardedAd->Destroy();
}

AdmobsHelper& AdmobsHelper::Instance() { return *engine::Singleton<AdmobsHelper>::Instance("AdmobsHelper"); }

bool AdmobsHelper::Exists() { return engine::Singleton<AdmobsHelper>::Exists(); }

void AdmobsHelper::Awake() {
  // Offline, the game's ads are house ads, unless the application installed another SDK.
  if (!sdk_ && !engine::ads::AdsSdk::Current()) HouseAdsSetup::Install();
  // The gacha asks for its interstitial through the game's services.
  GameServices::Current().showGachaInterstitial = [] {
    // Exists is asked first because Instance would create a helper that has no interstitial holder
    // yet.
    if (Exists()) Instance().ShowInterstitial(InterstitialType::GACHA);
  };
}

void AdmobsHelper::OnDestroy() { GameServices::Current().showGachaInterstitial = nullptr; }

engine::ads::AdRequest AdmobsHelper::createRequest() const { return engine::ads::AdRequest{}.AddTestDevice(testDeviceId); }

void AdmobsHelper::OnMainThread(const std::shared_ptr<engine::MainThreadQueue>& queue, const std::weak_ptr<int>& alive,
                                std::function<void()> action) {
  queue->Enqueue([alive, action = std::move(action)] {
    // The token is tested when the action runs, not when it is queued, since the helper can be
    // destroyed in between; the `this` inside the action may be used only behind this test.
    if (alive.lock()) action();
  });
}

void AdmobsHelper::Setup() {
  engine::ads::AdsSdk* sdk = Sdk();
  if (!sdk) return;
  sdk->Initialize(appId);
  SetUpRewardAds();
  RequestBanner();
  SetupInterstitialAds();
}

// --- Banner -----------------------------------------------------------------------------

void AdmobsHelper::RequestBanner() {
  bannerRetryAt.reset();  // this request is the retry
  if (bannerView) {
    bannerView->Destroy();
    bannerView.reset();
  }
  engine::ads::AdsSdk* sdk = Sdk();
  if (!sdk) return;
  bannerView = sdk->CreateBanner(adBannerUnitId, engine::ads::AdSize::FullWidth(), engine::ads::AdPosition::Top);
  // The handlers hold the banner weakly, because a shared pointer kept in the banner's own
  // listeners would keep it alive through itself.
  std::weak_ptr<engine::ads::BannerView> failing = bannerView;
  std::weak_ptr<int> alive = alive_;
  bannerView->onAdLoaded.Subscribe([this, queue = mainThread_, alive] {
    engine::Log("HandleAdLoaded event received");
    OnMainThread(queue, alive, [this] { bannerBackoff.Reset(); });
  });
  bannerView->onAdFailedToLoad.Subscribe([this, queue = mainThread_, alive, failing](const std::string& message) {
    engine::Log("HandleFailedToReceiveAd event received with message: " + message);
    OnMainThread(queue, alive, [this, failing] {
      if (failing.lock() == bannerView) RetryBannerLater();  // a banner replaced meanwhile asks for nothing
    });
  });
  bannerView->onAdOpening.Subscribe([] { engine::Log("HandleAdOpened event received"); });
  bannerView->onAdClosed.Subscribe([] { engine::Log("HandleAdClosed event received"); });
  bannerView->LoadAd(createRequest());
}

double AdmobsHelper::Now() const { return clock_ ? clock_() : engine::Time::UnscaledTime(); }

// With waits of 1 s and then 2 s, a first failure handled at time 100 sets the retry for 101; if
// that load fails at 101.5, the next is due at 103.5. A successful load resets the sequence.
void AdmobsHelper::RetryBannerLater() { bannerRetryAt = Now() + bannerBackoff.NextDelay(); }

void AdmobsHelper::RetryVideoLater() { videoRetryAt = Now() + videoBackoff.NextDelay(); }

// The queue runs before the clock is read, so a failure handed over since the last call has its
// wait set, and a load that succeeded has reset its backoff, before the retries are checked.
void AdmobsHelper::RunMainThreadActions() {
  mainThread_->RunAll();
  const double now = Now();
  if (bannerRetryAt && now >= *bannerRetryAt) {
    bannerRetryAt.reset();
    RequestBanner();
  }
  if (videoRetryAt && now >= *videoRetryAt) {
    videoRetryAt.reset();
    SetUpRewardAds();
  }
}

// With no banner, as before Setup or when there was no SDK at the time, this starts a request
// instead.
void AdmobsHelper::ShowBanner() {
  if (bannerView) {
    bannerView->Show();
  } else {
    RequestBanner();
  }
}

void AdmobsHelper::HideBanner() {
  if (bannerView) bannerView->Hide();
}

// --- Interstitials --------------------------------------------------------------------

void AdmobsHelper::SetupInterstitialAds() {
  // Assigning over the old holders destroys them, and with them their ads and subscriptions. They
  // receive sdk_ rather than Sdk(), so a null stays null and each holder looks up the
  // application's SDK at every request.
  gachaAds = std::make_unique<CustomInterstitialAds>(gachaInterstitialUnitId, testDeviceId, sdk_, mainThread_);
  defaultFullAds = std::make_unique<CustomInterstitialAds>(defaultInterstitialUnitId, testDeviceId, sdk_, mainThread_);
}

void AdmobsHelper::ShowInterstitial(InterstitialType type) {
  CustomInterstitialAds* holder = type == InterstitialType::GACHA ? gachaAds.get() : defaultFullAds.get();
  if (holder) holder->ShowInterstitial();
}

// The counter holds the number of earlier calls: call 1 sees 0 and is skipped, call 5 sees 4, and
// 4 % 4 is 0. A holder without an ad only starts loading when asked to show, so if nothing used it
// before, call 5 loads and call 9 is the first that can show.
void AdmobsHelper::CountDownForFullScreenAds(InterstitialType type) {
  const int c = countToShowInterstitialAds;
  if (c >= 1 && c % showInterstitialAdsAtCount == 0) ShowInterstitial(type);
  countToShowInterstitialAds = c + 1;
}

// --- Rewarded video ---------------------------------------------------------------------

void AdmobsHelper::SetUpRewardAds() {
  engine::ads::AdsSdk* sdk = Sdk();
  if (!sdk) return;
  // The earlier video is only let go: it may still be on screen, and its close must
  // still reach the game.
  videoRetryAt.reset();  // this load is the retry
  rewardedAd = sdk->CreateRewarded(adRewardsUnitId);
  std::weak_ptr<engine::ads::RewardedAd> failing = rewardedAd;
  std::weak_ptr<int> alive = alive_;
  std::shared_ptr<engine::MainThreadQueue> queue = mainThread_;
  rewardedAd->onAdLoaded.Subscribe([this, queue, alive] { OnMainThread(queue, alive, [this] { videoBackoff.Reset(); }); });
  rewardedAd->onAdFailedToLoad.Subscribe([this, queue, alive, failing](const std::string&) {
    OnMainThread(queue, alive, [this, failing] {
      // When a newer video has taken over, its own load decides whether a retry is needed.
      if (failing.lock() == rewardedAd) RetryVideoLater();
    });
  });
  rewardedAd->onUserEarnedReward.Subscribe([this, queue, alive](const engine::ads::Reward&) {
    OnMainThread(queue, alive, [this] {
      // The next load starts before the game hears the result, so a callback that looks for
      // another video finds the new one already requested. If the SDK raises both the reward and
      // the close for one viewing, the callback hears true and then false, so a false after a true
      // does not take the reward back.
      SetUpRewardAds();
      DeliverReward(true);
    });
  });
  rewardedAd->onAdClosed.Subscribe([this, queue, alive] {
    OnMainThread(queue, alive, [this] {
      SetUpRewardAds();
      DeliverReward(false);
    });
  });
  // A video that was ready but could not start (another ad took the screen) ends like a
  // video closed without a reward, so the screen waiting for it does not wait forever.
  rewardedAd->onAdFailedToShow.Subscribe([this, queue, alive, failing](const std::string&) {
    OnMainThread(queue, alive, [this, failing] {
      // Only the current video is replaced, so a newer one keeps its load; the result is delivered
      // either way because a screen may be waiting for it.
      if (failing.lock() == rewardedAd) SetUpRewardAds();
      DeliverReward(false);
    });
  });
  // Loading comes after all the subscriptions, so a result raised at once still finds its
  // handlers.
  rewardedAd->LoadAd(createRequest());
}

bool AdmobsHelper::ShowRewardAds() {
  if (rewardedAd && rewardedAd->IsLoaded()) {
    rewardedAd->Show();
    return true;
  }
  SetUpRewardAds();
  return false;
}

bool AdmobsHelper::IsShowingFullScreenAd() const {
  engine::ads::AdsSdk* sdk = Sdk();
  return sdk != nullptr && sdk->IsShowingFullScreenAd();
}

void AdmobsHelper::SetRewardsAdsCallback(std::function<void(bool)> callback, engine::Component* owner) {
  rewardsAdsCallback = std::move(callback);
  rewardsOwner = owner;
  // An empty rewardsOwner can mean that none was given or that it was destroyed. This flag tells
  // them apart: without an owner the callback is called whatever screen is open.
  hasRewardsOwner = owner != nullptr;
}

void AdmobsHelper::DeliverReward(bool earned) {
  if (hasRewardsOwner && !rewardsOwner.Get()) {
    // The screen that asked is gone: its callback would reach a destroyed object.
    rewardsAdsCallback = nullptr;
    hasRewardsOwner = false;
    engine::Log("A rewarded video result arrived after its screen closed; dropped.");
    return;
  }
  // The callback stays set after a delivery and hears later results too, until it is replaced or
  // its owner is found destroyed.
  if (rewardsAdsCallback) {
    auto callback = rewardsAdsCallback;  // the callback may replace itself
    callback(earned);
  }
}

}  // namespace game
