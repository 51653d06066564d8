#pragma once
// HouseInterstitialAd: a house ad over the whole canvas with a close button.

#include <memory>

#include "engine/ads/HouseAdsCore.h"
#include "engine/ads/HouseFullScreenAd.h"
#include "engine/ads/InterstitialAd.h"

namespace engine::ads {

class HouseInterstitialAd final : public HouseFullScreenAd<HouseInterstitialAd, InterstitialAd> {
 public:
  using HouseFullScreenAd::HouseFullScreenAd;

  void Show() override;
  void Destroy() override;
};

}  // namespace engine::ads
