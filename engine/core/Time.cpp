/*
 * One process-wide clock sits behind every getter here. Advance moves the totals, deltas and frame
 * count together, while SkipIdle moves only the totals, so summed deltas can fall short of the
 * total time. Scaled time stands still at scale 0 while unscaled time runs on.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Routine.h"

namespace engine {
namespace {
struct Clock {
  float delta = 0;
  float unscaledDelta = 0;
  double time = 0;
  double unscaledTime = 0;
  float scale = 1;
  std::int64_t frame = 0;
};
Clock& TheClock() {
  static Clock clock;
  return clock;
}
}  // namespace

float Time::DeltaTime() { return TheClock().delta; }
float Time::UnscaledDeltaTime() { return TheClock().unscaledDelta; }
double Time::TimeSinceStart() { return TheClock().time; }
double Time::UnscaledTime() { return TheClock().unscaledTime; }
float Time::TimeScale() { return TheClock().scale; }
void Time::SetTimeScale(float scale) { TheClock().scale = std::max(0.0f, scale); }
std::int64_t Time::FrameCount() { return TheClock().frame; }

void Time::Reset() { TheClock() = Clock{}; }

void Time::Advance(double unscaledSeconds) {
  Clock& clock = TheClock();
  // A 2.5 second stall counts as 0.1, which at scale 0.5 gives a game delta of 0.05. Negative
  // input counts as zero but still adds a frame.
  float step = static_cast<float>(std::clamp(unscaledSeconds, 0.0, static_cast<double>(kMaxDeltaTime)));
  clock.unscaledDelta = step;
  clock.delta = step * clock.scale;
  clock.unscaledTime += step;
  clock.time += clock.delta;
  ++clock.frame;
}

void Time::SkipIdle(double unscaledSeconds) {
  if (unscaledSeconds <= 0) return;
  Clock& clock = TheClock();
  clock.unscaledTime += unscaledSeconds;
  // No cap applies here: ten idle seconds at scale 0.5 add five.
  clock.time += unscaledSeconds * clock.scale;
}

std::int64_t RoutineCurrentFrame() { return Time::FrameCount(); }
double RoutineCurrentTime() { return Time::TimeSinceStart(); }

}  // namespace engine
