#include "engine/ads/AdsThread.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Redraw.h"

namespace engine::ads {

AdsThread::AdsThread(Mode mode) : mode_(mode) {
  if (mode_ == Mode::MainLoop)
    turn_ = BetweenFrames::Add([this] { return RunDueTask(); });
  else
    thread_ = std::thread([this] { Run(); });
}

AdsThread::~AdsThread() {
  Stop();
  if (turn_ != 0) BetweenFrames::Remove(turn_);
  if (thread_.joinable()) thread_.detach();  // only when stopped from a task of its own
}

void AdsThread::PostAfter(Clock::duration delay, std::function<void()> task) {
  if (!task) return;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (stopping_) return;
    tasks_.emplace(std::make_pair(Clock::now() + delay, sequence_++), std::move(task));
  }
  if (mode_ == Mode::MainLoop) {
    // The loop may rest until then: a frame (and so a turn) is asked for at the due time.
    if (delay <= Clock::duration::zero())
      BetweenFrames::NoteWork();
    else
      Redraw::RequestIn(std::chrono::duration<double>(delay).count());
    return;
  }
  wake_.notify_one();
}

void AdsThread::Stop() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    stopping_ = true;
    tasks_.clear();
  }
  wake_.notify_one();
  if (IsCurrentThread()) return;
  if (thread_.joinable()) thread_.join();
}

int AdsThread::Pending() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return static_cast<int>(tasks_.size());
}

bool AdsThread::RunDueTask() {
  std::function<void()> task;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (stopping_ || tasks_.empty() || tasks_.begin()->first.first > Clock::now()) return false;
    task = std::move(tasks_.begin()->second);
    tasks_.erase(tasks_.begin());
  }
  runningTask_ = true;
  RunTask(task);
  runningTask_ = false;
  std::lock_guard<std::mutex> guard(mutex_);
  return !stopping_ && !tasks_.empty() && tasks_.begin()->first.first <= Clock::now();
}

void AdsThread::RunTask(std::function<void()>& task) {
  try {
    task();
  } catch (const std::exception& e) {
    LogError(std::string("An ads SDK task failed: ") + e.what());
  } catch (...) {
    LogError("An ads SDK task failed.");
  }
  task = nullptr;  // whatever the task held goes now, outside the lock
  // An SDK event may change what is shown, or queue work for the main thread.
  Redraw::WakeFromAnyThread();
}

void AdsThread::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stopping_) {
    if (tasks_.empty()) {
      wake_.wait(lock);
      continue;
    }
    auto first = tasks_.begin();
    const Clock::time_point due = first->first.first;  // a copy: the wait lets others in
    if (due > Clock::now()) {
      wake_.wait_until(lock, due);
      continue;
    }
    std::function<void()> task = std::move(first->second);
    tasks_.erase(first);
    lock.unlock();
    RunTask(task);
    lock.lock();
  }
}

}  // namespace engine::ads
