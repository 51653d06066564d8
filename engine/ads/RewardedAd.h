#pragma once
// RewardedAd: a video the player chooses to watch for a reward. Loaded once, shown
// once. A video watched to the end raises onUserEarnedReward and then, when the player
// closes it, onAdClosed; a video closed early raises only onAdClosed. Every event is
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

  AdEvent<> onAdLoaded;
  AdEvent<const std::string&> onAdFailedToLoad;
  AdEvent<> onAdOpening;
  AdEvent<const std::string&> onAdFailedToShow;
  AdEvent<const Reward&> onUserEarnedReward;
  AdEvent<> onAdClosed;

  // LoadAd: starts loading; ignored unless the ad is new.
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Show: plays a loaded video (main thread). When it is not loaded, onAdFailedToShow is
  // raised instead.
  virtual void Show() = 0;
  // Destroy: stops the video if it plays; no event is raised for it afterwards.
  virtual void Destroy() = 0;
};

}  // namespace engine::ads
