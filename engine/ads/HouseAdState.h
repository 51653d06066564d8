#pragma once
// HouseAdState: where a house full-screen ad is in its life. The game's thread and the
// SDK's thread both move it, so every step is taken under a lock.
//
//   New -> Loading -> Loaded | Failed
//   Loaded -> Showing -> Done   (Showing -> Loaded again when another ad holds the screen)
//   any -> Destroyed

#include <mutex>

namespace engine::ads {

class HouseAdState {
 public:
  enum class State { New, Loading, Loaded, Showing, Done, Failed, Destroyed };

  // Move: to `to` when the state is `from`; true when it moved.
  bool Move(State from, State to) {
    std::lock_guard<std::mutex> guard(mutex_);
    if (state_ != from) return false;
    state_ = to;
    return true;
  }
  bool Is(State state) const {
    std::lock_guard<std::mutex> guard(mutex_);
    return state_ == state;
  }
  // Destroy: true unless it was destroyed already.
  bool Destroy() {
    std::lock_guard<std::mutex> guard(mutex_);
    if (state_ == State::Destroyed) return false;
    state_ = State::Destroyed;
    return true;
  }
  // EarnOnce: true the first time it is asked while showing (a rewarded ad's reward).
  bool EarnOnce() {
    std::lock_guard<std::mutex> guard(mutex_);
    if (state_ != State::Showing || earned_) return false;
    earned_ = true;
    return true;
  }

 private:
  mutable std::mutex mutex_;
  State state_ = State::New;
  bool earned_ = false;
};

}  // namespace engine::ads
