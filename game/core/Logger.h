#pragma once
// Logger: development-only log lines. Silent in a player's build unless switched on with
// the environment variable FRILLORA_DEV_LOG=1 or SetEnabled(true).

#include <string_view>

namespace game {

class Logger {
 public:
  Logger() = delete;

  // Log: writes logMsg to the engine log when development logging is on; nothing else.
  static void Log(std::string_view logMsg);

  static bool IsEnabled();
  static void SetEnabled(bool enabled);
};

}  // namespace game
