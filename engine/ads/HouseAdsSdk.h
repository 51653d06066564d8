#pragma once
// HouseAdsSdk: the ads SDK the game runs with, since no ad network is reachable. It
// serves the game's own house ads: a banner across the top of the canvas, interstitials
// over the whole canvas with a close button, and a rewarded "video" with a countdown.
// Each ad loads after a short random delay and may fail ("No fill"); every event is
// raised on the SDK's own thread, like a real SDK.
//
// The SDK only decides what is on screen (Stage()); HouseAdsView draws it and reports
// the player's taps. Without a view (tests, tools) the stage is driven by hand.

#include <memory>
#include <string>

#include "engine/ads/AdsSdk.h"
#include "engine/ads/HouseAdsConfig.h"
#include "engine/ads/HouseAdsStage.h"

namespace engine::ads {

class HouseAdsCore;

class HouseAdsSdk final : public AdsSdk {
 public:
  explicit HouseAdsSdk(HouseAdsConfig config = {});
  // Stops the SDK's thread; ads still held by the game stay valid but raise nothing.
  ~HouseAdsSdk() override;

  void Initialize(const std::string& appId) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
  std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) override;
  bool IsShowingFullScreenAd() const override;

  // Stage: what is on screen, shared with the view.
  std::shared_ptr<HouseAdsStage> Stage() const;
  const HouseAdsConfig& Config() const;
  const std::string& AppId() const { return appId_; }

 private:
  std::shared_ptr<HouseAdsCore> core_;
  std::string appId_;
};

}  // namespace engine::ads
