#pragma once
// InterstitialAd: one full-screen ad of an ads SDK. It is loaded once and shown once;
// after it closes, a new one is made for the next showing. Every event is raised on the
// SDK's own thread.

#include <string>

#include "engine/ads/AdEvent.h"
#include "engine/ads/AdRequest.h"

namespace engine::ads {

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;

  AdEvent<> onAdLoaded;
  AdEvent<const std::string&> onAdFailedToLoad;  // the SDK's message
  AdEvent<> onAdOpening;
  AdEvent<> onAdClosed;
  AdEvent<> onAdLeavingApplication;  // the player followed the ad out of the game

  // LoadAd: starts loading; ignored when already loading, loaded, shown or destroyed.
  virtual void LoadAd(const AdRequest& request) = 0;
  // IsLoaded: true from a successful load until the ad is shown or destroyed.
  virtual bool IsLoaded() const = 0;
  // Show: puts a loaded ad on screen (main thread); does nothing otherwise.
  virtual void Show() = 0;
  // Destroy: takes the ad off screen if shown; no event is raised for it afterwards.
  virtual void Destroy() = 0;
};

}  // namespace engine::ads
