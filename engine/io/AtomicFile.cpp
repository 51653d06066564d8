#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/io/AtomicFileSteps.h"
#include "engine/platform/OperatingSystem.h"
#include "engine/io/FileFaults.h"
#include "engine/io/FileTransaction.h"

namespace engine {
namespace {

constexpr std::string_view kTempMarker = ".tmp-";

[[noreturn]] void ThrowErrno(int error, const std::string& what, const std::filesystem::path& path) {
  throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

// Each guarded call first asks the test seam; a fault it names counts as the call's error.
bool Injected(FileOperation operation, const std::filesystem::path& path) {
  if (int fault = FileFaults::Check(operation, path); fault != 0) {
    errno = fault;
    return true;
  }
  return false;
}

// Closes the descriptor and removes the temporary file unless the write got through.
class TempFile {
 public:
  TempFile(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(path_.c_str());
  }
  int fd() const { return fd_; }
  const std::filesystem::path& path() const { return path_; }
  void Close() {
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) ThrowErrno(errno, "cannot close", path_);
  }
  void Commit() { committed_ = true; }

 private:
  std::filesystem::path path_;
  int fd_;
  bool committed_ = false;
};

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
  while (!bytes.empty()) {
    if (Injected(FileOperation::Write, path)) ThrowErrno(errno, "cannot write", path);
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno, "cannot write", path);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

mode_t FileMode(FileAccess access) { return access == FileAccess::Private ? 0600 : 0644; }
mode_t FolderMode(FileAccess access) { return access == FileAccess::Private ? 0700 : 0755; }

// Missing folders are made one by one with the mode asked; those that exist keep theirs.
void EnsureFolder(const std::filesystem::path& folder, FileAccess access) {
  if (folder.empty()) return;
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return;
  std::filesystem::path made;
  for (const std::filesystem::path& part : folder) {
    made /= part;
    // Some file systems answer EINVAL, not EEXIST, for a root that exists (MEMFS for "/").
    if (std::filesystem::is_directory(made, ec)) continue;
    if (::mkdir(made.c_str(), FolderMode(access)) != 0 && errno != EEXIST)
      ThrowErrno(errno, "cannot create folder", made);
  }
  if (!std::filesystem::is_directory(folder, ec)) ThrowErrno(ENOTDIR, "cannot create folder", folder);
}

int OpenTemp(const std::filesystem::path& target, std::filesystem::path& tempPath, FileAccess access) {
  // Unique per process and call, in the same folder so that rename stays on one file system.
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = target;
    tempPath += std::string(kTempMarker) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    if (Injected(FileOperation::Open, tempPath)) ThrowErrno(errno, "cannot create", tempPath);
    int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, FileMode(access));
    if (fd >= 0) return fd;
    if (errno != EEXIST) ThrowErrno(errno, "cannot create", tempPath);
  }
  ThrowErrno(EEXIST, "cannot create a temporary file beside", target);
}

// SyncFolder: 0 once the folder's entries are on disk, else the errno of the last try.
int SyncFolder(const std::filesystem::path& folder) {
  if (Injected(FileOperation::SyncFolder, folder)) return errno;
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return errno;
  int result = ::fsync(dirFd);
  int error = errno;
  ::close(dirFd);
  // Some file systems cannot flush a folder at all; nothing more can be done there.
  if (result != 0 && error != EINVAL) return error;
  os::FolderStored(folder);
  return 0;
}

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool ProcessIsRunning(long pid) {
  if (pid <= 0 || pid > 0x3fffffff) return false;
  if (pid == static_cast<long>(::getpid())) return false;  // none of ours is in flight at start
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// One attempt at reading the file; Unreadable with errno on a failed open or read.
// With `headOnly`, the first maxBytes are enough: a longer file is not TooLarge.
FileRead ReadOnce(const std::filesystem::path& path, std::size_t maxBytes, bool headOnly, FileLinks links) {
  FileRead result;
  const bool refuseLinks = links == FileLinks::Refuse;
  struct stat info {};
  if ((refuseLinks ? ::lstat(path.c_str(), &info) : ::stat(path.c_str(), &info)) != 0) {
    result.error = errno;
    result.status = errno == ENOENT || errno == ENOTDIR ? FileRead::Status::Missing : FileRead::Status::Unreadable;
    return result;
  }
  if (S_ISLNK(info.st_mode)) {
    result.status = FileRead::Status::Link;
    return result;
  }
  // A FIFO or a device must never be opened for a blocking read: it may wait for ever.
  if (!S_ISREG(info.st_mode)) {
    result.status = FileRead::Status::NotRegular;
    return result;
  }
  if (Injected(FileOperation::Open, path)) {
    result.error = errno;
    result.status = FileRead::Status::Unreadable;
    return result;
  }
  // Non-blocking, and checked again at once: the path may have been swapped meanwhile.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (refuseLinks ? O_NOFOLLOW : 0));
  if (fd < 0) {
    result.error = errno;
    result.status = errno == ENOENT ? FileRead::Status::Missing
                    : refuseLinks && errno == ELOOP ? FileRead::Status::Link
                                                    : FileRead::Status::Unreadable;
    return result;
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  if (::fstat(fd, &info) != 0) {
    result.error = errno;
    result.status = FileRead::Status::Unreadable;
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.status = FileRead::Status::NotRegular;
    return result;
  }
  if (!headOnly && static_cast<std::size_t>(info.st_size) > maxBytes) {
    result.status = FileRead::Status::TooLarge;
    return result;
  }
  std::string bytes;
  bytes.reserve(std::min(static_cast<std::size_t>(info.st_size), maxBytes));
  char buffer[65536];
  for (;;) {
    const std::size_t want = headOnly ? std::min(sizeof buffer, maxBytes - bytes.size()) : sizeof buffer;
    if (want == 0) break;
    ssize_t got = Injected(FileOperation::Read, path) ? -1 : ::read(fd, buffer, want);
    if (got < 0) {
      if (errno == EINTR) continue;
      result.error = errno;
      result.status = FileRead::Status::Unreadable;
      return result;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    // The file may grow while we read it; the bound still holds.
    if (bytes.size() > maxBytes) {
      result.status = FileRead::Status::TooLarge;
      return result;
    }
  }
  result.status = FileRead::Status::Read;
  result.bytes = std::move(bytes);
  return result;
}

}  // namespace

void ReplaceFileContent(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  EnsureFolder(folder, access);
  std::filesystem::path tempPath;
  int fd = OpenTemp(path, tempPath, access);
  TempFile temp(tempPath, fd);
  WriteAll(temp.fd(), bytes, tempPath);
  if (Injected(FileOperation::Sync, tempPath) || ::fsync(temp.fd()) != 0) ThrowErrno(errno, "cannot flush", tempPath);
  temp.Close();
  if (Injected(FileOperation::Rename, path) || ::rename(tempPath.c_str(), path.c_str()) != 0)
    ThrowErrno(errno, "cannot replace", path);
  temp.Commit();
}

int SyncFolderWithRetries(const std::filesystem::path& folder) {
  int error = 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    error = SyncFolder(folder);
    if (error == 0) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(10 << attempt));
  }
  return error;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
  if (access == FileAccess::Private && FileTransaction::StageIfOpen(path, bytes)) return;
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  // An operation whose journal is not applied yet comes first: no later write may land
  // before the files it promised.
  CompletePendingJournal(folder);
  ReplaceFileContent(path, bytes, access);
  // The new content is in place now: the save is made. Only its durability against a
  // power cut waits for the folder's entry to reach the disk, so a failed flush is tried
  // again and then reported in the log, never as a lost save.
  if (int error = SyncFolderWithRetries(folder); error != 0) {
    LogWarning("saved " + path.string() + ", but the folder could not be flushed to disk (" +
               std::string(std::strerror(error)) + "); the save may not survive a power cut");
  }
}

void WriteFileUnsafe(const std::filesystem::path& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) ThrowErrno(errno, "cannot create", path);
  TempFile file(path, fd);
  file.Commit();  // nothing to clean up: this write replaces in place by design
  WriteAll(fd, bytes, path);
  file.Close();
}

bool IsTemporaryFileName(std::string_view name) {
  const std::size_t marker = name.rfind(kTempMarker);
  if (marker == std::string_view::npos || marker == 0) return false;
  std::string_view rest = name.substr(marker + kTempMarker.size());
  const std::size_t dash = rest.find('-');
  if (dash == std::string_view::npos) return false;
  return AllDigits(rest.substr(0, dash)) && AllDigits(rest.substr(dash + 1));
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
  int removed = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!IsTemporaryFileName(name)) continue;
    std::error_code typeError;
    if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;  // never ours
    std::string_view rest = std::string_view(name).substr(name.rfind(kTempMarker) + kTempMarker.size());
    const std::string_view digits = rest.substr(0, rest.find('-'));
    const long pid = digits.size() > 9 ? 0 : std::stol(std::string(digits));
    if (ProcessIsRunning(pid)) continue;  // another running copy of the game may be saving
    std::error_code removeError;
    if (std::filesystem::remove(it->path(), removeError)) {
      ++removed;
      LogWarning("removed " + it->path().string() + ", left by an interrupted save");
    }
  }
  return removed;
}

std::string FileRead::Reason() const {
  switch (status) {
    case Status::Read:
      return "read";
    case Status::Missing:
      return "the file does not exist";
    case Status::NotRegular:
      return "it is not a regular file (a folder, pipe or device)";
    case Status::Link:
      return "it is a symbolic link, which is never followed";
    case Status::TooLarge:
      return "it is far larger than such a file can be";
    case Status::Unreadable:
      break;
  }
  return std::strerror(error != 0 ? error : EIO);
}

namespace {

FileRead ReadWithRetries(const std::filesystem::path& path, std::size_t maxBytes, int attempts, bool headOnly,
                         FileLinks links = FileLinks::Follow) {
  FileRead result;
  for (int attempt = 0; attempt < std::max(attempts, 1); ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20 << attempt));
    result = ReadOnce(path, maxBytes, headOnly, links);
    if (result.status != FileRead::Status::Unreadable) return result;
    // No permission will not change by waiting; an input/output error may.
    if (result.error == EACCES || result.error == EPERM) return result;
  }
  return result;
}

}  // namespace

FileRead ReadFileChecked(const std::filesystem::path& path, std::size_t maxBytes, int attempts, FileLinks links) {
  return ReadWithRetries(path, maxBytes, attempts, false, links);
}

FileRead ReadFileHead(const std::filesystem::path& path, std::size_t bytes) {
  return ReadWithRetries(path, bytes, 3, true);
}

std::optional<std::string> ReadWholeFileBounded(const std::filesystem::path& path, std::size_t maxBytes) {
  FileRead read = ReadFileChecked(path, maxBytes);
  if (!read.Ok()) return std::nullopt;
  return std::move(read.bytes);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  return ReadWholeFileBounded(path, static_cast<std::size_t>(1) << 40);
}

}  // namespace engine
