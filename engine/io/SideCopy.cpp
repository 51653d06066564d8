/*
 * Moves a damaged file to a fresh name in its own folder and recognises such names later.
 * MoveFileAside builds a time-stamped name and counts upwards while RenameNoReplace reports it
 * taken. SideCopyOriginal takes the same format apart, and ListSideCopies filters with it, so a
 * change to the format must be made in both the builder and the parser.
 */
#include "engine/io/SideCopy.h"

#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/io/FileFaults.h"
#include "engine/platform/OperatingSystem.h"

namespace engine {
namespace {

constexpr std::string_view kMarker = ".damaged";

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
  return stamp;
}

// RenameNoReplace: rename that fails with EEXIST instead of replacing the target.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (int fault = FileFaults::Check(FileOperation::Rename, from); fault != 0) return fault;
  if (const int renamed = os::RenameWithoutReplacing(from, to); renamed != EINVAL && renamed != ENOSYS) return renamed;
  // A system or file system that cannot: look first. The data folder has one writer, the game.
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link counts as taken. A failed look also
  // gives EEXIST, which sends the caller on to another name rather than risking a replacement.
  if (std::filesystem::symlink_status(to, ec).type() != std::filesystem::file_type::not_found) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& file, std::string* error) {
  const std::string base = file.filename().string() + std::string(kMarker) + "-" + UtcStamp();
  int result = EEXIST;
  // Only EEXIST is worth another name; any other error ends the loop at once and becomes the
  // reported reason.
  for (int n = 1; n < 1000 && result == EEXIST; ++n) {
    std::filesystem::path target = file.parent_path() / (n == 1 ? base : base + "-" + std::to_string(n));
    result = RenameNoReplace(file, target);
    if (result == 0) return target;
  }
  if (error) *error = std::strerror(result);
  return std::nullopt;
}

std::optional<std::string> SideCopyOriginal(std::string_view name) {
  // The last marker counts: "a.damaged.damaged" gives "a.damaged", the name before the latest
  // move.
  const std::size_t marker = name.rfind(kMarker);
  if (marker == std::string_view::npos || marker == 0) return std::nullopt;
  std::string_view rest = name.substr(marker + kMarker.size());
  if (!rest.empty()) {
    // "-YYYYMMDD-HHMMSS" and an optional "-N".
    if (rest.size() < 16 || rest[0] != '-' || !AllDigits(rest.substr(1, 8)) || rest[9] != '-' ||
        !AllDigits(rest.substr(10, 6)))
      return std::nullopt;
    // The dash, 8 digits, dash and 6 digits make 16 characters; "-20260101-120000-2" leaves "-2".
    rest.remove_prefix(16);
    if (!rest.empty() && (rest[0] != '-' || !AllDigits(rest.substr(1)))) return std::nullopt;
  }
  return std::string(name.substr(0, marker));
}

std::vector<std::filesystem::path> ListSideCopies(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> copies;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (SideCopyOriginal(it->path().filename().string())) copies.push_back(it->path());
  }
  std::sort(copies.begin(), copies.end());
  return copies;
}

}  // namespace engine
