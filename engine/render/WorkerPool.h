#pragma once
// WorkerPool: a few background threads for slow pure work (PNG decode and encode), so a
// frame never waits on it. Jobs run in the order they were queued. A job that only makes
// something the game could make again (a page's pixels) may be abandoned when the pool
// ends, so quitting never waits for pages nobody will see; every other job (a photo being
// saved) is finished first.
//
// Without threads (the browser build, or a test that asks for it) the pool runs its jobs
// on the main loop instead, one per turn between frames (BetweenFrames), in the same order
// and with the same ending rules; nothing else changes for the callers.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/BetweenFrames.h"

namespace engine {

class WorkerPool {
 public:
  // Shared: the process-wide pool, made on first use with up to four threads (decode is
  // memory-bound; more threads stop helping).
  static WorkerPool& Shared();

  enum class Job { MustFinish, MayBeAbandoned };
  // Where the jobs run: on threads of the pool's own, or on the main loop between frames.
  enum class Mode { Threads, MainLoop };
  // The mode of this build: the main loop where there are no threads.
  static constexpr Mode kBuildMode = kThreadsAvailable ? Mode::Threads : Mode::MainLoop;

  explicit WorkerPool(unsigned threadCount, Mode mode = kBuildMode) : WorkerPool(threadCount, false, mode) {}
  // Drops queued jobs that may be abandoned, finishes every other job, then joins the
  // threads. The shared pool ends with the process, so it also asks running PNG decodes to
  // give up at their next row.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // FinishShared: ends the shared pool now, as its destructor would, if it was ever made:
  // for a process about to end without running its static destructors.
  static void FinishShared();

  // Post: queues the job. A job must not throw; one that does is logged and dropped.
  void Post(std::function<void()> job, Job kind = Job::MustFinish);

  // Stopping: the pool has begun to end (what may be abandoned is already gone).
  bool Stopping();

  // RunQueuedHere: on the main loop's pool, runs up to `maxJobs` queued jobs on the calling
  // thread now and answers how many ran; a threaded pool runs nothing here (0). For code
  // that must wait for a job's result (a script's last screenshot before the exit).
  std::size_t RunQueuedHere(std::size_t maxJobs);
  // DrainShared: every job the shared pool has queued is run now when it runs on the main
  // loop; nothing happens otherwise. Before waiting on a future a job fulfils.
  static void DrainShared();

 private:
  WorkerPool(unsigned threadCount, bool endsWithProcess, Mode mode);
  void Finish();  // what may be abandoned is dropped, the rest finishes, the threads end
  void Run();
  static void RunJob(std::function<void()>& job);

  bool endsWithProcess_ = false;
  Mode mode_ = Mode::Threads;
  int turn_ = 0;  // the main loop's turn (BetweenFrames), 0 when it has none

  std::mutex mutex_;
  std::condition_variable wake_;
  struct Queued {
    std::function<void()> run;
    Job kind;
  };
  std::deque<Queued> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
