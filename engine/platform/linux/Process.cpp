/*
 * Runs a program by fork and exec, building the argument pointers first. Both entry points use a
 * close-on-exec pipe from the child: StartDetached learns from it whether exec failed,
 * RunAndCapture collects the program's output. The parent closes its own write end before reading,
 * since otherwise it would wait for an end of file that cannot come, and it also reaps its direct
 * child.
 */
#include "engine/platform/linux/Process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace {

// Everything the child needs is built before fork: after it only async-signal-safe calls.
std::vector<char*> ArgvPointers(const std::vector<std::string>& argv) {
  // The pointers borrow the strings of argv, which must outlive them; the closing null is where
  // execvp stops.
  std::vector<char*> pointers;
  pointers.reserve(argv.size() + 1);
  for (const std::string& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

void WaitFor(pid_t pid, int* status) {
  while (waitpid(pid, status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

bool StartDetached(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return false;
  std::vector<char*> pointers = ArgvPointers(argv);
  // A close-on-exec pipe tells whether exec worked: it closes empty on success, and
  // carries errno when exec failed.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t child = fork();
  if (child < 0) {
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (child == 0) {
    close(report[0]);
    setsid();
    const pid_t helper = fork();
    if (helper < 0) {
      int error = errno;
      (void)!write(report[1], &error, sizeof(error));
      _exit(1);
    }
    if (helper > 0) _exit(0);  // the helper is adopted by init and never becomes our zombie
    const int devNull = open("/dev/null", O_RDWR);
    if (devNull >= 0) {
      dup2(devNull, STDIN_FILENO);
      dup2(devNull, STDOUT_FILENO);
    }
    execvp(pointers[0], pointers.data());
    int error = errno;
    (void)!write(report[1], &error, sizeof(error));
    _exit(127);
  }
  close(report[1]);
  int status = 0;
  // A short wait, as the middle child exits right after its own fork; the helper itself is not
  // waited for.
  WaitFor(child, &status);
  int error = 0;
  ssize_t got;
  do {
    // Blocks until exec or exit closes the helper's write end: 0 bytes means success, sizeof(int)
    // bytes an errno.
    got = read(report[0], &error, sizeof(error));
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  return got == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::optional<std::string> RunAndCapture(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return std::nullopt;
  std::vector<char*> pointers = ArgvPointers(argv);
  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) {
    close(output[0]);
    close(output[1]);
    return std::nullopt;
  }
  if (child == 0) {
    dup2(output[1], STDOUT_FILENO);  // dup2 clears close-on-exec on the copy
    const int devNull = open("/dev/null", O_RDONLY);
    if (devNull >= 0) dup2(devNull, STDIN_FILENO);
    execvp(pointers[0], pointers.data());
    _exit(127);
  }
  close(output[1]);
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(output[0], buffer, sizeof(buffer));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    // Output past the limit is still read but dropped, for a program facing a full pipe would
    // block and not exit.
    if (text.size() < 65536) text.append(buffer, static_cast<std::size_t>(got));
  }
  close(output[0]);
  int status = 0;
  WaitFor(child, &status);
  // A failed exec also lands here, through the child's 127.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

}  // namespace engine
