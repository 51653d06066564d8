/*
 * Keeps one handler for the whole process behind a mutex; reports go to it, or to the log when it
 * is empty.
 */
#include "engine/render/UndecodableArt.h"

#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Handler {
  std::mutex lock;
  UndecodableArtHandler handler;
};

Handler& TheHandler() {
  static Handler handler;
  return handler;
}

}  // namespace

void SetUndecodableArtHandler(UndecodableArtHandler handler) {
  std::lock_guard guard(TheHandler().lock);
  TheHandler().handler = std::move(handler);
}

void ReportUndecodableArt(const std::string& file) {
  UndecodableArtHandler handler;
  {
    // Copied under the lock but called after it, so a handler may set another without deadlock.
    std::lock_guard guard(TheHandler().lock);
    handler = TheHandler().handler;
  }
  if (handler) {
    handler(file);
    return;
  }
  LogError("the art " + file + " cannot be decoded in either density");
}

}  // namespace engine
