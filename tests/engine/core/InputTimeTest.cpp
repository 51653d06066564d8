/*
 * Drives a runtime on the null backend with queued platform events or clock steps, runs whole
 * frames, and reads the results back through the static Input, Time and Application calls. Queued
 * events are picked up by the next frame, so a test queues first, runs a frame and then checks.
 * State that lasts a single frame, such as a key press, a wheel step or a released touch, is
 * checked again one frame later. Positions go in as output pixels and come out as canvas units.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"

namespace enginetest {
namespace {

using engine::Input;
using engine::InputEvent;
using engine::InputEventType;
using engine::KeyCode;
using engine::Time;

// x and y are output pixels with y counted from the top, so y = 960 on a 960-pixel-high output is
// canvas y 0.
InputEvent Pointer(InputEventType type, int id, float x, float y) {
  InputEvent event;
  event.type = type;
  event.pointerId = id;
  event.position = {x, y};
  return event;
}

InputEvent Key(KeyCode key) {
  InputEvent event;
  event.type = InputEventType::Key;
  event.key = key;
  return event;
}

TEST_F(CoreTest, KeyIsDownOnlyInTheFrameItArrived) {
  backend.platform.Queue(Key(KeyCode::Escape));
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Back));
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(CoreTest, FingersAreCountedAndMappedToCanvasUnits) {
  // The null output is 540 x 960: half a pixel per canvas unit, y flipped.
  backend.platform.Queue(Pointer(InputEventType::PointerDown, 1, 270, 480));
  // The lower left corner of the output is the canvas origin, while the first finger's y becomes
  // (960 - 480) * 2 = 960.
  backend.platform.Queue(Pointer(InputEventType::PointerDown, 2, 0, 960));
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::Pointers()[0].position, (engine::Vector2{540, 960}));
  EXPECT_EQ(Input::Pointers()[1].position, (engine::Vector2{0, 0}));
  backend.platform.Queue(Pointer(InputEventType::PointerUp, 1, 270, 480));
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 1);
  // The remaining finger moves up to index 0, so a finger is known by its id and not by the index
  // it had a frame ago.
  EXPECT_EQ(Input::Pointers()[0].id, 2);
}

TEST_F(CoreTest, WheelStepsAddUpWithinAFrameAndEndWithIt) {
  // The event carries its own position: x = 270 * 2 = 540 and y = (960 - 240) * 2 = 1440. The two
  // steps of 1 queued below are summed within the frame.
  InputEvent wheel = Pointer(InputEventType::Wheel, 0, 270, 240);
  wheel.wheel = 1;
  backend.platform.Queue(wheel);
  backend.platform.Queue(wheel);
  Frames(1);
  EXPECT_EQ(Input::WheelDelta(), 2);
  EXPECT_EQ(Input::WheelPosition(), (engine::Vector2{540, 1440}));
  Frames(1);
  EXPECT_EQ(Input::WheelDelta(), 0);
}

TEST_F(CoreTest, TouchesKeepTheOrderFingersWentDownAndAReleaseForOneFrame) {
  using engine::TouchPhase;
  // Reads the live touch list at the moment of the call, so it describes the last frame that ran.
  auto phases = [] {
    std::vector<std::pair<int, TouchPhase>> out;
    for (const engine::Touch& t : Input::Touches()) out.emplace_back(t.id, t.phase);
    return out;
  };
  using Seen = std::vector<std::pair<int, TouchPhase>>;
  backend.platform.Queue(Pointer(InputEventType::PointerDown, 5, 10, 10));
  Frames(1);
  // The new finger is queued ahead of finger 5's move and has the lower id, so neither event order
  // nor id order would list 5 first.
  backend.platform.Queue(Pointer(InputEventType::PointerDown, 2, 20, 20));
  backend.platform.Queue(Pointer(InputEventType::PointerMove, 5, 12, 10));
  Frames(1);
  EXPECT_EQ(phases(), (Seen{{5, TouchPhase::Moved}, {2, TouchPhase::Began}})) << "by the order they went down, not by id";
  // The second finger comes up first: the first touch is still held.
  backend.platform.Queue(Pointer(InputEventType::PointerUp, 2, 30, 40));
  Frames(1);
  EXPECT_EQ(phases(), (Seen{{5, TouchPhase::Stationary}, {2, TouchPhase::Ended}}));
  EXPECT_EQ(Input::FindTouch(2)->position, (engine::Vector2{60, 1840})) << "where it came up";
  EXPECT_EQ(Input::TouchCount(), 1) << "a released finger is not held";
  Frames(1);
  EXPECT_EQ(phases(), (Seen{{5, TouchPhase::Stationary}})) << "the release was kept for one frame";
  EXPECT_EQ(Input::FindTouch(2), nullptr);
  // Down and up within one frame still shows as a release that began this frame.
  backend.platform.Queue(Pointer(InputEventType::PointerUp, 5, 12, 10));
  // Finger 0 goes down and up between two frames. A phase holds one value, so the two flags are
  // what show both halves of such a tap.
  backend.platform.Queue(Pointer(InputEventType::PointerDown, 0, 1, 1));
  backend.platform.Queue(Pointer(InputEventType::PointerUp, 0, 1, 1));
  Frames(1);
  ASSERT_EQ(Input::Touches().size(), 2u);
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
  EXPECT_FALSE(Input::Touches()[0].beganThisFrame);
  EXPECT_TRUE(Input::Touches()[1].beganThisFrame && Input::Touches()[1].endedThisFrame);
  Frames(1);
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(CoreTest, LetterBoxedOutputMapsTheCanvasIntoItsMiddle) {
  // The canvas fits by height at 960 / 1920 = 0.5 pixels per unit, so it is 540 pixels wide with
  // bars of (1000 - 540) / 2 = 230. Pixel x = 500 then maps to (500 - 230) * 2 = 540, and the top
  // row to 1920.
  backend.renderer.SetOutputSize({1000, 960});  // wider than 9:16: bars left and right
  backend.platform.Queue(Pointer(InputEventType::PointerDown, 0, 500, 0));
  Frames(1);
  EXPECT_EQ(Input::PointerPosition(), (engine::Vector2{540, 1920}));
}

// No handler is installed here: the runtime itself reacts to the key, and a second press in a
// later frame switches back.
TEST_F(CoreTest, F11TogglesFullscreen) {
  backend.platform.Queue(Key(KeyCode::F11));
  Frames(1);
  EXPECT_TRUE(backend.platform.IsFullscreen());
  backend.platform.Queue(Key(KeyCode::F11));
  Frames(1);
  EXPECT_FALSE(backend.platform.IsFullscreen());
}

TEST(Time, PlatformClockIsScaledAndLongStallsAreCut) {
  engine::NullBackend backend;
  engine::Runtime runtime(backend.Backends());
  struct Step {
    double platformSeconds;
    float scale;
    float delta;
    float unscaled;
  };
  // The scale is set before the frame runs and applies to that same frame: 0.02 s at 0.5 gives
  // 0.01 scaled and 0.02 unscaled. The 5 s stall is cut to the maximum in both values, and scale 0
  // stops game time while unscaled time goes on.
  const Step steps[] = {{0.0, 1, 0, 0}, {0.016, 1, 0.016f, 0.016f}, {0.02, 0.5f, 0.01f, 0.02f},
                        {5.0, 1, Time::kMaxDeltaTime, Time::kMaxDeltaTime}, {0.02, 0, 0, 0.02f}};
  double gameTime = 0;
  for (const Step& step : steps) {
    backend.platform.Advance(step.platformSeconds);
    Time::SetTimeScale(step.scale);
    runtime.RunFrame();
    EXPECT_FLOAT_EQ(Time::DeltaTime(), step.delta);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), step.unscaled);
    // Time since start is the sum of the cut and scaled deltas, so it falls behind the platform
    // clock.
    gameTime += step.delta;
    EXPECT_NEAR(Time::TimeSinceStart(), gameTime, 1e-6);
  }
  EXPECT_EQ(Time::FrameCount(), 5);
  // A negative scale is stored as 0, so game time cannot run backwards. The scale is set through a
  // static call, so it is put back to 1 for later tests.
  Time::SetTimeScale(-3);
  EXPECT_EQ(Time::TimeScale(), 0);
  Time::SetTimeScale(1);
}

TEST_F(CoreTest, RunEndsOnQuitEventOrQuitRequest) {
  backend.platform.Queue(InputEvent{});  // the default event is Quit
  EXPECT_EQ(runtime.Run(), 0);
  engine::Application::ResetQuitRequest();
  int frames = 0;
  // The callback runs once per frame and the exit code given to Quit becomes Run's result, whereas
  // the quit event above yields 0. The count stays at 3 because the loop ends with the frame that
  // asked.
  EXPECT_EQ(runtime.Run([&] {
    if (++frames == 3) engine::Application::Quit(7);
  }),
            7);
  EXPECT_EQ(frames, 3);
  engine::Application::ResetQuitRequest();
}

}  // namespace
}  // namespace enginetest
