/*
 * Decides by build whether a quit may skip teardown, and carries out that short quit.
 */
#include "engine/platform/ProcessEnd.h"

#include <cstdio>

#include "engine/platform/OperatingSystem.h"
#include "engine/render/WorkerPool.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define FRILLORA_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define FRILLORA_LEAK_CHECKED 1
#endif

namespace engine {

bool TeardownIsSkippable() {
#if defined(FRILLORA_LEAK_CHECKED)
  return false;
#else
  return true;
#endif
}

void EndProcessWithoutTeardown(int status) {
  WorkerPool::FinishShared();
  // Null means every open output stream; this comes before EndNow because _Exit need not flush
  // them.
  std::fflush(nullptr);
  os::EndNow(status);
}

}  // namespace engine
