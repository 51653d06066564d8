/*
 * Plays a rewarded ad: Show claims the loaded state, opens the stage with the time the reward
 * falls due, and posts the follow-up events to the core. Two tasks can lead to the reward, the
 * delayed one and the one posted on close, and both go through CountdownEnded. If the stage
 * refuses, the ad returns to Loaded and can be shown later.
 */
#include "engine/ads/HouseRewardedAd.h"

#include <utility>

namespace engine::ads {

void HouseRewardedAd::Show() {
  std::weak_ptr<HouseRewardedAd> self = weak_from_this();
  const bool loaded = state_.Move(State::Loaded, State::Showing);
  if (!loaded) {
    core_->Post([self] {
      if (auto ad = self.lock(); ad && !ad->state_.Is(State::Destroyed)) ad->onAdFailedToShow.Raise("The ad is not ready.");
    });
    return;
  }
  auto core = core_;
  const auto length = core_->Config().rewardedLength;
  const HouseAdsStage::Clock::time_point rewardAt = HouseAdsStage::Clock::now() + length;
  // Closed once the countdown is over, the video was watched: the reward comes first even
  // when the SDK's thread is late with the countdown's own task (the view already said so).
  const bool opened = core_->Stage().OpenFullScreen(
      id_, FullScreenKind::Rewarded, core_->PickCreative(), rewardAt, [ad = shared_from_this(), core, rewardAt] {
        core->Post([ad, rewardAt] {
          // With a length of 10 s, a close handled at 12 s grants the reward before Closed, while
          // one handled at 4 s goes straight to Closed.
          if (HouseAdsStage::Clock::now() >= rewardAt) ad->CountdownEnded();
          ad->Closed();
        });
      });
  if (!opened) {
    state_.Move(State::Showing, State::Loaded);
    core_->Post([self] {
      if (auto ad = self.lock(); ad && !ad->state_.Is(State::Destroyed)) ad->onAdFailedToShow.Raise("Another ad is showing.");
    });
    return;
  }
  core_->Post([self] {
    if (auto ad = self.lock(); ad && ad->state_.Is(State::Showing)) ad->onAdOpening.Raise();
  });
  core_->PostAfter(length, [self] {
    if (auto ad = self.lock()) ad->CountdownEnded();
  });
}

void HouseRewardedAd::CountdownEnded() {
  // A false from EarnOnce ends the call here, which lets both tasks call this without checking
  // each other.
  if (!state_.EarnOnce()) return;
  core_->Stage().MarkRewardEarned(id_);
  onUserEarnedReward.Raise(Reward{"reward", 1});
}

void HouseRewardedAd::Destroy() {
  if (!state_.Destroy()) return;
  core_->Stage().RemoveFullScreen(id_);
  onAdLoaded.Clear();
  onAdFailedToLoad.Clear();
  onAdOpening.Clear();
  onAdFailedToShow.Clear();
  onUserEarnedReward.Clear();
  onAdClosed.Clear();
}

}  // namespace engine::ads
