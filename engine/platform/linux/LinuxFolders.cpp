// Where things are on a Linux desktop: the assets beside the executable, the player's data
// under the XDG base directories, the pictures where xdg-user-dir says; and renaming that
// never replaces.

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/platform/OperatingSystem.h"
#include "engine/platform/linux/LinuxPictures.h"
#include "engine/platform/linux/Process.h"

namespace engine {
namespace {

std::string EnvOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec);
  return self.parent_path();
}

std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  return home != nullptr && home[0] == '/' ? std::filesystem::path(home) : std::filesystem::path("/tmp");
}

}  // namespace

// A build keeps its assets beside bin/; an installed copy keeps them under the prefix's
// share/ folder, at the same place relative to the executable under any prefix.
std::filesystem::path os::DefaultAssetsRoot() {
  const std::filesystem::path bin = ExecutableFolder();
  const std::filesystem::path beside = (bin / ".." / "assets").lexically_normal();
  for (const std::filesystem::path& candidate : {beside, (bin / FRILLORA_INSTALLED_ASSETS).lexically_normal()}) {
    std::error_code ec;
    if (std::filesystem::is_directory(candidate / "StreamingAssets", ec)) return candidate;
  }
  return beside;
}

std::filesystem::path os::DefaultPlayerDataFolder() {
  std::filesystem::path xdg = EnvOrEmpty("XDG_DATA_HOME");
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (!xdg.empty() && xdg.is_absolute()) return xdg / "frillora";
  std::filesystem::path home = EnvOrEmpty("HOME");
  if (home.empty()) home = ".";
  return home / ".local" / "share" / "frillora";
}

std::filesystem::path linux_desktop::LookUpPicturesFolder() {
  if (std::optional<std::string> answer = RunAndCapture({"xdg-user-dir", "PICTURES"})) {
    while (!answer->empty() && (answer->back() == '\n' || answer->back() == '\r')) answer->pop_back();
    // xdg-user-dir answers $HOME itself when no pictures folder is configured; a gallery
    // in the home folder's root would litter it.
    if (!answer->empty() && answer->front() == '/' && std::filesystem::path(*answer) != HomeFolder())
      return *answer;
  }
  return HomeFolder() / "Pictures";
}

std::filesystem::path os::PicturesFolder() {
  // Once per process: the helper is a process of its own, and the folder does not move
  // while the game runs.
  static const std::filesystem::path folder = linux_desktop::LookUpPicturesFolder();
  return folder;
}

int os::RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  return errno;
}

// The disk keeps what fsync flushed: nothing more to do.
void os::FolderStored(const std::filesystem::path&) {}

}  // namespace engine
