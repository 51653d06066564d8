#pragma once
// WorkerPool: a few background threads for slow pure work (PNG decode and encode), so a
// frame never waits on it. Jobs run in the order they were queued. A job that only makes
// something the game could make again (a page's pixels) may be abandoned when the pool
// ends, so quitting never waits for pages nobody will see; every other job (a photo being
// saved) is finished first.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
 public:
  // Shared: the process-wide pool, made on first use with up to four threads (decode is
  // memory-bound; more threads stop helping).
  static WorkerPool& Shared();

  enum class Job { MustFinish, MayBeAbandoned };

  explicit WorkerPool(unsigned threadCount) : WorkerPool(threadCount, false) {}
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

 private:
  WorkerPool(unsigned threadCount, bool endsWithProcess);
  void Finish();  // what may be abandoned is dropped, the rest finishes, the threads end
  void Run();

  bool endsWithProcess_ = false;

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
