#pragma once
// HouseBannerView: the house-ads banner: a strip across the top edge of the canvas that
// appears once loaded, unless the game has hidden it.

#include <memory>
#include <mutex>

#include "engine/ads/BannerView.h"
#include "engine/ads/HouseAdsCore.h"

namespace engine::ads {

class HouseBannerView final : public BannerView, public std::enable_shared_from_this<HouseBannerView> {
 public:
  HouseBannerView(std::shared_ptr<HouseAdsCore> core, AdPosition position);

  void LoadAd(const AdRequest& request) override;
  void Show() override;
  void Hide() override;
  void Destroy() override;
  bool IsDestroyed() const override;

  AdPosition Position() const { return position_; }

 private:
  void Finish(unsigned load, bool ok, const std::string& message);

  std::shared_ptr<HouseAdsCore> core_;
  const std::uint64_t id_;
  const AdPosition position_;
  mutable std::mutex mutex_;
  unsigned load_ = 0;  // the latest load; an older one finishing late is ignored
  bool loaded_ = false;
  bool hidden_ = false;
  bool destroyed_ = false;
};

}  // namespace engine::ads
