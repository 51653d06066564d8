#pragma once
// EventRecorder: collects ad events raised on other threads, with the thread each came
// on, and lets a test wait for them (with a generous limit, so a lost event fails the
// test instead of hanging it).

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::ads::testing {

class EventRecorder {
 public:
  void Add(std::string event) {
    {
      std::lock_guard<std::mutex> guard(mutex_);
      events_.push_back(std::move(event));
      threads_.push_back(std::this_thread::get_id());
    }
    changed_.notify_all();
  }

  // WaitFor: true once at least `count` events have arrived.
  bool WaitFor(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return events_.size() >= count; });
  }

  std::vector<std::string> Events() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return events_;
  }
  std::vector<std::thread::id> Threads() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return threads_;
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> events_;
  std::vector<std::thread::id> threads_;
};

}  // namespace engine::ads::testing
