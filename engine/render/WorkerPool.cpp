#include "engine/render/WorkerPool.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Redraw.h"

namespace engine {

WorkerPool& WorkerPool::Shared() {
  static WorkerPool pool(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  return pool;
}

WorkerPool::WorkerPool(unsigned threadCount) {
  for (unsigned i = 0; i < std::max(threadCount, 1u); ++i) threads_.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void WorkerPool::Post(std::function<void()> job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void WorkerPool::Run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, and nothing left to finish
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    try {
      job();
    } catch (const std::exception& error) {
      LogError(std::string("background job failed: ") + error.what());
    } catch (...) {
      LogError("background job failed");
    }
    // What it made (pixels, a saved file) is taken up by the main loop, which may be resting.
    Redraw::WakeFromAnyThread();
  }
}

}  // namespace engine
