#include "engine/ads/HouseInterstitialAd.h"

#include <utility>

namespace engine::ads {

HouseInterstitialAd::HouseInterstitialAd(std::shared_ptr<HouseAdsCore> core)
    : core_(std::move(core)), id_(core_->NextId()) {}

HouseInterstitialAd::~HouseInterstitialAd() { core_->Stage().RemoveFullScreen(id_); }

void HouseInterstitialAd::LoadAd(const AdRequest&) {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (state_ != State::New) return;
    state_ = State::Loading;
  }
  std::weak_ptr<HouseInterstitialAd> self = weak_from_this();
  core_->SimulateLoad([self](bool ok, const std::string& message) {
    if (auto ad = self.lock()) ad->Finish(ok, message);
  });
}

void HouseInterstitialAd::Finish(bool ok, const std::string& message) {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (state_ != State::Loading) return;
    state_ = ok ? State::Loaded : State::Failed;
  }
  if (ok) {
    OnAdLoaded.Raise();
  } else {
    OnAdFailedToLoad.Raise(message);
  }
}

bool HouseInterstitialAd::IsIn(State state) const {
  std::lock_guard<std::mutex> guard(mutex_);
  return state_ == state;
}

bool HouseInterstitialAd::IsLoaded() const { return IsIn(State::Loaded); }

void HouseInterstitialAd::Show() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (state_ != State::Loaded) return;
    state_ = State::Showing;
  }
  std::weak_ptr<HouseInterstitialAd> self = weak_from_this();
  auto core = core_;
  const bool opened = core_->Stage().OpenFullScreen(id_, FullScreenKind::Interstitial, core_->PickCreative(), {}, [ad = shared_from_this(), core] {
    core->Post([ad] { ad->Closed(); });
  });
  if (!opened) {  // another full-screen ad is up: keep this one for the next request
    std::lock_guard<std::mutex> guard(mutex_);
    if (state_ == State::Showing) state_ = State::Loaded;
    return;
  }
  core_->Post([self] {
    if (auto ad = self.lock(); ad && ad->IsIn(State::Showing)) ad->OnAdOpening.Raise();
  });
}

void HouseInterstitialAd::Closed() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (state_ != State::Showing) return;
    state_ = State::Done;
  }
  OnAdClosed.Raise();
}

void HouseInterstitialAd::Destroy() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (state_ == State::Destroyed) return;
    state_ = State::Destroyed;
  }
  core_->Stage().RemoveFullScreen(id_);
  OnAdLoaded.Clear();
  OnAdFailedToLoad.Clear();
  OnAdOpening.Clear();
  OnAdClosed.Clear();
  OnAdLeavingApplication.Clear();
}

}  // namespace engine::ads
