// Work that a threaded build does on threads of its own (the worker pool, the ads SDK's
// callback thread), done on the main loop instead, as the browser build does: forced here
// on the desktop. Jobs wait for the frames, run one a turn in their order on the loop's
// thread, keep the loop from resting while any is queued, and end by the same rules.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "../ui/UiFixture.h"
#include "engine/ads/AdsThread.h"
#include "engine/core/BetweenFrames.h"
#include "engine/core/Runtime.h"
#include "engine/render/WorkerPool.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Pool = WorkerPool;

// Counting: counts its Updates.
class Counting : public Component {
 public:
  int* updates = nullptr;

 protected:
  void Update() override { ++*updates; }
};

// A screen that comes to rest after its first frames, on the null backend's clock.
class MainLoopWorkTest : public enginetest::UiTest {
 protected:
  MainLoopWorkTest() {
    runtime.SetFixedTimeStep(0);
    Box("Backdrop", nullptr, {1080, 1920});
    for (int i = 0; i < 10 && runtime.SecondsUntilNextFrame() <= 0; ++i) runtime.RunFrame();
  }
};

TEST_F(MainLoopWorkTest, PoolJobsRunOneATurnInOrderOnTheLoopsThread) {
  Pool pool(4, Pool::Mode::MainLoop);
  std::vector<int> ran;
  std::vector<std::thread::id> where;
  for (int i = 0; i < 3; ++i)
    pool.Post([&, i] {
      ran.push_back(i);
      where.push_back(std::this_thread::get_id());
    });
  EXPECT_TRUE(ran.empty()) << "nothing runs when posted";
  EXPECT_EQ(runtime.SecondsUntilNextFrame(), 0) << "the loop must not rest while jobs wait";
  runtime.RunFrame();
  EXPECT_EQ(ran, (std::vector<int>{0}));
  runtime.RunFrame();
  runtime.RunFrame();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  for (const std::thread::id id : where) EXPECT_EQ(id, std::this_thread::get_id());
  runtime.RunFrame();  // the turn that finds the queue empty
  EXPECT_GT(runtime.SecondsUntilNextFrame(), 0) << "with the queue empty the loop may rest";
}

TEST_F(MainLoopWorkTest, EndingDropsWhatMayBeAbandonedAndFinishesTheRestOnTheCaller) {
  int finished = 0;
  int abandonedRan = 0;
  auto pool = std::make_unique<Pool>(1, Pool::Mode::MainLoop);
  for (int i = 0; i < 3; ++i) {
    pool->Post([&] { ++abandonedRan; }, Pool::Job::MayBeAbandoned);
    pool->Post([&] { ++finished; });
  }
  pool.reset();
  EXPECT_EQ(finished, 3);
  EXPECT_EQ(abandonedRan, 0);
  runtime.RunFrame();  // an ended pool has no turn left
  EXPECT_EQ(finished, 3);
}

TEST_F(MainLoopWorkTest, AtRestTheHostsLoopRunsJobsWithoutDrawingAndWakesForTheirResult) {
  ASSERT_GT(runtime.SecondsUntilNextFrame(), 0) << "the screen is at rest";
  for (int i = 0; i < 3 && runtime.RunFrameIfDue(); ++i) {
  }  // a wake left by an earlier job shows once
  const auto drawn = runtime.FramesDrawn();
  EXPECT_FALSE(runtime.RunFrameIfDue()) << "nothing due: no frame";
  Pool pool(1, Pool::Mode::MainLoop);
  int ran = 0;
  pool.Post([&] { ++ran; });
  EXPECT_FALSE(runtime.RunFrameIfDue()) << "a job alone takes a turn, not a frame";
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(runtime.FramesDrawn(), drawn);
  EXPECT_TRUE(runtime.RunFrameIfDue()) << "what the job made is shown: a frame";
  EXPECT_EQ(runtime.FramesDrawn(), drawn + 1);
}

TEST_F(MainLoopWorkTest, RunQueuedHereRunsOnlyOnTheMainLoopsPool) {
  Pool loop(1, Pool::Mode::MainLoop);
  int ran = 0;
  for (int i = 0; i < 5; ++i) loop.Post([&] { ++ran; });
  EXPECT_EQ(loop.RunQueuedHere(2), 2u);
  EXPECT_EQ(ran, 2);
  EXPECT_EQ(loop.RunQueuedHere(100), 3u);
  EXPECT_EQ(ran, 5);

  Pool threads(1, Pool::Mode::Threads);
  std::atomic<int> onThread{0};
  threads.Post([&] { ++onThread; });
  EXPECT_EQ(threads.RunQueuedHere(100), 0u) << "a threaded pool's jobs are its threads' own";
}

TEST_F(MainLoopWorkTest, AFailingJobIsDroppedAndTheNextStillRuns) {
  Pool pool(1, Pool::Mode::MainLoop);
  int ran = 0;
  pool.Post([] { throw std::runtime_error("broken page"); });
  pool.Post([&] { ++ran; });
  runtime.RunFrame();
  runtime.RunFrame();
  EXPECT_EQ(ran, 1);
}

TEST_F(MainLoopWorkTest, AdsTasksRunOnTheLoopWhenDueInTheirOrder) {
  ads::AdsThread thread(ads::AdsThread::Mode::MainLoop);
  std::vector<int> ran;
  bool sawItself = false;
  thread.PostAfter(1h, [&] { ran.push_back(99); });
  thread.Post([&] {
    ran.push_back(1);
    sawItself = thread.IsCurrentThread();
  });
  thread.Post([&] { ran.push_back(2); });
  EXPECT_FALSE(thread.IsCurrentThread()) << "outside a task the caller is not the SDK";
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(thread.Pending(), 3);
  for (int i = 0; i < 4; ++i) runtime.RunFrame();
  EXPECT_EQ(ran, (std::vector<int>{1, 2})) << "the task due in an hour waits";
  EXPECT_TRUE(sawItself);
  EXPECT_EQ(thread.Pending(), 1);
  EXPECT_GT(runtime.SecondsUntilNextFrame(), 0) << "only a later task is left: the loop may rest";
  thread.Stop();
  EXPECT_EQ(thread.Pending(), 0);
  thread.Post([&] { ran.push_back(3); });
  runtime.RunFrame();
  EXPECT_EQ(ran, (std::vector<int>{1, 2})) << "after Stop nothing is taken";
}

TEST_F(MainLoopWorkTest, AJobPostedByAJobWaitsForTheNextTurn) {
  Pool pool(1, Pool::Mode::MainLoop);
  std::vector<int> ran;
  pool.Post([&] {
    ran.push_back(1);
    pool.Post([&] { ran.push_back(2); });
  });
  runtime.RunFrame();
  EXPECT_EQ(ran, (std::vector<int>{1}));
  EXPECT_EQ(runtime.SecondsUntilNextFrame(), 0);
  runtime.RunFrame();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

// While a save is not in the browser's store yet, frames update but nothing they show
// reaches the screen; the frame stays due and is drawn the moment the hold ends.
TEST_F(MainLoopWorkTest, ADrawHoldKeepsFramesFromTheScreenUntilItEnds) {
  bool holding = true;
  int updates = 0;
  runtime.SetDrawHold([&] { return holding; });
  auto* counter = Box("Counter", nullptr, {10, 10})->AddComponent<Counting>();
  counter->updates = &updates;
  const auto drawn = runtime.FramesDrawn();
  for (int i = 0; i < 3; ++i) runtime.RunFrame();
  EXPECT_EQ(runtime.FramesDrawn(), drawn);
  EXPECT_EQ(updates, 3) << "the game goes on meanwhile";
  EXPECT_EQ(runtime.SecondsUntilNextFrame(), 0) << "what was held back is still to be drawn";
  holding = false;
  EXPECT_TRUE(runtime.RunFrameIfDue());
  EXPECT_EQ(runtime.FramesDrawn(), drawn + 1);
}

}  // namespace
}  // namespace engine
