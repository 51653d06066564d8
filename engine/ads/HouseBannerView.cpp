/*
 * Drives one banner on the shared ads stage. LoadAd starts a simulated load whose callback arrives
 * in Finish, and a success puts a creative on the stage under this banner's id. The mutex guards
 * the flags that callback shares with Show, Hide and Destroy.
 */
#include "engine/ads/HouseBannerView.h"

#include <utility>

namespace engine::ads {

HouseBannerView::HouseBannerView(std::shared_ptr<HouseAdsCore> core, AdPosition position)
    : core_(std::move(core)), id_(core_->NextId()), position_(position) {}

void HouseBannerView::LoadAd(const AdRequest&) {
  unsigned load;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (destroyed_) return;
    // Two LoadAd calls in a row take numbers 1 and 2; the callback carrying 1 then fails the check
    // in Finish and raises nothing.
    load = ++load_;
  }
  std::weak_ptr<HouseBannerView> self = weak_from_this();
  core_->SimulateLoad([self, load](bool ok, const std::string& message) {
    if (auto banner = self.lock()) banner->Finish(load, ok, message);
  });
}

void HouseBannerView::Finish(unsigned load, bool ok, const std::string& message) {
  bool visible;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (destroyed_ || load != load_) return;
    if (ok) loaded_ = true;
    visible = !hidden_;
  }
  // The lock is released by now, so a handler may call Show or Hide without deadlocking on the
  // non-recursive mutex.
  if (!ok) {
    onAdFailedToLoad.Raise(message);
    return;
  }
  core_->Stage().PutBanner(id_, core_->PickCreative(), visible);
  onAdLoaded.Raise();
}

void HouseBannerView::Show() {
  std::lock_guard<std::mutex> guard(mutex_);
  if (destroyed_) return;
  hidden_ = false;
  if (loaded_) core_->Stage().SetBannerVisible(id_, true);
}

void HouseBannerView::Hide() {
  std::lock_guard<std::mutex> guard(mutex_);
  if (destroyed_) return;
  // Remembered even before a load succeeds, so that Finish puts the banner up invisible.
  hidden_ = true;
  if (loaded_) core_->Stage().SetBannerVisible(id_, false);
}

void HouseBannerView::Destroy() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (destroyed_) return;
    destroyed_ = true;
  }
  core_->Stage().RemoveBanner(id_);
  onAdLoaded.Clear();
  onAdFailedToLoad.Clear();
  onAdOpening.Clear();
  onAdClosed.Clear();
}

bool HouseBannerView::IsDestroyed() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return destroyed_;
}

}  // namespace engine::ads
