#include "engine/ads/HouseRewardedAd.h"

#include <utility>

namespace engine::ads {

void HouseRewardedAd::Show() {
  std::weak_ptr<HouseRewardedAd> self = weak_from_this();
  const bool loaded = state_.Move(State::Loaded, State::Showing);
  if (!loaded) {
    core_->Post([self] {
      if (auto ad = self.lock(); ad && !ad->state_.Is(State::Destroyed)) ad->OnAdFailedToShow.Raise("The ad is not ready.");
    });
    return;
  }
  auto core = core_;
  const auto length = core_->Config().rewardedLength;
  const bool opened = core_->Stage().OpenFullScreen(
      id_, FullScreenKind::Rewarded, core_->PickCreative(), HouseAdsStage::Clock::now() + length, [ad = shared_from_this(), core] {
        core->Post([ad] { ad->Closed(); });
      });
  if (!opened) {
    state_.Move(State::Showing, State::Loaded);
    core_->Post([self] {
      if (auto ad = self.lock(); ad && !ad->state_.Is(State::Destroyed)) ad->OnAdFailedToShow.Raise("Another ad is showing.");
    });
    return;
  }
  core_->Post([self] {
    if (auto ad = self.lock(); ad && ad->state_.Is(State::Showing)) ad->OnAdOpening.Raise();
  });
  core_->PostAfter(length, [self] {
    if (auto ad = self.lock()) ad->CountdownEnded();
  });
}

void HouseRewardedAd::CountdownEnded() {
  if (!state_.EarnOnce()) return;
  core_->Stage().MarkRewardEarned(id_);
  OnUserEarnedReward.Raise(Reward{"reward", 1});
}

void HouseRewardedAd::Destroy() {
  if (!state_.Destroy()) return;
  core_->Stage().RemoveFullScreen(id_);
  OnAdLoaded.Clear();
  OnAdFailedToLoad.Clear();
  OnAdOpening.Clear();
  OnAdFailedToShow.Clear();
  OnUserEarnedReward.Clear();
  OnAdClosed.Clear();
}

}  // namespace engine::ads
