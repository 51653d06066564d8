/*
 * Settles two base folders, the player's data folder and the assets root, and builds file paths
 * beneath them. Both live in one process-wide state behind a mutex: a getter fills an unset folder
 * with its default on first use and keeps it, while a setter replaces whatever is there. The
 * command-line path applies environment variables first and flags second through those same
 * setters, so the last one applied wins. File lookups check the name before joining it to a
 * folder.
 */
#include "engine/io/DataPaths.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

// An empty optional means the folder has not been chosen yet. The lock guards both members, and
// the getters return copies, so a caller's path outlives the lock.
struct Paths {
  std::mutex lock;
  std::optional<std::filesystem::path> persistent;
  std::optional<std::filesystem::path> assets;
};

Paths& State() {
  static Paths paths;
  return paths;
}

std::string EnvOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

// Follows the Linux link to the running executable and drops the file name. If the link can't be
// read, the working directory stands in; the error_code overloads keep either step from throwing.
std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec);
  return self.parent_path();
}

// A build keeps its assets beside bin/; an installed copy keeps them under the prefix's
// share/ folder, at the same place relative to the executable under any prefix.
std::filesystem::path DefaultAssetsRoot() {
  const std::filesystem::path bin = ExecutableFolder();
  // Folding ".." is purely textual, with no disk access: /opt/game/bin/../assets becomes
  // /opt/game/assets.
  const std::filesystem::path beside = (bin / ".." / "assets").lexically_normal();
  for (const std::filesystem::path& candidate : {beside, (bin / FRILLORA_INSTALLED_ASSETS).lexically_normal()}) {
    std::error_code ec;
    if (std::filesystem::is_directory(candidate / "StreamingAssets", ec)) return candidate;
  }
  // With neither candidate present the caller still gets a definite path.
  return beside;
}

}  // namespace

std::filesystem::path DataPaths::DefaultPersistentDataPath() {
  std::filesystem::path xdg = EnvOrEmpty("XDG_DATA_HOME");
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (!xdg.empty() && xdg.is_absolute()) return xdg / "frillora";
  std::filesystem::path home = EnvOrEmpty("HOME");
  if (home.empty()) home = ".";
  return home / ".local" / "share" / "frillora";
}

// The default is worked out once, so changing XDG_DATA_HOME or HOME after the first call has no
// effect.
std::filesystem::path DataPaths::PersistentDataPath() {
  auto& s = State();
  std::lock_guard guard(s.lock);
  if (!s.persistent) s.persistent = DefaultPersistentDataPath();
  return *s.persistent;
}

void DataPaths::SetPersistentDataPath(std::filesystem::path path) {
  auto& s = State();
  std::lock_guard guard(s.lock);
  s.persistent = std::move(path);
}

std::filesystem::path DataPaths::AssetsRoot() {
  auto& s = State();
  std::lock_guard guard(s.lock);
  if (!s.assets) s.assets = DefaultAssetsRoot();
  return *s.assets;
}

void DataPaths::SetAssetsRoot(std::filesystem::path path) {
  auto& s = State();
  std::lock_guard guard(s.lock);
  s.assets = std::move(path);
}

std::filesystem::path DataPaths::StreamingAssetsPath() { return AssetsRoot() / "StreamingAssets"; }
std::filesystem::path DataPaths::ResourcesPath() { return AssetsRoot() / "Resources"; }

void DataPaths::ConfigureFromEnvironment() {
  if (auto dir = EnvOrEmpty("FRILLORA_DATA_DIR"); !dir.empty()) SetPersistentDataPath(dir);
  if (auto dir = EnvOrEmpty("FRILLORA_ASSETS"); !dir.empty()) SetAssetsRoot(dir);
}

bool DataPaths::ConfigureFromCommandLine(int argc, const char* const* argv, std::string* error) {
  ConfigureFromEnvironment();
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    for (std::string_view flag : {std::string_view("--data-dir"), std::string_view("--assets")}) {
      std::optional<std::string> value;
      if (arg == flag) {
        if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
          if (error) *error = std::string(flag) + " needs a folder";
          return false;
        }
        // Advancing i consumes the folder, so the outer loop doesn't examine it as another
        // argument.
        value = argv[++i];
      } else if (arg.size() > flag.size() + 1 && arg.substr(0, flag.size()) == flag &&
                 arg[flag.size()] == '=') {
        value = std::string(arg.substr(flag.size() + 1));
      }
      if (!value) continue;
      if (flag == "--data-dir") {
        SetPersistentDataPath(*value);
      } else {
        SetAssetsRoot(*value);
      }
      break;
    }
  }
  return true;
}

bool DataPaths::IsPlainFileName(std::string_view fileName) {
  if (fileName.empty() || fileName == "." || fileName == "..") return false;
  for (char c : fileName) {
    if (c == '/' || c == '\\' || c == '\0') return false;
  }
  return true;
}

// The name is checked before the join because operator/ drops its left side when the right side is
// absolute.
std::optional<std::filesystem::path> DataPaths::DataFile(std::string_view fileName) {
  if (!IsPlainFileName(fileName)) return std::nullopt;
  return PersistentDataPath() / std::filesystem::path(std::string(fileName));
}

std::optional<std::filesystem::path> DataPaths::StreamingAssetFile(std::string_view fileName) {
  if (!IsPlainFileName(fileName)) return std::nullopt;
  return StreamingAssetsPath() / std::filesystem::path(std::string(fileName));
}

}  // namespace engine
