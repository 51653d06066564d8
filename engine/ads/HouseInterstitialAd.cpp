/*
 * Shows a loaded interstitial on the stage and hands its close back to Closed through a task
 * posted to the core.
 */
#include "engine/ads/HouseInterstitialAd.h"

#include <utility>

namespace engine::ads {

void HouseInterstitialAd::Show() {
  if (!state_.Move(State::Loaded, State::Showing)) return;
  std::weak_ptr<HouseInterstitialAd> self = weak_from_this();
  auto core = core_;
  // The close callback owns the ad, so the ad lives at least as long as the callback does.
  const bool opened = core_->Stage().OpenFullScreen(id_, FullScreenKind::Interstitial, core_->PickCreative(), {}, [ad = shared_from_this(), core] {
    core->Post([ad] { ad->Closed(); });
  });
  if (!opened) {  // another full-screen ad is up: keep this one for the next request
    state_.Move(State::Showing, State::Loaded);
    return;
  }
  // The state is checked again when the task runs, because the ad may have been closed or
  // destroyed since.
  core_->Post([self] {
    if (auto ad = self.lock(); ad && ad->state_.Is(State::Showing)) ad->onAdOpening.Raise();
  });
}

void HouseInterstitialAd::Destroy() {
  if (!state_.Destroy()) return;
  core_->Stage().RemoveFullScreen(id_);
  onAdLoaded.Clear();
  onAdFailedToLoad.Clear();
  onAdOpening.Clear();
  onAdClosed.Clear();
  onAdLeavingApplication.Clear();
}

}  // namespace engine::ads
