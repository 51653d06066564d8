#pragma once
// FileFaults: the file layer's seam for fault injection. Tests install an injector to make
// chosen system calls of the file layer fail (an input/output error on a read, a full disk
// on a write, a folder flush that fails), which real disks do too rarely to test against.
// Without an injector every call goes through untouched.

#include <filesystem>
#include <functional>

namespace engine {

enum class FileOperation { Open, Read, Write, Sync, Rename, SyncFolder, Remove };

class FileFaults {
 public:
  // Injector: the errno value the operation on `path` fails with, or 0 to let it run.
  using Injector = std::function<int(FileOperation operation, const std::filesystem::path& path)>;

  // Set: installs the injector (an empty one removes it). Not for game code.
  static void Set(Injector injector);
  static void Clear() { Set(nullptr); }

  // Check: what the installed injector says for this call; 0 when none is installed.
  static int Check(FileOperation operation, const std::filesystem::path& path);
};

}  // namespace engine
