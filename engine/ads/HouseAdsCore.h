#pragma once
// HouseAdsCore: what the house-ads SDK and its ads share: the SDK's thread, the stage,
// the settings and the one random source that decides load times and failures. Ads
// keep the core alive; the SDK stops its thread when it goes, after which posted work
// is dropped.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>

#include "engine/ads/AdsThread.h"
#include "engine/ads/HouseAdsConfig.h"
#include "engine/ads/HouseAdsStage.h"

namespace engine::ads {

class HouseAdsCore {
 public:
  explicit HouseAdsCore(HouseAdsConfig config);

  const HouseAdsConfig& Config() const { return config_; }
  HouseAdsStage& Stage() { return *stage_; }
  const std::shared_ptr<HouseAdsStage>& SharedStage() const { return stage_; }
  std::uint64_t NextId();
  int PickCreative();

  // Post / PostAfter: work for the SDK's thread (events are raised there).
  void Post(std::function<void()> task) { thread_.Post(std::move(task)); }
  void PostAfter(std::chrono::milliseconds delay, std::function<void()> task) {
    thread_.PostAfter(delay, std::move(task));
  }
  // SimulateLoad: after a random delay, `done` runs on the SDK's thread with the
  // outcome: success, or failure with the network's message.
  void SimulateLoad(std::function<void(bool ok, const std::string& message)> done);

  void Shutdown() { thread_.Stop(); }

 private:
  HouseAdsConfig config_;
  std::shared_ptr<HouseAdsStage> stage_;
  std::mutex randomMutex_;
  std::mt19937_64 random_;
  std::uint64_t nextId_ = 1;
  AdsThread thread_;
};

}  // namespace engine::ads
