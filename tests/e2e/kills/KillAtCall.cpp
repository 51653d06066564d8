// A preload library for the kill tests: counts the calls that change files in one folder
// (creating, writing, flushing, renaming and removing) and kills the process with SIGKILL
// just before the chosen one, as a power cut or `kill -9` would at that moment.
//
//   FRILLORA_KILL_DIR   the folder whose files count (the game's data folder)
//   FRILLORA_KILL_AT    the call to die at (1 is the first); none: only count
//   FRILLORA_KILL_LOG   a file that gets one line per counted call ("N call path")

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

struct Settings {
  char folder[4096] = {0};
  std::size_t folderLength = 0;
  long killAt = 0;
  char log[4096] = {0};
  bool active = false;
};

Settings& TheSettings() {
  static Settings settings = [] {
    Settings s;
    if (const char* dir = std::getenv("FRILLORA_KILL_DIR"); dir && *dir) {
      if (::realpath(dir, s.folder) != nullptr) {
        s.folderLength = std::strlen(s.folder);
        s.active = true;
      }
    }
    if (const char* at = std::getenv("FRILLORA_KILL_AT")) s.killAt = std::atol(at);
    if (const char* log = std::getenv("FRILLORA_KILL_LOG")) std::snprintf(s.log, sizeof s.log, "%s", log);
    return s;
  }();
  return settings;
}

std::atomic<long> calls{0};
std::mutex logLock;

template <class Fn>
Fn Real(const char* name) {
  return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

// InFolder: whether the absolute or relative path names something in the watched folder.
bool InFolder(const char* path) {
  Settings& s = TheSettings();
  if (!s.active || path == nullptr) return false;
  char resolved[4096];
  const char* absolute = path;
  if (path[0] != '/') {
    char cwd[4096];
    if (::getcwd(cwd, sizeof cwd) == nullptr) return false;
    std::snprintf(resolved, sizeof resolved, "%s/%s", cwd, path);
    absolute = resolved;
  }
  return std::strncmp(absolute, s.folder, s.folderLength) == 0 &&
         (absolute[s.folderLength] == '/' || absolute[s.folderLength] == '\0');
}

bool FdInFolder(int fd) {
  if (!TheSettings().active) return false;
  char link[64];
  char target[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t length = ::readlink(link, target, sizeof target - 1);
  if (length <= 0) return false;
  target[length] = '\0';
  return InFolder(target);
}

// Count: one call that changes the folder; dies first when it is the chosen one.
void Count(const char* call, const char* path) {
  Settings& s = TheSettings();
  const long n = ++calls;
  if (s.log[0]) {
    std::lock_guard guard(logLock);
    static auto realOpen = Real<int (*)(const char*, int, ...)>("open");
    static auto realWrite = Real<ssize_t (*)(int, const void*, size_t)>("write");
    int fd = realOpen(s.log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd >= 0) {
      char line[4200];
      const int length = std::snprintf(line, sizeof line, "%ld %s %s\n", n, call, path ? path : "");
      if (length > 0) realWrite(fd, line, static_cast<size_t>(length));
      ::close(fd);
    }
  }
  if (s.killAt > 0 && n == s.killAt) ::kill(::getpid(), SIGKILL);
}

void CountFd(const char* call, int fd) {
  if (!FdInFolder(fd)) return;
  char link[64];
  char target[4096] = {0};
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t length = ::readlink(link, target, sizeof target - 1);
  if (length > 0) target[length] = '\0';
  Count(call, target);
}

// CountedOpen: an open that creates a file in the folder counts; `name` is the real call.
int CountedOpen(const char* name, const char* path, int flags, mode_t mode) {
  if ((flags & O_CREAT) && InFolder(path)) Count("create", path);
  using Open = int (*)(const char*, int, ...);
  static auto realOpen = Real<Open>("open");
  static auto realOpen64 = Real<Open>("open64");
  return (std::strcmp(name, "open64") == 0 ? realOpen64 : realOpen)(path, flags, mode);
}

}  // namespace

extern "C" {

// The mode argument is there only when the flags create a file.
#define FRILLORA_OPEN_MODE(flags, mode)              \
  mode_t mode = 0;                                   \
  if ((flags) & (O_CREAT | O_TMPFILE)) {             \
    va_list args;                                    \
    va_start(args, flags);                           \
    mode = static_cast<mode_t>(va_arg(args, int));   \
    va_end(args);                                    \
  }

int open(const char* path, int flags, ...) {
  FRILLORA_OPEN_MODE(flags, mode)
  return CountedOpen("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  FRILLORA_OPEN_MODE(flags, mode)
  return CountedOpen("open64", path, flags, mode);
}

ssize_t write(int fd, const void* buffer, size_t size) {
  if (fd > 2) CountFd("write", fd);
  static auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
  return real(fd, buffer, size);
}

int fsync(int fd) {
  CountFd("fsync", fd);
  static auto real = Real<int (*)(int)>("fsync");
  return real(fd);
}

int fdatasync(int fd) {
  CountFd("fdatasync", fd);
  static auto real = Real<int (*)(int)>("fdatasync");
  return real(fd);
}

int rename(const char* from, const char* to) {
  if (InFolder(to)) Count("rename", to);
  static auto real = Real<int (*)(const char*, const char*)>("rename");
  return real(from, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
  if (InFolder(to)) Count("rename", to);
  static auto real = Real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
  return real(fromDir, from, toDir, to, flags);
}

int unlink(const char* path) {
  if (InFolder(path)) Count("unlink", path);
  static auto real = Real<int (*)(const char*)>("unlink");
  return real(path);
}

int remove(const char* path) {
  if (InFolder(path)) Count("remove", path);
  static auto real = Real<int (*)(const char*)>("remove");
  return real(path);
}

}  // extern "C"
