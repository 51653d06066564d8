/*
 * Runs one interstitial at a time through a cycle: RequestInterstitial drops the current ad,
 * creates and subscribes to a new one and loads it, ShowInterstitial displays it, and its closing
 * queues the next request on the main thread.
 */
#include "game/ads/CustomInterstitialAds.h"

#include <utility>

#include "engine/core/Log.h"

namespace game {

CustomInterstitialAds::CustomInterstitialAds(std::string adId, std::string deviceId, engine::ads::AdsSdk* sdk,
                                             std::shared_ptr<engine::MainThreadQueue> queue)
    : adInterstitialUnitId(std::move(adId)), testDeviceId(std::move(deviceId)), sdk_(sdk), queue_(std::move(queue)) {}

CustomInterstitialAds::~CustomInterstitialAds() { DestroyAds(); }

engine::ads::AdRequest CustomInterstitialAds::createRequest() const {
  return engine::ads::AdRequest{}.AddTestDevice(testDeviceId);
}

void CustomInterstitialAds::ShowInterstitial() {
  if (!interstitial) {
    RequestInterstitial();  // the first request only starts loading
    return;
  }
  // An ad whose load failed stays in `interstitial` and is not loaded, so later calls end here
  // without a new request.
  if (interstitial->IsLoaded()) interstitial->Show();
}

void CustomInterstitialAds::RequestInterstitial() {
  // The old ad goes even when no SDK is found; the holder is then empty, and the next
  // ShowInterstitial tries a request again.
  DestroyAds();
  engine::ads::AdsSdk* sdk = Sdk();
  if (!sdk) return;
  interstitial = sdk->CreateInterstitial(adInterstitialUnitId);
  failedToken_ = interstitial->onAdFailedToLoad.Subscribe([](const std::string& message) {
    engine::Log("HandleFailedToReceiveAd event received with message: " + message);
  });
  std::shared_ptr<engine::MainThreadQueue> queue = queue_;
  std::weak_ptr<int> alive = alive_;
  closedToken_ = interstitial->onAdClosed.Subscribe([this, queue, alive] {
    engine::Log("HandleAdClosed event received");
    // The next ad is loaded from the main thread; a holder gone by then asks for nothing.
    queue->Enqueue([this, alive] {
      if (alive.lock()) RequestInterstitial();
    });
  });
  interstitial->onAdLeavingApplication.Subscribe([] { engine::Log("HandleAdLeavingApplication event received"); });
  interstitial->LoadAd(createRequest());
}

void CustomInterstitialAds::DestroyAds() {
  if (!interstitial) return;
  // Unsubscribing comes before Destroy, so a close event raised during the teardown cannot queue
  // another load.
  interstitial->onAdFailedToLoad.Unsubscribe(failedToken_);
  interstitial->onAdClosed.Unsubscribe(closedToken_);
  interstitial->Destroy();
  interstitial.reset();
}

}  // namespace game
