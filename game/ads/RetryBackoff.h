#pragma once
// RetryBackoff: how long to wait before asking again for an ad that failed to load. The
// wait starts at one second and doubles with each failure in a row, up to a minute; a
// load that succeeds starts it over. So an offline game asks a handful of times a minute,
// not every frame.

namespace game {

class RetryBackoff {
 public:
  static constexpr double kFirstDelaySeconds = 1.0;
  static constexpr double kLongestDelaySeconds = 60.0;

  // NextDelay: the wait before the next request after one more failure.
  double NextDelay() {
    const double delay = next_;
    next_ = next_ * 2 < kLongestDelaySeconds ? next_ * 2 : kLongestDelaySeconds;
    return delay;
  }
  // Reset: after a successful load.
  void Reset() { next_ = kFirstDelaySeconds; }

 private:
  double next_ = kFirstDelaySeconds;
};

}  // namespace game
