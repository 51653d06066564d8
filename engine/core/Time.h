#pragma once
// Time: the engine's clock, advanced once per frame by the runtime. Game code reads time
// only from here, so pausing (time scale 0) and tests with a fixed step stay consistent.

#include <cstdint>

namespace engine {

class Time {
 public:
  // DeltaTime: game seconds of the last frame (scaled, at most kMaxDeltaTime unscaled).
  static float DeltaTime();
  static float UnscaledDeltaTime();
  // TimeSinceStart: game seconds since the runtime began (scaled).
  static double TimeSinceStart();
  static double UnscaledTime();
  static float TimeScale();
  // SetTimeScale: 1 is normal speed, 0 pauses game time; negative values become 0.
  static void SetTimeScale(float scale);
  // FrameCount: frames begun since the runtime started.
  static std::int64_t FrameCount();

  // A long stall (a debugger, a slow disk) counts as this much, so animations do not jump.
  static constexpr float kMaxDeltaTime = 0.1f;

 private:
  friend class Runtime;
  static void Reset();
  static void Advance(double unscaledSeconds);
  // SkipIdle: seconds the loop slept at rest with nothing to draw. They count toward the
  // game's time (a routine waiting seconds wakes on time) but not toward any frame's delta.
  static void SkipIdle(double unscaledSeconds);
};

}  // namespace engine
