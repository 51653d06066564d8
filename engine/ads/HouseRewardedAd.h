#pragma once
// HouseRewardedAd: the house "video": a full-screen ad with a countdown. When the
// countdown ends the reward is earned; the player may close it at any time.

#include <memory>

#include "engine/ads/HouseAdsCore.h"
#include "engine/ads/HouseFullScreenAd.h"
#include "engine/ads/RewardedAd.h"

namespace engine::ads {

class HouseRewardedAd final : public HouseFullScreenAd<HouseRewardedAd, RewardedAd> {
 public:
  using HouseFullScreenAd::HouseFullScreenAd;

  void Show() override;
  void Destroy() override;

 private:
  void CountdownEnded();
};

}  // namespace engine::ads
