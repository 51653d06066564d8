#pragma once
// DataPaths: where the player's data and the game's read-only data live.
//
// The player's folder is private and writable; the assets root is read-only and holds
// "StreamingAssets" (catalogues, term tables) and "Resources" (atlases, sounds).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataPaths {
 public:
  // PersistentDataPath: the player's data folder. Until set, the default below.
  // Never creates the folder; writers create it on their first save.
  static std::filesystem::path PersistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path path);

  // AssetsRoot: the read-only data. Until set, the platform's default (os::DefaultAssetsRoot;
  // on Linux "<folder of the executable>/../assets" when that holds the data, a build
  // tree, else the installed "../share/frillora/assets").
  static std::filesystem::path AssetsRoot();
  static void SetAssetsRoot(std::filesystem::path path);

  static std::filesystem::path StreamingAssetsPath();  // AssetsRoot()/"StreamingAssets"
  static std::filesystem::path ResourcesPath();        // AssetsRoot()/"Resources"

  // DefaultPersistentDataPath: the platform's default (os::DefaultPlayerDataFolder; on
  // Linux $XDG_DATA_HOME/frillora when XDG_DATA_HOME is an absolute path, else
  // $HOME/.local/share/frillora, the XDG base directory rules).
  static std::filesystem::path DefaultPersistentDataPath();

  // ConfigureFromEnvironment: FRILLORA_DATA_DIR and FRILLORA_ASSETS, when set and not empty.
  static void ConfigureFromEnvironment();

  // ConfigureFromCommandLine: the environment first, then "--data-dir DIR" and
  // "--assets DIR" (also "--data-dir=DIR"), so a flag wins over a variable.
  // Other arguments are left alone for the caller. Returns false, with a message in
  // *error, when a flag lacks its value.
  static bool ConfigureFromCommandLine(int argc, const char* const* argv, std::string* error);

  // IsPlainFileName: true for a bare file name that stays inside its folder: not empty,
  // no '/' or '\\', not "." or "..", no NUL. Callers refuse every other name.
  static bool IsPlainFileName(std::string_view fileName);

  // DataFile: PersistentDataPath()/fileName, or nothing when fileName is not plain.
  static std::optional<std::filesystem::path> DataFile(std::string_view fileName);
  // StreamingAssetFile: StreamingAssetsPath()/fileName, or nothing when not plain.
  static std::optional<std::filesystem::path> StreamingAssetFile(std::string_view fileName);
};

}  // namespace engine
