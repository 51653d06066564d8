#pragma once
// What the renderer benchmarks share: an offscreen SDL platform of the asked renderer and
// width (16:9), the thread's CPU clock, and the timed loop that draws one engine frame and
// then the same sprites as bare renderer calls, in turn, so both see the same machine.

#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "RenderScene.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Runtime.h"

namespace benchharness {

// OpenPlatform: the platform, or null after marking the benchmark skipped (no platform,
// or the renderer asked for is not the one that opened).
inline std::unique_ptr<engine::SdlPlatform> OpenPlatform(benchmark::State& state, engine::RendererKind renderer,
                                                         int width) {
  engine::SdlOptions options;
  options.headless = true;
  options.renderer = renderer;
  options.width = width;
  options.height = width * 16 / 9;
  options.audio = false;
  std::string error;
  std::unique_ptr<engine::SdlPlatform> platform = engine::SdlPlatform::Create(options, &error);
  if (!platform) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  if (platform->ActiveRenderer() != renderer) {
    state.SkipWithError("that renderer is not available here");
    return nullptr;
  }
  return platform;
}

inline double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Seconds summed over the iterations: engine frames, bare frames, and their CPU time.
struct FrameTimes {
  double frame = 0, bare = 0, frameCpu = 0, bareCpu = 0;
};

// TimeFramesAgainstBare: each iteration runs one engine frame, then one bare frame drawn by
// `drawBare`, each finished before the clock is read; the iteration time is the engine's.
template <class DrawBare>
inline FrameTimes TimeFramesAgainstBare(benchmark::State& state, engine::Runtime& runtime,
                                        engine::SdlPlatform& platform, const DrawBare& drawBare) {
  using Clock = std::chrono::steady_clock;
  FrameTimes times;
  for (auto _ : state) {
    const double cpuStart = ThreadCpuSeconds();
    const Clock::time_point start = Clock::now();
    runtime.RunFrame();
    platform.FinishDrawing();
    const Clock::time_point middle = Clock::now();
    const double cpuMiddle = ThreadCpuSeconds();
    drawBare();
    platform.FinishDrawing();
    const Clock::time_point end = Clock::now();
    const double cpuEnd = ThreadCpuSeconds();
    times.frame += std::chrono::duration<double>(middle - start).count();
    times.bare += std::chrono::duration<double>(end - middle).count();
    times.frameCpu += cpuMiddle - cpuStart;
    times.bareCpu += cpuEnd - cpuMiddle;
    state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
  }
  return times;
}

// The same against bare renderer calls of precomputed sprites.
inline FrameTimes TimeFramesAgainstBare(benchmark::State& state, engine::Runtime& runtime,
                                        engine::SdlPlatform& platform, engine::RenderBackend& renderer,
                                        const std::vector<renderbench::BareCall>& calls) {
  return TimeFramesAgainstBare(state, runtime, platform, [&] { renderbench::DrawBareFrame(renderer, calls); });
}

}  // namespace benchharness
