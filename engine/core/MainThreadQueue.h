#pragma once
// MainThreadQueue: actions handed from worker threads (an ads SDK's thread, a picture
// being written) to the main thread. Putting an action on and taking one off happen under
// one lock; a taken action runs outside it, so an action may queue another.
//
// A runtime owns one (MainThread, its system) and runs it at the end of every frame. A
// worker holds the queue by shared_ptr, so a result that arrives after its runtime ended
// is simply never run.

#include <deque>
#include <functional>
#include <mutex>

namespace engine {

class MainThreadQueue {
 public:
  // Enqueue: any thread. An empty action is dropped.
  void Enqueue(std::function<void()> action);
  // RunAll: main thread. Runs the oldest action until none is left, including those
  // queued meanwhile, and returns how many ran. An exception from an action propagates
  // after it is removed.
  int RunAll();
  int Count() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> actions_;
};

}  // namespace engine
