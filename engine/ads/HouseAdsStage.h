#pragma once
// HouseAdsStage: what the house-ads SDK has on screen, shared between the SDK's thread,
// which puts ads up, and the main thread, which draws them and reports the player's
// taps. Every member is safe to call from any thread; callbacks run outside its lock.

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>

namespace engine::ads {

enum class FullScreenKind { None, Interstitial, Rewarded };

struct BannerState {
  bool visible = false;
  int creative = 0;
  std::uint64_t owner = 0;  // the banner's id; 0 when no banner holds the slot
};

struct FullScreenState {
  FullScreenKind kind = FullScreenKind::None;
  int creative = 0;
  std::uint64_t owner = 0;
  // For a rewarded video: when the countdown ends, and whether it has.
  std::chrono::steady_clock::time_point rewardAt{};
  bool rewardEarned = false;
  // RemainingSeconds: whole seconds left on the countdown, rounded up; 0 when done.
  int RemainingSeconds(std::chrono::steady_clock::time_point now) const;
};

class HouseAdsStage {
 public:
  using Clock = std::chrono::steady_clock;

  BannerState Banner() const;
  FullScreenState FullScreen() const;
  // Revision: grows with every change, so a drawer can tell when to rebuild.
  std::uint64_t Revision() const;

  // --- The SDK's side ---
  void PutBanner(std::uint64_t owner, int creative, bool visible);
  void SetBannerVisible(std::uint64_t owner, bool visible);
  void RemoveBanner(std::uint64_t owner);
  // OpenFullScreen: refused (false) while another full-screen ad is up. `onClose` runs
  // once, when the player closes the ad (CloseFullScreen); not when the SDK removes it.
  // It keeps the ad alive while it is on screen, as the game may drop its reference.
  bool OpenFullScreen(std::uint64_t owner, FullScreenKind kind, int creative, Clock::time_point rewardAt,
                      std::function<void()> onClose);
  void MarkRewardEarned(std::uint64_t owner);
  // RemoveFullScreen: takes the owner's ad down without calling its onClose.
  void RemoveFullScreen(std::uint64_t owner);
  // Clear: takes everything down (the SDK is shutting down).
  void Clear();

  // --- The player's side (main thread) ---
  // CloseFullScreen: the close button; runs the ad's onClose. False when nothing was up.
  bool CloseFullScreen();

 private:
  mutable std::mutex mutex_;
  BannerState banner_;
  FullScreenState fullScreen_;
  std::function<void()> onClose_;
  std::uint64_t revision_ = 0;
};

}  // namespace engine::ads
