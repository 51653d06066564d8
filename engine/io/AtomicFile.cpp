#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

namespace engine {
namespace {

[[noreturn]] void ThrowErrno(int error, const std::string& what, const std::filesystem::path& path) {
  throw std::system_error(error, std::generic_category(), what + " " + path.string());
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
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno, "cannot write", path);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void EnsureFolder(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw std::system_error(ec, "cannot create folder " + folder.string());
}

int OpenTemp(const std::filesystem::path& target, std::filesystem::path& tempPath) {
  // Unique per process and call, in the same folder so that rename stays on one file system.
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = target;
    tempPath += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) return fd;
    if (errno != EEXIST) ThrowErrno(errno, "cannot create", tempPath);
  }
  ThrowErrno(EEXIST, "cannot create a temporary file beside", target);
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  EnsureFolder(folder);
  std::filesystem::path tempPath;
  int fd = OpenTemp(path, tempPath);
  TempFile temp(tempPath, fd);
  WriteAll(temp.fd(), bytes, tempPath);
  if (::fsync(temp.fd()) != 0) ThrowErrno(errno, "cannot flush", tempPath);
  temp.Close();
  if (::rename(tempPath.c_str(), path.c_str()) != 0) ThrowErrno(errno, "cannot replace", path);
  temp.Commit();
  // The rename is only durable once the folder's entry is on disk too.
  int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) ThrowErrno(errno, "cannot open folder", folder);
  int syncResult = ::fsync(dirFd);
  int syncError = errno;
  ::close(dirFd);
  if (syncResult != 0 && syncError != EINVAL) ThrowErrno(syncError, "cannot flush folder", folder);
}

void WriteFileUnsafe(const std::filesystem::path& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) ThrowErrno(errno, "cannot create", path);
  TempFile file(path, fd);
  file.Commit();  // nothing to clean up: this write replaces in place by design
  WriteAll(fd, bytes, path);
  file.Close();
}

std::optional<std::string> ReadWholeFileBounded(const std::filesystem::path& path, std::size_t maxBytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<std::size_t>(info.st_size) > maxBytes) {
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    // The file may grow while we read it; the bound still holds.
    if (bytes.size() > maxBytes) {
      ::close(fd);
      return std::nullopt;
    }
  }
  ::close(fd);
  return bytes;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  return ReadWholeFileBounded(path, static_cast<std::size_t>(1) << 40);
}

}  // namespace engine
