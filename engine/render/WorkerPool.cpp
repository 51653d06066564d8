/*
 * Runs queued jobs in one of two ways: worker threads loop in Run, or a BetweenFrames turn calls
 * RunQueuedHere on the main loop. Post fills the one queue both take from, under mutex_, and both
 * run a job through RunJob with the lock released. Finish ends either kind and may run more than
 * once, as it does when FinishShared comes before the destructor.
 */
#include "engine/render/WorkerPool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "engine/render/PngCodec.h"

namespace engine {

namespace {
// Lets FinishShared and DrainShared leave a pool that was never used unmade, instead of creating
// one only to end it.
std::atomic<bool> gSharedMade{false};
}

WorkerPool& WorkerPool::Shared() {
  // hardware_concurrency may answer 0 when it does not know: 0 gives 1 thread, 16 gives 4.
  static WorkerPool pool(std::clamp(std::thread::hardware_concurrency(), 1u, 4u), true, kBuildMode);
  gSharedMade = true;
  return pool;
}

void WorkerPool::FinishShared() {
  if (gSharedMade) Shared().Finish();
}

void WorkerPool::DrainShared() {
  if (gSharedMade) Shared().RunQueuedHere(std::numeric_limits<std::size_t>::max());
}

WorkerPool::WorkerPool(unsigned threadCount, bool endsWithProcess, Mode mode)
    : endsWithProcess_(endsWithProcess), mode_(mode) {
  if (mode_ == Mode::MainLoop) {
    // One job a turn: a frame waits for one decode at most.
    turn_ = BetweenFrames::Add([this] {
      RunQueuedHere(1);
      std::lock_guard<std::mutex> lock(mutex_);
      return !jobs_.empty();
    });
    return;
  }
  for (unsigned i = 0; i < std::max(threadCount, 1u); ++i) threads_.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() { Finish(); }

void WorkerPool::Finish() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock: a worker between testing its condition and falling asleep would
    // otherwise miss the wake-up, and the join would hang.
    stopping_ = true;
    std::erase_if(jobs_, [](const Queued& queued) { return queued.kind == Job::MayBeAbandoned; });
  }
  if (mode_ == Mode::MainLoop) {
    if (turn_ != 0) BetweenFrames::Remove(turn_);
    turn_ = 0;
    RunQueuedHere(std::numeric_limits<std::size_t>::max());  // what must finish, finishes here
    return;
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
  if (mode_ == Mode::MainLoop) {
    BetweenFrames::NoteWork();
    return;
  }
  wake_.notify_one();
}

bool WorkerPool::Stopping() {
  std::lock_guard<std::mutex> lock(mutex_);
  return stopping_;
}

std::size_t WorkerPool::RunQueuedHere(std::size_t maxJobs) {
  if (mode_ != Mode::MainLoop) return 0;
  std::size_t ran = 0;
  while (ran < maxJobs) {
    std::function<void()> job;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (jobs_.empty()) break;
      // Taken out under the lock and run without it, so that a job may itself call Post.
      job = std::move(jobs_.front().run);
      jobs_.pop_front();
    }
    RunJob(job);
    ++ran;
  }
  return ran;
}

void WorkerPool::RunJob(std::function<void()>& job) {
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

void WorkerPool::Run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      // Stopping alone does not end a worker: the jobs Finish left in the queue are run first.
      if (jobs_.empty()) return;  // stopping, and nothing left to finish
      job = std::move(jobs_.front().run);
      jobs_.pop_front();
    }
    RunJob(job);
  }
}

}  // namespace engine
