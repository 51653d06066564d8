#pragma once
// A runtime on the null backend with a fixed 20 ms step and the engine's errors captured,
// for tests of screen components.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/null/NullBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace gametest {

class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() : runtime(backend.Backends()) {
    runtime.SetFixedTimeStep(0.02);
    engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~ScreenTest() override { engine::SetLogSink({}); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.RunFrame();
  }
  // Runs frames until `done` holds, at most `limit`; the frames it took.
  template <class Condition>
  int FramesUntil(Condition done, int limit = 500) {
    int frames = 0;
    while (!done() && frames < limit) {
      runtime.RunFrame();
      ++frames;
    }
    return frames;
  }

  std::vector<std::string> errors;
  engine::NullBackend backend;
  engine::Runtime runtime;
};

}  // namespace gametest
