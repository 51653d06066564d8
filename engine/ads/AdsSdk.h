#pragma once
// AdsSdk: what the game needs of a mobile ads SDK: start-up with the application's
// identifier and the three kinds of ad. Ad objects are shared: the SDK keeps what it
// needs while an ad loads or shows, so the game may drop its reference at any time.
//
// Threads: Create* and Show are called on the main thread; every ad event is raised on
// the SDK's own thread.

#include <memory>
#include <string>

#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"

namespace engine::ads {

class AdsSdk {
 public:
  virtual ~AdsSdk() = default;

  // Initialize: starts the SDK for the application `appId`. Calling it again restarts
  // it; ads made before keep working.
  virtual void Initialize(const std::string& appId) = 0;

  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
  virtual std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) = 0;

  // IsShowingFullScreenAd: an interstitial or a rewarded video covers the screen now
  // (main thread), so touches on the screen are meant for the ad. False for an SDK that
  // cannot tell.
  virtual bool IsShowingFullScreenAd() const { return false; }

  // Current: the SDK the application installed, or null (no ads at all). Install and
  // read on the main thread; the installer keeps the SDK alive while it is current.
  static AdsSdk* Current();
  static void SetCurrent(AdsSdk* sdk);
};

}  // namespace engine::ads
