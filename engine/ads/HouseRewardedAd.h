#pragma once
// HouseRewardedAd: the house "video": a full-screen ad with a countdown. When the
// countdown ends the reward is earned; the player may close it at any time.

#include <memory>
#include "engine/ads/HouseAdState.h"
#include "engine/ads/HouseAdsCore.h"
#include "engine/ads/RewardedAd.h"

namespace engine::ads {

class HouseRewardedAd final : public RewardedAd, public std::enable_shared_from_this<HouseRewardedAd> {
 public:
  explicit HouseRewardedAd(std::shared_ptr<HouseAdsCore> core);
  ~HouseRewardedAd() override;

  void LoadAd(const AdRequest& request) override;
  bool IsLoaded() const override;
  void Show() override;
  void Destroy() override;

 private:
  using State = HouseAdState::State;
  void Finish(bool ok, const std::string& message);
  void CountdownEnded();
  void Closed();

  std::shared_ptr<HouseAdsCore> core_;
  const std::uint64_t id_;
  HouseAdState state_;  // a posted task checks it, since the ad may have moved on
};

}  // namespace engine::ads
