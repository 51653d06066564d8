#include "engine/ads/AdsThread.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Redraw.h"

namespace engine::ads {

AdsThread::AdsThread() : thread_([this] { Run(); }) {}

AdsThread::~AdsThread() {
  Stop();
  if (thread_.joinable()) thread_.detach();  // only when stopped from a task of its own
}

void AdsThread::PostAfter(Clock::duration delay, std::function<void()> task) {
  if (!task) return;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (stopping_) return;
    tasks_.emplace(std::make_pair(Clock::now() + delay, sequence_++), std::move(task));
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
    lock.lock();
  }
}

}  // namespace engine::ads
