#pragma once
// ToolProcess: runs one of the build's programs the way a player would, and keeps what it
// printed, so that tests check the real command line rather than a copy of its logic.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/AtomicFile.h"

namespace testing_support {

struct ToolResult {
  int exitCode = -1;  // -1 when the program did not exit normally (a crash)
  std::string out;
  std::string err;
};

// BinDir: where the build puts its programs; FRILLORA_BIN_DIR in the environment wins, so the
// same tests can check an installed copy.
inline std::filesystem::path BinDir() {
  const char* fromEnvironment = std::getenv("FRILLORA_BIN_DIR");
  return fromEnvironment && *fromEnvironment ? std::filesystem::path(fromEnvironment)
                                             : std::filesystem::path(FRILLORA_BIN_DIR);
}

// RunProgram: runs exe with args; its standard output and error go to files in scratch (an
// existing folder) and are read back once it has ended.
inline ToolResult RunProgram(const std::filesystem::path& exe, const std::vector<std::string>& args,
                             const std::filesystem::path& scratch) {
  const std::filesystem::path outPath = scratch / "tool-stdout";
  const std::filesystem::path errPath = scratch / "tool-stderr";
  std::vector<std::string> argvStrings{exe.string()};
  argvStrings.insert(argvStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& arg : argvStrings) argv.push_back(arg.data());
  argv.push_back(nullptr);

  ToolResult result;
  const pid_t pid = ::fork();
  if (pid < 0) return result;
  if (pid == 0) {
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int in = ::open("/dev/null", O_RDONLY);
    if (out < 0 || err < 0 || in < 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return result;
  }
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.out = engine::ReadWholeFile(outPath).value_or("");
  result.err = engine::ReadWholeFile(errPath).value_or("");
  return result;
}

// RunTool: RunProgram for one of the build's own programs.
inline ToolResult RunTool(const std::string& program, const std::vector<std::string>& args,
                          const std::filesystem::path& scratch) {
  return RunProgram(BinDir() / program, args, scratch);
}

}  // namespace testing_support
