#pragma once
// ScriptedAdsSdk: an ads SDK whose ads do exactly what the test says. It records what
// the game asks of it (loads, shows, destroys); the test raises the ads' events itself,
// from a thread of its own as a real SDK would (RaiseOnSdkThread).

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/AdsSdk.h"

namespace game::testing {

struct ScriptedCalls {
  std::atomic<int> loads{0};
  std::atomic<int> shows{0};
  std::atomic<int> hides{0};
  std::atomic<bool> loaded{false};
  std::atomic<bool> destroyed{false};
};

class ScriptedBanner final : public engine::ads::BannerView, public ScriptedCalls {
 public:
  std::string unitId;
  void LoadAd(const engine::ads::AdRequest&) override { ++loads; }
  void Show() override { ++shows; }
  void Hide() override { ++hides; }
  void Destroy() override { destroyed = true; }
  bool IsDestroyed() const override { return destroyed; }
};

class ScriptedInterstitial final : public engine::ads::InterstitialAd, public ScriptedCalls {
 public:
  std::string unitId;
  std::vector<std::string> testDevices;
  void LoadAd(const engine::ads::AdRequest& request) override {
    ++loads;
    testDevices = request.testDeviceIds;
  }
  bool IsLoaded() const override { return loaded; }
  void Show() override {
    ++shows;
    loaded = false;
  }
  void Destroy() override { destroyed = true; }
};

class ScriptedRewarded final : public engine::ads::RewardedAd, public ScriptedCalls {
 public:
  std::string unitId;
  void LoadAd(const engine::ads::AdRequest&) override { ++loads; }
  bool IsLoaded() const override { return loaded; }
  void Show() override {
    ++shows;
    loaded = false;
  }
  void Destroy() override { destroyed = true; }
};

class ScriptedAdsSdk final : public engine::ads::AdsSdk {
 public:
  void Initialize(const std::string& appId) override { initializedWith.push_back(appId); }
  std::shared_ptr<engine::ads::BannerView> CreateBanner(const std::string& unitId, engine::ads::AdSize,
                                                        engine::ads::AdPosition position) override {
    auto banner = std::make_shared<ScriptedBanner>();
    banner->unitId = unitId;
    atTop = position == engine::ads::AdPosition::Top;
    banners.push_back(banner);
    return banner;
  }
  std::shared_ptr<engine::ads::InterstitialAd> CreateInterstitial(const std::string& unitId) override {
    auto ad = std::make_shared<ScriptedInterstitial>();
    ad->unitId = unitId;
    interstitials.push_back(ad);
    return ad;
  }
  std::shared_ptr<engine::ads::RewardedAd> CreateRewarded(const std::string& unitId) override {
    auto ad = std::make_shared<ScriptedRewarded>();
    ad->unitId = unitId;
    rewarded.push_back(ad);
    return ad;
  }

  bool IsShowingFullScreenAd() const override { return fullScreenShowing; }

  // What IsShowingFullScreenAd answers; the test sets it.
  bool fullScreenShowing = false;
  // The ads made so far, oldest first (main thread only).
  std::vector<std::string> initializedWith;
  std::vector<std::shared_ptr<ScriptedBanner>> banners;
  std::vector<std::shared_ptr<ScriptedInterstitial>> interstitials;
  std::vector<std::shared_ptr<ScriptedRewarded>> rewarded;
  bool atTop = false;

  // InterstitialsOf: the interstitials made for one unit identifier.
  std::vector<std::shared_ptr<ScriptedInterstitial>> InterstitialsOf(const std::string& unitId) const {
    std::vector<std::shared_ptr<ScriptedInterstitial>> found;
    for (const auto& ad : interstitials)
      if (ad->unitId == unitId) found.push_back(ad);
    return found;
  }
};

// RaiseOnSdkThread: runs `raise` on a new thread and waits for it, so that events reach
// the game from off the main thread, and returns that thread's id.
inline std::thread::id RaiseOnSdkThread(const std::function<void()>& raise) {
  std::thread::id id;
  std::thread sdkThread([&] {
    id = std::this_thread::get_id();
    raise();
  });
  sdkThread.join();
  return id;
}

}  // namespace game::testing
