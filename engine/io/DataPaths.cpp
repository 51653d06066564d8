/*
 * Keeps two process-wide folder paths, one for the player's data and one for the read-only assets,
 * and builds file paths below them. Each folder stays unset until a setter stores it or a getter
 * fills in the platform default, and one mutex guards both. The configure functions go through the
 * same setters, so they should run before other code asks for paths: a path handed out earlier is
 * a copy and does not follow a later change.
 */
#include "engine/io/DataPaths.h"

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/platform/OperatingSystem.h"

namespace engine {
namespace {

struct Paths {
  std::mutex lock;
  std::optional<std::filesystem::path> persistent;
  std::optional<std::filesystem::path> assets;
};

Paths& State() {
  static Paths paths;
  return paths;
}

// An unset variable and one set to nothing both come back empty, so the caller treats them alike
// and keeps the current folder.
std::string EnvOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

std::filesystem::path DataPaths::DefaultPersistentDataPath() { return os::DefaultPlayerDataFolder(); }

std::filesystem::path DataPaths::PersistentDataPath() {
  auto& s = State();
  std::lock_guard guard(s.lock);
  // The default is worked out once and stored, so later calls return the same folder even if the
  // environment it came from changes.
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
  if (!s.assets) s.assets = os::DefaultAssetsRoot();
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
  // Flags apply from left to right, so a repeated flag ends with its last value. On a false
  // return, the flags before the faulty one have already taken effect.
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    for (std::string_view flag : {std::string_view("--data-dir"), std::string_view("--assets")}) {
      std::optional<std::string> value;
      if (arg == flag) {
        if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
          if (error) *error = std::string(flag) + " needs a folder";
          return false;
        }
        value = argv[++i];
      } else if (arg.size() > flag.size() + 1 && arg.substr(0, flag.size()) == flag &&
                 arg[flag.size()] == '=') {
        // For "--assets=/x" the flag has 8 characters, index 8 is '=', and the value "/x" starts
        // at index 9.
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

// Only the whole name is compared with the dot names, so "a..b" passes while ".." is refused.
bool DataPaths::IsPlainFileName(std::string_view fileName) {
  if (fileName.empty() || fileName == "." || fileName == "..") return false;
  for (char c : fileName) {
    if (c == '/' || c == '\\' || c == '\0') return false;
  }
  return true;
}

std::optional<std::filesystem::path> DataPaths::DataFile(std::string_view fileName) {
  if (!IsPlainFileName(fileName)) return std::nullopt;
  return PersistentDataPath() / std::filesystem::path(std::string(fileName));
}

std::optional<std::filesystem::path> DataPaths::StreamingAssetFile(std::string_view fileName) {
  if (!IsPlainFileName(fileName)) return std::nullopt;
  return StreamingAssetsPath() / std::filesystem::path(std::string(fileName));
}

}  // namespace engine
