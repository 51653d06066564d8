/*
 * Hands out ids, creative picks and simulated load outcomes under one lock, then passes each
 * outcome to the SDK's thread.
 */
#include "engine/ads/HouseAdsCore.h"

#include <algorithm>
#include <utility>

namespace engine::ads {

// The seed is read from config_, not from the parameter, which has already been moved from.
HouseAdsCore::HouseAdsCore(HouseAdsConfig config)
    : config_(std::move(config)), stage_(std::make_shared<HouseAdsStage>()), random_(config_.seed) {}

std::uint64_t HouseAdsCore::NextId() {
  std::lock_guard<std::mutex> guard(randomMutex_);
  return nextId_++;
}

int HouseAdsCore::PickCreative() {
  if (config_.creatives.empty()) return 0;
  std::lock_guard<std::mutex> guard(randomMutex_);
  std::uniform_int_distribution<int> pick(0, static_cast<int>(config_.creatives.size()) - 1);
  return pick(random_);
}

void HouseAdsCore::SimulateLoad(std::function<void(bool ok, const std::string& message)> done) {
  std::chrono::milliseconds delay;
  bool ok;
  {
    std::lock_guard<std::mutex> guard(randomMutex_);
    // Swapped limits still give a valid range: 900 and 300 draw from 300 to 900.
    const auto low = std::min(config_.minLoadDelay, config_.maxLoadDelay).count();
    const auto high = std::max(config_.minLoadDelay, config_.maxLoadDelay).count();
    delay = std::chrono::milliseconds(std::uniform_int_distribution<long long>(low, high)(random_));
    // The draw is below 1, so a rate of 1 fails each load and 0 none.
    ok = std::uniform_real_distribution<double>(0, 1)(random_) >= config_.failureRate;
  }
  PostAfter(delay, [done = std::move(done), ok] { done(ok, ok ? std::string() : std::string("No fill")); });
}

}  // namespace engine::ads
