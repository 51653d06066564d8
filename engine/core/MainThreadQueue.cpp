/*
 * A locked first-in, first-out queue of actions: threads add to it and wake the main loop, and
 * RunAll empties it on the calling thread.
 */
#include "engine/core/MainThreadQueue.h"

#include <utility>

#include "engine/core/Redraw.h"

namespace engine {

void MainThreadQueue::Enqueue(std::function<void()> action) {
  if (!action) return;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    actions_.push_back(std::move(action));
  }
  Redraw::WakeFromAnyThread();  // the main loop may be resting
}

int MainThreadQueue::RunAll() {
  int ran = 0;
  for (;;) {
    std::function<void()> action;
    {
      std::lock_guard<std::mutex> guard(mutex_);
      if (actions_.empty()) return ran;
      // Taken off before it runs, so an action that throws is not repeated by the next RunAll.
      action = std::move(actions_.front());
      actions_.pop_front();
    }
    ++ran;
    // Runs without the lock, so an action may itself call Enqueue; what it adds runs in this same
    // call.
    action();
  }
}

int MainThreadQueue::Count() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return static_cast<int>(actions_.size());
}

void MainThreadQueue::Clear() {
  // Declared before the guard and so destroyed after it: the dropped actions' destructors run with
  // the mutex released.
  std::deque<std::function<void()>> dropped;
  std::lock_guard<std::mutex> guard(mutex_);
  dropped.swap(actions_);
}

}  // namespace engine
