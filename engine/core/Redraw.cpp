/*
 * Passes main-thread frame requests to the current runtime, and wakes from other threads to the
 * platform registered by the loop.
 */
#include "engine/core/Redraw.h"

#include <atomic>
#include <mutex>

#include "engine/backend/PlatformBackend.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {
struct WakeTarget {
  std::mutex mutex;
  PlatformBackend* platform = nullptr;
  std::atomic<bool> woken{false};
};
// Never destroyed: worker threads may still wake it while statics are torn down at exit.
WakeTarget& TheWakeTarget() {
  static WakeTarget* target = new WakeTarget();
  return *target;
}
}  // namespace

void Redraw::Request() {
  // Current() would create a runtime if there were none, hence the check first.
  if (Runtime::HasCurrent()) Runtime::Current().RequestFrame();
}

void Redraw::RequestIn(double seconds) {
  if (Runtime::HasCurrent()) Runtime::Current().RequestFrameIn(seconds);
}

void Redraw::WakeFromAnyThread() {
  WakeTarget& target = TheWakeTarget();
  // Set before the platform is called, so the loop finds the wake through TakeWake even if it was
  // not waiting yet.
  target.woken.store(true, std::memory_order_release);
  // Held during the call, so SetWakeTarget cannot return while a worker is still using the old
  // platform.
  std::lock_guard<std::mutex> lock(target.mutex);
  if (target.platform != nullptr) target.platform->WakeFromAnyThread();
}

bool Redraw::TakeWake() { return TheWakeTarget().woken.exchange(false, std::memory_order_acq_rel); }

void Redraw::SetWakeTarget(PlatformBackend* platform) {
  WakeTarget& target = TheWakeTarget();
  std::lock_guard<std::mutex> lock(target.mutex);
  target.platform = platform;
}

}  // namespace engine
