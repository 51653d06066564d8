// The frame loop at rest and in motion, on the null backend's clock: a screen that does
// not change is not redrawn until an event, a timed wake-up or a wake from another thread,
// and whatever moves is drawn every refresh until it stops, never faster.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

#include "../ui/UiFixture.h"
#include "engine/anim/Animation.h"
#include "engine/core/Redraw.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::InputEvent;
using engine::InputEventType;

constexpr double kRefresh = 1.0 / 60.0;

class Host : public engine::Component {};

// Each: runs `step` in every Update, as game code that changes the screen without asking.
class Each : public engine::Component {
 public:
  std::function<void()> step;

 protected:
  void Update() override {
    if (step) step();
  }
};

class FramePacingTest : public UiTest {
 protected:
  FramePacingTest() {
    runtime.SetFixedTimeStep(0);  // the platform clock, as a player's window runs
    Box("Backdrop", nullptr, {1080, 1920});
  }

  // Loop: the frame loop as Run drives it, until it rests with no time limit (or `most`
  // frames). Returns the frames run and notes when each began.
  int Loop(int most = 600) {
    for (int frames = 1; frames <= most; ++frames) {
      starts.push_back(backend.platform.NowSeconds());
      const std::size_t waits = backend.platform.Waits().size();
      runtime.RunFrame();
      runtime.WaitForNextFrame();
      if (backend.platform.Waits().size() > waits && backend.platform.Waits().back() < 0) return frames;
    }
    return most;
  }
  void Queue(InputEventType type, engine::Vector2 canvasPoint) {
    InputEvent e;
    e.type = type;
    e.position = Pixels(canvasPoint);
    backend.platform.Queue(e);
  }
  bool Resting() const { return std::isinf(runtime.SecondsUntilNextFrame()); }

  std::vector<double> starts;
};

TEST_F(FramePacingTest, AStillScreenRestsUntilTheNextEventAndAnEventDrawsItOnce) {
  // The first frame, and one more that finds nothing changed.
  EXPECT_EQ(Loop(), 2);
  EXPECT_TRUE(Resting());
  const int presented = backend.renderer.FramesPresented();
  // Resting again draws nothing: the loop waits for an event without a time limit.
  runtime.WaitForNextFrame();
  EXPECT_LT(backend.platform.Waits().back(), 0);
  EXPECT_EQ(backend.renderer.FramesPresented(), presented);

  // A pointer moving over a screen that does not react to it: one frame, then rest.
  Queue(InputEventType::PointerMove, kCentre);
  EXPECT_EQ(Loop(), 1);
  EXPECT_TRUE(Resting());
}

TEST_F(FramePacingTest, AnAnimationStartedByAClickIsDrawnEveryRefreshUntilItEnds) {
  GameObject* panel = Box("Panel", nullptr, {200, 200});
  auto* animation = panel->AddComponent<engine::Animation>();
  animation->AddLibraryClips({"SlideUp"});
  GameObject* button = Box("Button", nullptr, {300, 120}, {0, -600});
  button->AddComponent<engine::Button>()->onClick.AddListener([&] { animation->Play("SlideUp"); });
  Loop();
  ASSERT_TRUE(Resting());
  const std::size_t waitsAtRest = backend.platform.Waits().size();

  starts.clear();
  const engine::Vector2 at = kCentre + engine::Vector2{0, -600};
  Queue(InputEventType::PointerDown, at);
  Queue(InputEventType::PointerUp, at);
  const int presented = backend.renderer.FramesPresented();
  const int frames = Loop();
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_EQ(panel->GetTransform().LocalPosition().y, 0.0f);  // the end pose, drawn
  // The 0.3 s slide takes a frame at every refresh (18), plus its first pose and the check
  // that nothing moves any more; the loop never waited for an event in between.
  EXPECT_GE(frames, 19);
  EXPECT_LE(frames, 22);
  EXPECT_EQ(backend.renderer.FramesPresented() - presented, frames);
  EXPECT_EQ(backend.platform.Waits().size(), waitsAtRest + 1);
  for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_GE(starts[i] - starts[i - 1], kRefresh - 1e-9) << "frame " << i;
  EXPECT_TRUE(Resting());
}

engine::Routine RecolourLater(engine::Image* image, float seconds) {
  co_await engine::WaitSeconds{seconds};
  image->SetColor({1, 0, 0, 1});
}

TEST_F(FramePacingTest, ARoutineWaitingSecondsSleepsUntilItIsDueAndWakesOnTime) {
  GameObject* box = Box("Box", nullptr, {100, 100});
  Loop();
  box->AddComponent<Host>()->StartRoutine(RecolourLater(&Get<engine::Image>(box), 2.0f));
  const double started = backend.platform.NowSeconds();
  const int frames = Loop();
  // One frame sees the routine waiting; the loop sleeps until it is due, wakes, draws the
  // new colour and a frame that confirms the rest.
  EXPECT_LE(frames, 4);
  EXPECT_EQ(Get<engine::Image>(box).GetColor().g, 0.0f);
  EXPECT_NEAR(backend.platform.NowSeconds() - started, 2.0, 3 * kRefresh);
  EXPECT_GE(engine::Time::TimeSinceStart(), 2.0);
  bool timed = false;
  for (double wait : backend.platform.Waits()) timed = timed || (wait > 1.9 && wait <= 2.0);
  EXPECT_TRUE(timed);
}

TEST_F(FramePacingTest, AScreenChangedEveryFrameWithoutAskingKeepsDrawingUntilItStops) {
  GameObject* box = Box("Box", nullptr, {100, 100});
  int left = 10;
  box->AddComponent<Each>()->step = [&] {
    if (left > 0) box->GetTransform().SetAnchoredPosition({static_cast<float>(--left), 0});
  };
  EXPECT_EQ(Loop(), 11);  // ten frames that move it, then one that finds it still
}

TEST_F(FramePacingTest, AWakeFromAnotherThreadOrARequestDrawsAFrameAndContinuousDrawingNeverRests) {
  Loop();
  std::thread worker([] { engine::Redraw::WakeFromAnyThread(); });
  worker.join();
  const std::size_t waits = backend.platform.Waits().size();
  runtime.WaitForNextFrame();
  EXPECT_EQ(backend.platform.Waits().size(), waits);  // no rest: the next frame is due
  EXPECT_EQ(Loop(), 1);

  engine::Redraw::RequestIn(0.5);
  EXPECT_NEAR(runtime.SecondsUntilNextFrame(), 0.5, 1e-9);
  engine::Redraw::Request();
  EXPECT_EQ(runtime.SecondsUntilNextFrame(), 0.0);

  runtime.SetContinuousDrawing(true);
  EXPECT_EQ(Loop(30), 30);
  runtime.SetContinuousDrawing(false);
  EXPECT_LE(Loop(), 2);
}

// Closing the window (or a signal) ends the loop at once: the frame that reads it still
// updates the game, but nobody would see it drawn.
TEST_F(FramePacingTest, AQuitEndsTheLoopWithoutDrawingTheFrameThatReadIt) {
  Loop();
  GameObject* box = Box("Box", nullptr, {100, 100});
  int updates = 0;
  box->AddComponent<Each>()->step = [&] { ++updates; };
  Queue(InputEventType::Quit, kCentre);
  const int presented = backend.renderer.FramesPresented();
  EXPECT_EQ(runtime.Run(), 0);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(backend.renderer.FramesPresented(), presented);
  // Outside Run a frame is drawn as ever.
  runtime.RunFrame();
  EXPECT_EQ(backend.renderer.FramesPresented(), presented + 1);
}

}  // namespace
}  // namespace enginetest
