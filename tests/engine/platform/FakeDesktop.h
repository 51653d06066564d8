#pragma once
// Stand-ins for the desktop around a test: environment variables set for one scope, and
// helper programs on PATH that record how they were started.

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "engine/io/AtomicFile.h"

namespace engine::testing {

// ScopedEnv: sets (or unsets, for null) a variable for one test and restores it.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// WriteRecorder: a fake desktop helper `name` in `folder` that appends its arguments to
// `log`, one a line, and prints `answer` when there is one.
inline void WriteRecorder(const std::filesystem::path& folder, const std::string& name, const std::filesystem::path& log,
                          const std::string& answer = "") {
  const std::filesystem::path script = folder / name;
  std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << log.string() << "'; done\n"
                        << (answer.empty() ? "" : "printf '%s\\n' '" + answer + "'\n");
  chmod(script.c_str(), 0755);
}

// WaitForFile: the file's text once it exists (helpers run detached), "" after 2 s.
inline std::string WaitForFile(const std::filesystem::path& file) {
  for (int i = 0; i < 400; ++i) {
    if (std::filesystem::exists(file)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      return ReadWholeFile(file).value_or("");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return {};
}

}  // namespace engine::testing
