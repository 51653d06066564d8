#include "engine/core/MainThread.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Redraw.h"
#include "engine/core/Runtime.h"

namespace engine {

std::shared_ptr<MainThreadQueue> MainThread::Queue() { return Runtime::Current().GetSystem<MainThread>().SharedQueue(); }

void MainThread::EndFrame() {
  // A failing action must not take the ones behind it, nor the frame, down with it.
  for (;;) {
    try {
      // What they do shows on the next frame (this one is drawn).
      if (queue_->RunAll() > 0) Redraw::Request();
      return;
    } catch (const std::exception& error) {
      LogError(std::string("exception in an action handed to the main thread: ") + error.what());
    } catch (...) {
      LogError("exception in an action handed to the main thread: unknown exception");
    }
  }
}

}  // namespace engine
