// AdEvent and AdsThread: the plumbing every SDK raises its events through.

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/AdEvent.h"
#include "engine/ads/AdsThread.h"
#include "engine/ads/EventRecorder.h"

namespace engine::ads::testing {
namespace {

// Exercises event subscription on the calling thread and task scheduling on a worker thread.
// Subscribe hands out a token that Unsubscribe takes back; an empty handler gets 0 and is not
// counted as a subscription, and an unknown token is ignored. The thread tests record from tasks
// and wait on the recorder before comparing results.
TEST(AdEvent, HandlersRunInOrderAndLeaveWhenUnsubscribed) {
  AdEvent<const std::string&> event;
  std::vector<std::string> calls;
  const int first = event.Subscribe([&](const std::string& m) { calls.push_back("a:" + m); });
  event.Subscribe([&](const std::string& m) { calls.push_back("b:" + m); });
  EXPECT_EQ(event.Subscribe({}), 0);
  event.Raise("x");
  event.Unsubscribe(first);
  event.Unsubscribe(12345);
  event.Raise("y");
  EXPECT_EQ(calls, (std::vector<std::string>{"a:x", "b:x", "b:y"}));
  event.Clear();
  event.Raise("z");
  EXPECT_EQ(calls.size(), 3u);
}

TEST(AdEvent, AHandlerMayChangeTheEventItRunsIn) {
  // The ad helper's handlers re-request ads, which drops and adds handlers mid-raise.
  AdEvent<> event;
  // Declared before the handler, which captures it by reference and reads it only once Raise runs,
  // after the assignment.
  int token = 0;
  int runs = 0, added = 0;
  token = event.Subscribe([&] {
    ++runs;
    event.Unsubscribe(token);
    event.Subscribe([&] { ++added; });
  });
  event.Raise();  // the handler added now does not run in this raise
  event.Raise();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(added, 1);
  EXPECT_EQ(event.HandlerCount(), 1);
}

TEST(AdsThread, RunsTasksByDueTimeOnItsOwnThread) {
  EventRecorder recorder;
  AdsThread thread;
  thread.PostAfter(std::chrono::milliseconds(30), [&] { recorder.Add("late"); });
  thread.Post([&] { recorder.Add("first"); });
  thread.Post([&] { recorder.Add("second"); });
  thread.Post([] { throw std::runtime_error("a broken task"); });  // logged, the thread goes on
  thread.PostAfter(std::chrono::milliseconds(5), [&] { recorder.Add("soon"); });
  // Five tasks are posted but the throwing one records nothing, so four events complete the run.
  ASSERT_TRUE(recorder.WaitFor(4));
  EXPECT_EQ(recorder.Events(), (std::vector<std::string>{"first", "second", "soon", "late"}));
  for (auto id : recorder.Threads()) EXPECT_NE(id, std::this_thread::get_id());
}

TEST(AdsThread, StopDropsWhatHasNotStarted) {
  EventRecorder recorder;
  AdsThread thread;
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  thread.Post([&, gate] {
    recorder.Add("running");
    gate.wait();
  });
  thread.PostAfter(std::chrono::milliseconds(1), [&] { recorder.Add("never"); });
  ASSERT_TRUE(recorder.WaitFor(1));
  // Stop runs on a second thread so that this one stays free to open the gate even if Stop waits
  // for the running task.
  std::thread stopper([&] { thread.Stop(); });
  while (thread.Pending() != 0) std::this_thread::yield();
  // Opened only after Pending has reached 0; earlier, the overdue task could still start once the
  // worker was free.
  release.set_value();
  stopper.join();
  thread.Post([&] { recorder.Add("after stop"); });
  EXPECT_EQ(recorder.Events(), (std::vector<std::string>{"running"}));
  EXPECT_EQ(thread.Pending(), 0);
}

}  // namespace
}  // namespace engine::ads::testing
