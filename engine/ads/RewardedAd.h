#pragma once
// RewardedAd: a video the player chooses to watch for a reward. Loaded once, shown
// once. A video watched to the end raises OnUserEarnedReward and then, when the player
// closes it, OnAdClosed; a video closed early raises only OnAdClosed. Every event is
// raised on the SDK's own thread.

#include <string>

#include "engine/ads/AdEvent.h"
#include "engine/ads/AdRequest.h"

namespace engine::ads {

struct Reward {
  std::string type;
  double amount = 0;
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;

  AdEvent<> OnAdLoaded;
  AdEvent<const std::string&> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<const std::string&> OnAdFailedToShow;
  AdEvent<const Reward&> OnUserEarnedReward;
  AdEvent<> OnAdClosed;

  // LoadAd: starts loading; ignored unless the ad is new.
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Show: plays a loaded video (main thread). When it is not loaded, OnAdFailedToShow is
  // raised instead.
  virtual void Show() = 0;
  // Destroy: stops the video if it plays; no event is raised for it afterwards.
  virtual void Destroy() = 0;
};

}  // namespace engine::ads
