#include "engine/ads/HouseRewardedAd.h"

#include <utility>

namespace engine::ads {

HouseRewardedAd::HouseRewardedAd(std::shared_ptr<HouseAdsCore> core) : core_(std::move(core)), id_(core_->NextId()) {}

HouseRewardedAd::~HouseRewardedAd() { core_->Stage().RemoveFullScreen(id_); }

void HouseRewardedAd::LoadAd(const AdRequest&) {
  if (!state_.Move(State::New, State::Loading)) return;
  std::weak_ptr<HouseRewardedAd> self = weak_from_this();
  core_->SimulateLoad([self](bool ok, const std::string& message) {
    if (auto ad = self.lock()) ad->Finish(ok, message);
  });
}

void HouseRewardedAd::Finish(bool ok, const std::string& message) {
  if (!state_.Move(State::Loading, ok ? State::Loaded : State::Failed)) return;
  if (ok) {
    OnAdLoaded.Raise();
  } else {
    OnAdFailedToLoad.Raise(message);
  }
}

bool HouseRewardedAd::IsLoaded() const { return state_.Is(State::Loaded); }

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

void HouseRewardedAd::Closed() {
  if (!state_.Move(State::Showing, State::Done)) return;
  OnAdClosed.Raise();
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
