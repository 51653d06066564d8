#pragma once
// MainThreadQueue: actions handed from the ads SDK's thread to the main thread. Putting
// an action on and taking one off happen under one lock; a taken action runs outside it,
// so an action may queue another.

#include <deque>
#include <functional>
#include <mutex>

namespace game {

class MainThreadQueue {
 public:
  // Enqueue: any thread. An empty action is dropped.
  void Enqueue(std::function<void()> action);
  // RunAll: main thread. Runs the oldest action until none is left, including those
  // queued meanwhile. An exception from an action propagates after it is removed.
  void RunAll();
  int Count() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> actions_;
};

}  // namespace game
