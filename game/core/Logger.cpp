/*
 * Gates development log lines behind one process-wide atomic flag that the environment sets on
 * first use and SetEnabled can change later.
 */
#include "game/core/Logger.h"

#include <atomic>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

namespace game {
namespace {

std::atomic<bool>& Enabled() {
  // The lambda runs once; only the exact value "1" turns logging on.
  static std::atomic<bool> enabled = [] {
    const char* flag = std::getenv("FRILLORA_DEV_LOG");
    return flag != nullptr && std::string_view(flag) == "1";
  }();
  return enabled;
}

}  // namespace

void Logger::Log(std::string_view logMsg) {
  if (Enabled().load()) engine::Log(logMsg);
}

bool Logger::IsEnabled() { return Enabled().load(); }
void Logger::SetEnabled(bool enabled) { Enabled().store(enabled); }

}  // namespace game
