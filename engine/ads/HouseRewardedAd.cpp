#include "engine/ads/HouseRewardedAd.h"

#include <utility>

namespace engine::ads {

HouseRewardedAd::HouseRewardedAd(std::shared_ptr<HouseAdsCore> core) : core_(std::move(core)), id_(core_->NextId()) {}

HouseRewardedAd::~HouseRewardedAd() { core_->Stage().RemoveFullScreen(id_); }

void HouseRewardedAd::LoadAd(const AdRequest&) {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (state_ != State::New) return;
    state_ = State::Loading;
  }
  std::weak_ptr<HouseRewardedAd> self = weak_from_this();
  core_->SimulateLoad([self](bool ok, const std::string& message) {
    if (auto ad = self.lock()) ad->Finish(ok, message);
  });
}

void HouseRewardedAd::Finish(bool ok, const std::string& message) {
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

bool HouseRewardedAd::IsIn(State state) const {
  std::lock_guard<std::mutex> guard(mutex_);
  return state_ == state;
}

bool HouseRewardedAd::IsLoaded() const { return IsIn(State::Loaded); }

void HouseRewardedAd::Show() {
  std::weak_ptr<HouseRewardedAd> self = weak_from_this();
  bool loaded;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    loaded = state_ == State::Loaded;
    if (loaded) state_ = State::Showing;
  }
  if (!loaded) {
    core_->Post([self] {
      if (auto ad = self.lock(); ad && !ad->IsIn(State::Destroyed)) ad->OnAdFailedToShow.Raise("The ad is not ready.");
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
    {
      std::lock_guard<std::mutex> guard(mutex_);
      if (state_ == State::Showing) state_ = State::Loaded;
    }
    core_->Post([self] {
      if (auto ad = self.lock(); ad && !ad->IsIn(State::Destroyed)) ad->OnAdFailedToShow.Raise("Another ad is showing.");
    });
    return;
  }
  core_->Post([self] {
    if (auto ad = self.lock(); ad && ad->IsIn(State::Showing)) ad->OnAdOpening.Raise();
  });
  core_->PostAfter(length, [self] {
    if (auto ad = self.lock()) ad->CountdownEnded();
  });
}

void HouseRewardedAd::CountdownEnded() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (state_ != State::Showing || earned_) return;
    earned_ = true;
  }
  core_->Stage().MarkRewardEarned(id_);
  OnUserEarnedReward.Raise(Reward{"reward", 1});
}

void HouseRewardedAd::Closed() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (state_ != State::Showing) return;
    state_ = State::Done;
  }
  OnAdClosed.Raise();
}

void HouseRewardedAd::Destroy() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (state_ == State::Destroyed) return;
    state_ = State::Destroyed;
  }
  core_->Stage().RemoveFullScreen(id_);
  OnAdLoaded.Clear();
  OnAdFailedToLoad.Clear();
  OnAdOpening.Clear();
  OnAdFailedToShow.Clear();
  OnUserEarnedReward.Clear();
  OnAdClosed.Clear();
}

}  // namespace engine::ads
