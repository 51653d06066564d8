#pragma once
// MainThread: the runtime's one hand-over from other threads to the main thread. Code on
// the main thread takes the queue (MainThread::Queue()) and gives it to the worker or the
// SDK callback; whatever they enqueue runs at the end of a frame of this runtime
// (step 7), never on their own thread.
//
//   auto queue = engine::MainThread::Queue();          // main thread
//   worker.Post([queue] { ...; queue->Enqueue([] { /* back on the main thread */ }); });

#include <memory>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/RuntimeSystem.h"

namespace engine {

class MainThread : public RuntimeSystem {
 public:
  // Queue: the current runtime's hand-over (its system is made on first use). Main thread.
  static std::shared_ptr<MainThreadQueue> Queue();

  const std::shared_ptr<MainThreadQueue>& SharedQueue() const { return queue_; }
  // RunPending: runs what was handed over so far; the frame does it at its end.
  int RunPending() { return queue_->RunAll(); }
  int PendingCount() const { return queue_->Count(); }

  void EndFrame() override;

 private:
  std::shared_ptr<MainThreadQueue> queue_ = std::make_shared<MainThreadQueue>();
};

}  // namespace engine
