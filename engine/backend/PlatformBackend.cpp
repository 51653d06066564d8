/*
 * Fallback pacing and address opening for backends that override neither, timed by the backend's
 * own NowSeconds.
 */
#include "engine/backend/PlatformBackend.h"

#include <chrono>
#include <thread>

#include "engine/platform/OperatingSystem.h"

namespace engine {

void PlatformBackend::SleepUntil(double seconds) {
  const double remaining = seconds - NowSeconds();
  // A deadline already past returns at once: 5.0 at clock 5.2 leaves -0.2.
  if (remaining > 0) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
}

bool PlatformBackend::OpenURL(const std::string& url) { return os::OpenAddress(url); }

}  // namespace engine
