#pragma once
// WorkerPool: a few background threads for slow pure work (PNG decode and encode), so a
// frame never waits on it. Jobs run in the order they were queued.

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

  explicit WorkerPool(unsigned threadCount);
  // Finishes the jobs already queued, then joins the threads.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Post: queues the job. A job must not throw; one that does is logged and dropped.
  void Post(std::function<void()> job);

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
