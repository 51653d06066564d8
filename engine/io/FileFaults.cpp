/*
 * Keeps one process-wide injector that Set replaces and Check consults, with an atomic flag that
 * lets Check skip the mutex when none is installed.
 */
#include "engine/io/FileFaults.h"

#include <atomic>
#include <mutex>

namespace engine {
namespace {

struct State {
  std::atomic<bool> installed{false};
  std::mutex lock;
  FileFaults::Injector injector;
};

State& TheState() {
  static State state;
  return state;
}

}  // namespace

void FileFaults::Set(Injector injector) {
  State& state = TheState();
  std::lock_guard guard(state.lock);
  state.injector = std::move(injector);
  state.installed = static_cast<bool>(state.injector);
}

int FileFaults::Check(FileOperation operation, const std::filesystem::path& path) {
  State& state = TheState();
  if (!state.installed) return 0;
  // Running a copy outside the lock lets the injector itself call Set or Check without deadlock.
  Injector injector;
  {
    std::lock_guard guard(state.lock);
    injector = state.injector;
  }
  return injector ? injector(operation, path) : 0;
}

}  // namespace engine
