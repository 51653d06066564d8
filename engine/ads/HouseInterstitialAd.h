#pragma once
// HouseInterstitialAd: a house ad over the whole canvas with a close button.

#include <memory>
#include <mutex>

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
  enum class State { New, Loading, Loaded, Showing, Done, Failed, Destroyed };
  void Finish(bool ok, const std::string& message);
  void Closed();
  // IsIn: the state now; a posted task checks it, since the ad may have moved on.
  bool IsIn(State state) const;

  std::shared_ptr<HouseAdsCore> core_;
  const std::uint64_t id_;
  mutable std::mutex mutex_;
  State state_ = State::New;
};

}  // namespace engine::ads
