#pragma once
// HouseFullScreenAd<Ad, Base>: what the two house full-screen ads (interstitial and
// rewarded video) share: their place on the ads stage, their state, and the load that the
// house SDK simulates. `Ad` is the ad class itself, `Base` its SDK interface (which holds
// onAdLoaded and onAdFailedToLoad).

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/ads/AdRequest.h"
#include "engine/ads/HouseAdState.h"
#include "engine/ads/HouseAdsCore.h"

namespace engine::ads {

template <class Ad, class Base>
class HouseFullScreenAd : public Base, public std::enable_shared_from_this<Ad> {
 public:
  explicit HouseFullScreenAd(std::shared_ptr<HouseAdsCore> core) : core_(std::move(core)), id_(core_->NextId()) {}
  ~HouseFullScreenAd() override { core_->Stage().RemoveFullScreen(id_); }

  void LoadAd(const AdRequest&) override {
    if (!state_.Move(State::New, State::Loading)) return;
    std::weak_ptr<Ad> self = this->weak_from_this();
    core_->SimulateLoad([self](bool ok, const std::string& message) {
      if (auto ad = self.lock()) ad->Finish(ok, message);
    });
  }
  bool IsLoaded() const override { return state_.Is(State::Loaded); }

 protected:
  using State = HouseAdState::State;

  // Closed: the player closed the ad (posted to the SDK's thread by the stage).
  void Closed() {
    if (!state_.Move(State::Showing, State::Done)) return;
    this->onAdClosed.Raise();
  }

  std::shared_ptr<HouseAdsCore> core_;
  const std::uint64_t id_;
  HouseAdState state_;  // a posted task checks it, since the ad may have moved on

 private:
  void Finish(bool ok, const std::string& message) {
    if (!state_.Move(State::Loading, ok ? State::Loaded : State::Failed)) return;
    if (ok) {
      this->onAdLoaded.Raise();
    } else {
      this->onAdFailedToLoad.Raise(message);
    }
  }
};

}  // namespace engine::ads
