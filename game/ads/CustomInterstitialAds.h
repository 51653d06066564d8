#pragma once
// CustomInterstitialAds: one interstitial holder. It loads its first ad on the first show
// request, shows an ad on later requests once loaded, and loads the next one as soon as
// an ad is closed. After a failed load it shows nothing more; the ads helper's next
// Setup makes a fresh holder.
//
// Its event handlers run on the SDK's thread: they only log and hand the follow-up (the
// next load) to the main thread, so the holder itself is only ever touched there.

#include <memory>
#include <string>

#include "engine/ads/AdsSdk.h"
#include "engine/core/MainThreadQueue.h"

namespace game {

class CustomInterstitialAds {
 public:
  // `sdk` null means the application's SDK at the time of each request (none: every
  // request does nothing). `queue` runs the follow-ups on the main thread.
  CustomInterstitialAds(std::string adId, std::string deviceId, engine::ads::AdsSdk* sdk,
                        std::shared_ptr<engine::MainThreadQueue> queue);
  ~CustomInterstitialAds();
  CustomInterstitialAds(const CustomInterstitialAds&) = delete;
  CustomInterstitialAds& operator=(const CustomInterstitialAds&) = delete;

  void ShowInterstitial();
  void RequestInterstitial();
  void DestroyAds();

  const std::shared_ptr<engine::ads::InterstitialAd>& Interstitial() const { return interstitial; }
  const std::string& UnitId() const { return adInterstitialUnitId; }

 private:
  engine::ads::AdRequest createRequest() const;
  engine::ads::AdsSdk* Sdk() const { return sdk_ ? sdk_ : engine::ads::AdsSdk::Current(); }

  std::shared_ptr<engine::ads::InterstitialAd> interstitial;
  std::string adInterstitialUnitId;
  std::string testDeviceId;
  engine::ads::AdsSdk* sdk_;
  std::shared_ptr<engine::MainThreadQueue> queue_;
  int failedToken_ = 0;
  int closedToken_ = 0;
  // alive_: follow-ups queued by the handlers check it on the main thread, so one that
  // arrives after the holder was replaced is dropped.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace game
