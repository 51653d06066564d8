#include "engine/ads/HouseInterstitialAd.h"

#include <utility>

namespace engine::ads {

HouseInterstitialAd::HouseInterstitialAd(std::shared_ptr<HouseAdsCore> core)
    : core_(std::move(core)), id_(core_->NextId()) {}

HouseInterstitialAd::~HouseInterstitialAd() { core_->Stage().RemoveFullScreen(id_); }

void HouseInterstitialAd::LoadAd(const AdRequest&) {
  if (!state_.Move(State::New, State::Loading)) return;
  std::weak_ptr<HouseInterstitialAd> self = weak_from_this();
  core_->SimulateLoad([self](bool ok, const std::string& message) {
    if (auto ad = self.lock()) ad->Finish(ok, message);
  });
}

void HouseInterstitialAd::Finish(bool ok, const std::string& message) {
  if (!state_.Move(State::Loading, ok ? State::Loaded : State::Failed)) return;
  if (ok) {
    OnAdLoaded.Raise();
  } else {
    OnAdFailedToLoad.Raise(message);
  }
}

bool HouseInterstitialAd::IsLoaded() const { return state_.Is(State::Loaded); }

void HouseInterstitialAd::Show() {
  if (!state_.Move(State::Loaded, State::Showing)) return;
  std::weak_ptr<HouseInterstitialAd> self = weak_from_this();
  auto core = core_;
  const bool opened = core_->Stage().OpenFullScreen(id_, FullScreenKind::Interstitial, core_->PickCreative(), {}, [ad = shared_from_this(), core] {
    core->Post([ad] { ad->Closed(); });
  });
  if (!opened) {  // another full-screen ad is up: keep this one for the next request
    state_.Move(State::Showing, State::Loaded);
    return;
  }
  core_->Post([self] {
    if (auto ad = self.lock(); ad && ad->state_.Is(State::Showing)) ad->OnAdOpening.Raise();
  });
}

void HouseInterstitialAd::Closed() {
  if (!state_.Move(State::Showing, State::Done)) return;
  OnAdClosed.Raise();
}

void HouseInterstitialAd::Destroy() {
  if (!state_.Destroy()) return;
  core_->Stage().RemoveFullScreen(id_);
  OnAdLoaded.Clear();
  OnAdFailedToLoad.Clear();
  OnAdOpening.Clear();
  OnAdClosed.Clear();
  OnAdLeavingApplication.Clear();
}

}  // namespace engine::ads
