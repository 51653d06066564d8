#pragma once
// AdsThread: the callback thread of an ads SDK. Tasks run one at a time, in the order
// of their due time (equal times: the order posted), on a thread of its own, the way a
// real SDK delivers its events away from the game's main thread. Without threads (the
// browser build, or a test that asks) the tasks run on the main loop between frames
// instead (BetweenFrames), in the same order, once due.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/BetweenFrames.h"

namespace engine::ads {

class AdsThread {
 public:
  using Clock = std::chrono::steady_clock;

  enum class Mode { Thread, MainLoop };
  static constexpr Mode kBuildMode = kThreadsAvailable ? Mode::Thread : Mode::MainLoop;

  explicit AdsThread(Mode mode = kBuildMode);
  // Stops the thread (see Stop).
  ~AdsThread();
  AdsThread(const AdsThread&) = delete;
  AdsThread& operator=(const AdsThread&) = delete;

  // Post: runs `task` on the thread as soon as it is free. PostAfter: not before `delay`.
  // After Stop both do nothing. An exception escaping a task is logged and dropped.
  void Post(std::function<void()> task) { PostAfter(Clock::duration::zero(), std::move(task)); }
  void PostAfter(Clock::duration delay, std::function<void()> task);

  // Stop: drops the tasks not yet started and waits for the running one. Called on the
  // thread itself (from a task) it only marks the thread stopped.
  void Stop();

  // IsCurrentThread: the caller is one of its tasks (on the main loop: a task is running).
  bool IsCurrentThread() const {
    return mode_ == Mode::MainLoop ? runningTask_ : std::this_thread::get_id() == thread_.get_id();
  }
  // Pending: tasks posted and not yet started.
  int Pending() const;

 private:
  void Run();
  // RunDueTask: the main loop's turn; runs the first task when it is due, and answers
  // whether another is due now.
  bool RunDueTask();
  static void RunTask(std::function<void()>& task);

  Mode mode_ = Mode::Thread;
  int turn_ = 0;
  bool runningTask_ = false;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::multimap<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> tasks_;
  std::uint64_t sequence_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine::ads
