#include "engine/render/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "engine/render/PngCodec.h"

namespace engine {

namespace {
std::atomic<bool> gSharedMade{false};
}

WorkerPool& WorkerPool::Shared() {
  static WorkerPool pool(std::clamp(std::thread::hardware_concurrency(), 1u, 4u), true);
  gSharedMade = true;
  return pool;
}

void WorkerPool::FinishShared() {
  if (gSharedMade) Shared().Finish();
}

WorkerPool::WorkerPool(unsigned threadCount, bool endsWithProcess) : endsWithProcess_(endsWithProcess) {
  for (unsigned i = 0; i < std::max(threadCount, 1u); ++i) threads_.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() { Finish(); }

void WorkerPool::Finish() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    std::erase_if(jobs_, [](const Queued& queued) { return queued.kind == Job::MayBeAbandoned; });
  }
  // The process is ending: a page still decoding would only hold up the exit.
  if (endsWithProcess_) AbandonPngDecodes();
  wake_.notify_all();
  for (std::thread& thread : threads_)
    if (thread.joinable()) thread.join();
}

void WorkerPool::Post(std::function<void()> job, Job kind) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back({std::move(job), kind});
  }
  wake_.notify_one();
}

bool WorkerPool::Stopping() {
  std::lock_guard<std::mutex> lock(mutex_);
  return stopping_;
}

void WorkerPool::Run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, and nothing left to finish
      job = std::move(jobs_.front().run);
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
