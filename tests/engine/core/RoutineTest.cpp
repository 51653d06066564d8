/*
 * Runs coroutines owned by a component and follows them through the journal, frame numbers and
 * tick counters. Starting a routine runs its body at once up to the first wait; after that the
 * frames resume it as its waits come due. The routines write through pointers to the test's
 * variables, so those must outlive the frames that are run. A routine ends by finishing, by
 * throwing, or when its owner is stopped, deactivated or destroyed, and the running count then
 * returns to zero.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "CoreFixture.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace enginetest {
namespace {

using engine::EndOfFrame;
using engine::GameObject;
using engine::NextFrame;
using engine::Object;
using engine::Routine;
using engine::Time;
using engine::WaitSeconds;
using engine::WaitUntil;
using ::testing::ElementsAre;

class Host : public engine::Component {};

Routine Steps(Journal* journal) {
  journal->push_back("begin");
  co_await NextFrame{};
  journal->push_back("frame " + std::to_string(Time::FrameCount()));
  co_await EndOfFrame{};
  journal->push_back("end of frame " + std::to_string(Time::FrameCount()));
  co_await NextFrame{};
  journal->push_back("done " + std::to_string(Time::FrameCount()));
}

TEST_F(CoreTest, RoutineRunsToFirstWaitAtOnceThenOncePerWait) {
  Host* owner = GameObject::Create("A")->AddComponent<Host>();
  Frames(1);  // frame 1
  owner->StartRoutine(Steps(&journal));
  EXPECT_THAT(journal, ElementsAre("begin"));
  Frames(3);
  // The end-of-frame wait is met within frame 2 itself, so one frame produces two entries. The
  // next-frame wait after it leads to frame 3, and the last frame run finds nothing left to do.
  EXPECT_THAT(journal, ElementsAre("begin", "frame 2", "end of frame 2", "done 3"));
  EXPECT_EQ(runtime.RunningRoutineCount(), 0u);
}

Routine WaitThenNote(float seconds, Journal* journal) {
  co_await WaitSeconds{seconds};
  journal->push_back("after " + std::to_string(Time::FrameCount()));
}

TEST_F(CoreTest, WaitSecondsFollowsScaledGameTime) {
  Host* owner = GameObject::Create("A")->AddComponent<Host>();
  owner->StartRoutine(WaitThenNote(0.1f, &journal));  // five 20 ms frames
  // Four frames give 80 ms of the 100 ms. The ten frames at scale 0 add nothing, so the fifteenth
  // frame supplies the missing 20 ms.
  Frames(4);
  EXPECT_TRUE(journal.empty());
  Time::SetTimeScale(0);
  Frames(10);
  EXPECT_TRUE(journal.empty());
  Time::SetTimeScale(1);
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("after 15"));
}

Routine Inner(Journal* journal, bool fail) {
  co_await NextFrame{};
  journal->push_back("inner");
  if (fail) throw std::runtime_error("inner failed");
}

// The flag is passed by pointer so that the condition sees changes made between frames. An
// exception from the inner routine comes out of the co_await, which skips the last entry.
Routine Outer(Journal* journal, bool fail, const bool* ready) {
  co_await WaitUntil{[ready] { return *ready; }};
  journal->push_back("ready");
  co_await Inner(journal, fail);
  journal->push_back("outer");
}

TEST_F(CoreTest, WaitUntilAndNestedRoutine) {
  Host* owner = GameObject::Create("A")->AddComponent<Host>();
  bool ready = false;
  owner->StartRoutine(Outer(&journal, false, &ready));
  Frames(3);
  EXPECT_TRUE(journal.empty());
  ready = true;
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("ready"));
  // The inner routine started in the frame that noted "ready" and waited once. When it finishes,
  // the outer one goes on in the same frame, not a frame later.
  Frames(1);
  EXPECT_THAT(journal, ElementsAre("ready", "inner", "outer"));
}

TEST_F(CoreTest, ExceptionInNestedRoutineEndsItAndIsLogged) {
  Host* owner = GameObject::Create("Owner")->AddComponent<Host>();
  bool ready = true;
  owner->StartRoutine(Outer(&journal, true, &ready));
  Frames(3);
  EXPECT_THAT(journal, ElementsAre("ready", "inner"));
  // The failure passes through both routines but is logged once, with the name of the owning
  // object.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("inner failed"), std::string::npos);
  EXPECT_NE(errors[0].find("Owner"), std::string::npos);
  EXPECT_EQ(runtime.RunningRoutineCount(), 0u);
}

// Never finishes by itself, so a counter that stands still proves that it was stopped from
// outside.
Routine Forever(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await NextFrame{};
  }
}

enum class Ending { Destroy, DeactivateParent, Stop, StopAll };

class RoutineEndingTest : public CoreTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(RoutineEndingTest, RoutineStopsWithItsOwner) {
  GameObject* parent = GameObject::Create("Parent");
  Host* owner = GameObject::Create("Child", parent)->AddComponent<Host>();
  int ticks = 0;
  engine::RoutineHandle handle = owner->StartRoutine(Forever(&ticks));
  Frames(2);
  // One tick from the start itself and one from each of the two frames.
  EXPECT_EQ(ticks, 3);
  switch (GetParam()) {
    case Ending::Destroy: Object::Destroy(&owner->GetGameObject()); break;
    // Only the parent is switched off: losing activity through the hierarchy is enough to end the
    // child's routine.
    case Ending::DeactivateParent: parent->SetActive(false); break;
    case Ending::Stop: owner->StopRoutine(handle); break;
    case Ending::StopAll: owner->StopAllRoutines(); break;
  }
  Frames(3);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(runtime.RunningRoutineCount(), 0u);
  if (GetParam() == Ending::DeactivateParent) {
    parent->SetActive(true);  // a stopped routine stays stopped
    Frames(1);
    EXPECT_EQ(ticks, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, RoutineEndingTest,
                         ::testing::Values(Ending::Destroy, Ending::DeactivateParent, Ending::Stop, Ending::StopAll));

TEST_F(CoreTest, RoutineOnInactiveObjectIsRefused) {
  GameObject* object = GameObject::Create("A");
  Host* owner = object->AddComponent<Host>();
  object->SetActive(false);
  int ticks = 0;
  // The handle tests false and the counter stays at 0, so a refused routine does not even run up
  // to its first wait.
  EXPECT_FALSE(owner->StartRoutine(Forever(&ticks)));
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace enginetest
