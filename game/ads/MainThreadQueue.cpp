/*
 * Passes callbacks from one thread to another in first-in, first-out order, holding the mutex just
 * while the list itself is touched.
 */
#include "game/ads/MainThreadQueue.h"

#include <utility>

namespace game {

void MainThreadQueue::Enqueue(std::function<void()> action) {
  if (!action) return;
  std::lock_guard<std::mutex> guard(mutex_);
  actions_.push_back(std::move(action));
}

void MainThreadQueue::RunAll() {
  for (;;) {
    std::function<void()> action;
    {
      std::lock_guard<std::mutex> guard(mutex_);
      if (actions_.empty()) return;
      action = std::move(actions_.front());
      actions_.pop_front();
    }
    action();
  }
}

int MainThreadQueue::Count() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return static_cast<int>(actions_.size());
}

void MainThreadQueue::Clear() {
  // Declared before the guard, so the dropped actions are destroyed after the unlock; a captured
  // object's destructor may then use the queue.
  std::deque<std::function<void()>> dropped;
  std::lock_guard<std::mutex> guard(mutex_);
  dropped.swap(actions_);
}

}  // namespace game
