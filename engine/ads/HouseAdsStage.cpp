/*
 * Keeps one banner slot and one full-screen slot behind a single mutex and raises a revision
 * number with each change, so readers take copies and compare revisions. Ads name themselves by
 * owner id, and a hide, removal or reward call from an ad that no longer holds its slot changes
 * nothing. Close callbacks are moved out under the lock and run or destroyed after it is released.
 */
#include "engine/ads/HouseAdsStage.h"

#include <utility>

namespace engine::ads {

int FullScreenState::RemainingSeconds(std::chrono::steady_clock::time_point now) const {
  if (kind != FullScreenKind::Rewarded || rewardEarned || now >= rewardAt) return 0;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(rewardAt - now).count();
  // Adding 999 before dividing rounds up: 4001 ms gives 5 and 4000 ms gives 4.
  return static_cast<int>((left + 999) / 1000);
}

BannerState HouseAdsStage::Banner() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return banner_;
}

FullScreenState HouseAdsStage::FullScreen() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return fullScreen_;
}

std::uint64_t HouseAdsStage::Revision() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return revision_;
}

// Takes the slot whoever holds it; the last banner put up wins.
void HouseAdsStage::PutBanner(std::uint64_t owner, int creative, bool visible) {
  std::lock_guard<std::mutex> guard(mutex_);
  banner_ = {visible, creative, owner};
  ++revision_;
}

void HouseAdsStage::SetBannerVisible(std::uint64_t owner, bool visible) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (banner_.owner != owner || banner_.visible == visible) return;
  banner_.visible = visible;
  ++revision_;
}

void HouseAdsStage::RemoveBanner(std::uint64_t owner) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (banner_.owner != owner) return;
  banner_ = {};
  ++revision_;
}

bool HouseAdsStage::OpenFullScreen(std::uint64_t owner, FullScreenKind kind, int creative, Clock::time_point rewardAt,
                                   std::function<void()> onClose) {
  std::lock_guard<std::mutex> guard(mutex_);
  // A refusal leaves the current ad, its callback and the revision untouched.
  if (fullScreen_.kind != FullScreenKind::None) return false;
  fullScreen_ = {kind, creative, owner, rewardAt, false};
  onClose_ = std::move(onClose);
  ++revision_;
  return true;
}

void HouseAdsStage::MarkRewardEarned(std::uint64_t owner) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (fullScreen_.owner != owner || fullScreen_.kind != FullScreenKind::Rewarded) return;
  fullScreen_.rewardEarned = true;
  ++revision_;
}

void HouseAdsStage::RemoveFullScreen(std::uint64_t owner) {
  // Declared outside the locked block so the callback is destroyed after the unlock; it may hold
  // the last reference to the ad, whose destructor could then call the stage.
  std::function<void()> dropped;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (fullScreen_.owner != owner || fullScreen_.kind == FullScreenKind::None) return;
    fullScreen_ = {};
    dropped = std::move(onClose_);
    onClose_ = nullptr;
    ++revision_;
  }
}

void HouseAdsStage::Clear() {
  std::function<void()> dropped;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    banner_ = {};
    fullScreen_ = {};
    dropped = std::move(onClose_);
    onClose_ = nullptr;
    ++revision_;
  }
}

bool HouseAdsStage::CloseFullScreen() {
  std::function<void()> onClose;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (fullScreen_.kind == FullScreenKind::None) return false;
    // The slot is emptied before the callback runs, so the callback can open another ad at once.
    fullScreen_ = {};
    onClose = std::move(onClose_);
    onClose_ = nullptr;
    ++revision_;
  }
  if (onClose) onClose();
  return true;
}

}  // namespace engine::ads
