#pragma once
// AdmobsHelper: the one component that talks to the ads SDK. It starts the SDK, keeps
// one banner, two interstitial holders (the gacha's and everyone else's) and one
// rewarded video, spaces the counted interstitials, and hands the rewarded video's
// result back to the game on the main thread. A banner or video that fails to load is
// asked for again after a wait that grows while the failures go on (RetryBackoff).
//
// Threads: the SDK raises its events on its own thread. Every handler here only logs
// and hands the follow-up (a new load, the game's reward callback) to the runtime's main
// thread (engine::MainThread), which runs it at the end of the frame; so the helper's own
// state is only ever touched on the main thread, and an event that arrives after the
// helper or the interested screen is gone is dropped.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/AdsSdk.h"
#include "engine/core/Component.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Ref.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/CustomInterstitialAds.h"
#include "game/ads/InterstitialType.h"
#include "game/ads/RetryBackoff.h"

namespace game {

class AdmobsHelper : public engine::Component {
 public:
  // With the application's SDK as it is at each request (engine::ads::AdsSdk::Current();
  // none: no ads), or with the given one.
  AdmobsHelper();
  explicit AdmobsHelper(engine::ads::AdsSdk* sdk);
  ~AdmobsHelper() override;

  // Instance: the helper on the hidden, scene-surviving object "AdmobsHelper", made on
  // first use; with no ads SDK installed it installs the house-ads SDK (HouseAdsSetup).
  // Exists: whether it has been made (never makes it).
  static AdmobsHelper& Instance();
  static bool Exists();

  // Setup: starts the SDK and prepares every ad; run on each start of the title screen.
  // Replaces the rewarded video, the banner and both interstitial holders.
  void Setup();
  void ShowBanner();
  void HideBanner();
  void ShowInterstitial(InterstitialType type);
  // CountDownForFullScreenAds: the 5th, 9th, 13th ... call of a run shows an interstitial.
  void CountDownForFullScreenAds(InterstitialType type);
  // ShowRewardAds: plays the rewarded video if one is loaded (true); otherwise starts a
  // fresh load and returns false.
  bool ShowRewardAds();

  // IsShowingFullScreenAd: an interstitial or the rewarded video covers the screen now.
  bool IsShowingFullScreenAd() const;

  // rewardsAdsCallback: told true when the reward is earned and false when the video
  // closes (or could not be shown after all), on the main thread. Read when the result is delivered, not when it arrives.
  std::function<void(bool)> rewardsAdsCallback;
  // SetRewardsAdsCallback: the same, tied to the screen that asks: once `owner` is
  // destroyed, a late result is dropped and the callback forgotten.
  void SetRewardsAdsCallback(std::function<void(bool)> callback, engine::Component* owner);

  // RunMainThreadActions: what Update does each frame: runs at once what the SDK's thread
  // handed over so far (the frame's end does it anyway), then the retries of failed loads
  // whose wait is over (RetryBackoff: 1 s doubling to 60 s).
  void RunMainThreadActions();
  // SetClock: where the helper reads the time for its retries (seconds); the engine's
  // unscaled clock by default. For tests.
  void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }

  // For tests and the ads view.
  const std::shared_ptr<engine::ads::BannerView>& BannerView() const { return bannerView; }
  const std::shared_ptr<engine::ads::RewardedAd>& RewardedAdNow() const { return rewardedAd; }
  CustomInterstitialAds* GachaAds() const { return gachaAds.get(); }
  CustomInterstitialAds* DefaultFullAds() const { return defaultFullAds.get(); }
  int CountToShowInterstitialAds() const { return countToShowInterstitialAds; }

 protected:
  void Awake() override;
  void Update() override { RunMainThreadActions(); }
  void OnDestroy() override;

 private:
  void RequestBanner();
  void RetryBannerLater();
  void RetryVideoLater();
  double Now() const;
  void SetupInterstitialAds();
  void SetUpRewardAds();
  engine::ads::AdRequest createRequest() const;
  engine::ads::AdsSdk* Sdk() const { return sdk_ ? sdk_ : engine::ads::AdsSdk::Current(); }
  // OnMainThread: queues `action` for the main thread, where it runs only if the helper
  // still lives. Handlers call it on the SDK's thread with the queue and the token they
  // captured when they subscribed, so they never read the helper itself there.
  static void OnMainThread(const std::shared_ptr<engine::MainThreadQueue>& queue, const std::weak_ptr<int>& alive,
                           std::function<void()> action);
  void DeliverReward(bool earned);

  std::shared_ptr<engine::ads::BannerView> bannerView;
  std::unique_ptr<CustomInterstitialAds> gachaAds;
  std::unique_ptr<CustomInterstitialAds> defaultFullAds;
  int countToShowInterstitialAds = 0;
  int showInterstitialAdsAtCount = 4;
  static inline const std::string& appId = AdsSettings::appId;
  std::string adBannerUnitId = AdsSettings::adBannerUnitId;
  std::string adRewardsUnitId = AdsSettings::adRewardsUnitId;
  const std::string testDeviceId = AdsSettings::testDeviceId;
  const std::string defaultInterstitialUnitId = AdsSettings::defaultInterstitialUnitId;
  const std::string gachaInterstitialUnitId = AdsSettings::gachaInterstitialUnitId;
  std::shared_ptr<engine::ads::RewardedAd> rewardedAd;
  engine::Ref<engine::Component> rewardsOwner;
  bool hasRewardsOwner = false;
  engine::ads::AdsSdk* sdk_;
  std::shared_ptr<engine::MainThreadQueue> mainThread_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  RetryBackoff bannerBackoff;
  RetryBackoff videoBackoff;
  std::optional<double> bannerRetryAt;
  std::optional<double> videoRetryAt;
  std::function<double()> clock_;
};

}  // namespace game
