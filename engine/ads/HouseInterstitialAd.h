#pragma once
// HouseInterstitialAd: a house ad over the whole canvas with a close button.

#include <memory>
#include "engine/ads/HouseAdState.h"
#include "engine/ads/HouseAdsCore.h"
#include "engine/ads/InterstitialAd.h"

namespace engine::ads {

class HouseInterstitialAd final : public InterstitialAd, public std::enable_shared_from_this<HouseInterstitialAd> {
 public:
  explicit HouseInterstitialAd(std::shared_ptr<HouseAdsCore> core);
  ~HouseInterstitialAd() override;

  void LoadAd(const AdRequest& request) override;
  bool IsLoaded() const override;
  void Show() override;
  void Destroy() override;

 private:
  using State = HouseAdState::State;
  void Finish(bool ok, const std::string& message);
  void Closed();

  std::shared_ptr<HouseAdsCore> core_;
  const std::uint64_t id_;
  HouseAdState state_;  // a posted task checks it, since the ad may have moved on
};

}  // namespace engine::ads
