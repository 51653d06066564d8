/*
 * Wires the public SDK interface to one shared core: each ad it makes holds that core, so an ad
 * can outlive the SDK object. What is on screen is read from the core's stage.
 */
#include "engine/ads/HouseAdsSdk.h"

#include <utility>

#include "engine/ads/HouseAdsCore.h"
#include "engine/ads/HouseBannerView.h"
#include "engine/ads/HouseInterstitialAd.h"
#include "engine/ads/HouseRewardedAd.h"
#include "engine/core/Log.h"

namespace engine::ads {

HouseAdsSdk::HouseAdsSdk(HouseAdsConfig config) : core_(std::make_shared<HouseAdsCore>(std::move(config))) {}

HouseAdsSdk::~HouseAdsSdk() {
  // The thread stops before the stage is cleared, so a task still queued can't put an ad back up
  // afterwards.
  core_->Shutdown();
  core_->Stage().Clear();  // lets go of an ad still on screen
}

void HouseAdsSdk::Initialize(const std::string& appId) {
  appId_ = appId;
  Log("House ads started for " + appId);
}

// The unit id and the size are ignored; only the position reaches the banner.
std::shared_ptr<BannerView> HouseAdsSdk::CreateBanner(const std::string&, AdSize, AdPosition position) {
  return std::make_shared<HouseBannerView>(core_, position);
}

std::shared_ptr<InterstitialAd> HouseAdsSdk::CreateInterstitial(const std::string&) {
  return std::make_shared<HouseInterstitialAd>(core_);
}

std::shared_ptr<RewardedAd> HouseAdsSdk::CreateRewarded(const std::string&) {
  return std::make_shared<HouseRewardedAd>(core_);
}

bool HouseAdsSdk::IsShowingFullScreenAd() const { return core_->SharedStage()->FullScreen().kind != FullScreenKind::None; }

std::shared_ptr<HouseAdsStage> HouseAdsSdk::Stage() const { return core_->SharedStage(); }
const HouseAdsConfig& HouseAdsSdk::Config() const { return core_->Config(); }

}  // namespace engine::ads
