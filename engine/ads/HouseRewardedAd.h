#pragma once
// HouseRewardedAd: the house "video": a full-screen ad with a countdown. When the
// countdown ends the reward is earned; the player may close it at any time.

#include <memory>
#include <mutex>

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
  enum class State { New, Loading, Loaded, Showing, Done, Failed, Destroyed };
  void Finish(bool ok, const std::string& message);
  void CountdownEnded();
  void Closed();
  bool IsIn(State state) const;

  std::shared_ptr<HouseAdsCore> core_;
  const std::uint64_t id_;
  mutable std::mutex mutex_;
  State state_ = State::New;
  bool earned_ = false;
};

}  // namespace engine::ads
