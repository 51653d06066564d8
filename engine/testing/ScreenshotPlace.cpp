/*
 * Decides which file a screenshot request may write, or gives the reason for refusing it.
 * ScreenshotFile first rejects unusable names, then goes through the allowed folders in order: a
 * relative name settles on the first, an absolute one on the first that contains it. The part
 * below that folder is then checked on disk for symbolic links before the full path is returned.
 */
#include "engine/testing/ScreenshotPlace.h"

#include <sys/stat.h>

namespace engine {
namespace {

// Below: the part of `path` under `folder`, both lexically normal; nothing when outside.
std::optional<std::filesystem::path> Below(const std::filesystem::path& path, const std::filesystem::path& folder) {
  auto inner = path.begin();
  for (auto part = folder.begin(); part != folder.end(); ++part, ++inner) {
    if (part->empty()) continue;  // the trailing "/" of a folder
    // Whole parts are compared, not characters, so "/data/shots2/a.png" does not count as below
    // "/data/shots".
    if (inner == path.end() || *inner != *part) return std::nullopt;
  }
  std::filesystem::path rest;
  for (; inner != path.end(); ++inner) rest /= *inner;
  return rest;
}

bool HasDotDot(const std::filesystem::path& path) {
  for (const std::filesystem::path& part : path)
    if (part == "..") return true;
  return false;
}

// The first link on the way from `folder` down `rest`, if any; parts not made yet end it.
std::optional<std::filesystem::path> LinkOnTheWay(const std::filesystem::path& folder, const std::filesystem::path& rest) {
  std::filesystem::path at = folder;
  for (const std::filesystem::path& part : rest) {
    at /= part;
    struct stat info {};
    // lstat describes the link itself; stat would follow it and S_ISLNK could never be true.
    if (::lstat(at.c_str(), &info) != 0) return std::nullopt;
    if (S_ISLNK(info.st_mode)) return at;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> ScreenshotFile(std::string_view name, const std::vector<std::filesystem::path>& allowed,
                                                    std::string* why) {
  auto refuse = [&](std::string reason) -> std::optional<std::filesystem::path> {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
  };
  const std::filesystem::path asked(name);
  if (asked.empty() || asked.filename().empty()) return refuse("the name is not a file name");
  // Must come before lexically_normal, which would fold "a/../b.png" into "b.png" and hide the
  // "..".
  if (HasDotDot(asked)) return refuse("a \"..\" part could leave the screenshot folder");
  if (allowed.empty()) return refuse("there is no folder for screenshots");
  for (const std::filesystem::path& folder : allowed) {
    const std::filesystem::path base = folder.lexically_normal();
    std::optional<std::filesystem::path> rest =
        asked.is_absolute() ? Below(asked.lexically_normal(), base) : std::optional(asked.lexically_normal());
    // Only an absolute name can get here without a result, so relative names never try the second
    // folder.
    if (!rest) continue;
    if (rest->empty()) return refuse("the name is a folder");
    if (std::optional<std::filesystem::path> link = LinkOnTheWay(base, *rest))
      return refuse(link->string() + " is a symbolic link");
    return base / *rest;
  }
  std::string folders;
  for (const std::filesystem::path& folder : allowed) folders += (folders.empty() ? "" : " or ") + folder.string();
  return refuse("an absolute path outside " + folders);
}

}  // namespace engine
