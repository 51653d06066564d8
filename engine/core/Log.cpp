#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace engine {
namespace {

std::mutex& LogMutex() {
  static std::mutex mutex;
  return mutex;
}

LogSink& Sink() {
  static LogSink sink;
  return sink;
}

// A normal start says nothing: information lines reach standard error only with the
// developer log switch (FRILLORA_DEV_LOG=1); warnings and errors always do.
bool InfoShown() {
  static const bool shown = [] {
    const char* flag = std::getenv("FRILLORA_DEV_LOG");
    return flag != nullptr && std::string_view(flag) == "1";
  }();
  return shown;
}

void Write(LogLevel level, std::string_view message) {
  std::lock_guard lock(LogMutex());
  if (auto& sink = Sink()) {
    sink(level, message);
    return;
  }
  if (level == LogLevel::Info && !InfoShown()) return;
  const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(message.size()), message.data());
}

}  // namespace

void Log(std::string_view message) { Write(LogLevel::Info, message); }
void LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void LogError(std::string_view message) { Write(LogLevel::Error, message); }

void SetLogSink(LogSink sink) {
  std::lock_guard lock(LogMutex());
  Sink() = std::move(sink);
}

}  // namespace engine
