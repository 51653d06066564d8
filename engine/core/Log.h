#pragma once
// The engine log. Writes to standard error by default (information lines only with the
// developer log switch, FRILLORA_DEV_LOG=1); tests capture every line with a sink.

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Log: write one line to the log. Thread-safe. Never throws.
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

// LogSink: receives every line. Passing an empty function restores standard error.
// The sink is called under the log's lock, so it must not log itself.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void SetLogSink(LogSink sink);

}  // namespace engine
