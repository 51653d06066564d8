#include "engine/core/QuitRequest.h"

#include <atomic>

#include "engine/core/Redraw.h"

namespace engine {
namespace {
// Atomics: a quit may be asked from another thread.
std::atomic<bool> asked{false};
std::atomic<int> exitCode{0};
}  // namespace

void QuitRequest::Ask(int code) {
  if (code != 0 || !asked.load()) exitCode.store(code);
  asked.store(true);
  Redraw::WakeFromAnyThread();  // a loop resting until the next event ends now
}

bool QuitRequest::IsAsked() { return asked.load(); }
int QuitRequest::ExitCode() { return exitCode.load(); }

void QuitRequest::Reset() {
  asked.store(false);
  exitCode.store(0);
}

}  // namespace engine
