#pragma once
// BannerView: a banner ad of an ads SDK. Made by AdsSdk::CreateBanner; shown by the SDK
// as soon as it has loaded. Every event is raised on the SDK's own thread.

#include <string>

#include "engine/ads/AdEvent.h"
#include "engine/ads/AdRequest.h"

namespace engine::ads {

// AdPosition: the screen edge the banner is anchored to.
enum class AdPosition { Top, Bottom };

// AdSize: a banner size in canvas units. FullWidth() is the adaptive size: as wide as the
// screen in its current orientation, the height chosen by the SDK.
struct AdSize {
  float width = 0;
  float height = 0;
  bool fullWidth = false;
  static AdSize FullWidth() { return {0, 0, true}; }
};

class BannerView {
 public:
  virtual ~BannerView() = default;

  AdEvent<> onAdLoaded;
  AdEvent<const std::string&> onAdFailedToLoad;  // the SDK's message
  AdEvent<> onAdOpening;                         // the player opened the ad
  AdEvent<> onAdClosed;                          // the player came back from it

  // LoadAd: starts loading; the outcome arrives as onAdLoaded or onAdFailedToLoad.
  // Loading again replaces the creative. Ignored after Destroy.
  virtual void LoadAd(const AdRequest& request) = 0;
  // Show / Hide: whether a loaded banner is on screen. Hiding keeps it loaded.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Destroy: removes the banner for good; no event is raised for it afterwards.
  virtual void Destroy() = 0;
  virtual bool IsDestroyed() const = 0;
};

}  // namespace engine::ads
