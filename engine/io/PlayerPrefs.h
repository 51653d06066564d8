#pragma once
// PlayerPrefs: the engine's persistent key-value store of integers and strings.
//
// One JSON file in the data folder, "PlayerPrefs.json": an object whose members are the
// keys in the order they were first set, each an integer or a string. The file is read on
// first use and written only by Save(), atomically. A key holds one kind of value: setting
// an integer over a string replaces it, and reading it with the other kind's getter gives
// the default. A damaged file (not a JSON object, or not a regular file) is moved aside
// under a side-copy name (engine::MoveFileAside) and an empty store starts. A file that is
// there but cannot be read (an input/output error that persists) is never saved over: the
// values read as defaults and Save throws until Reload. Main thread only in the game; the
// store takes a lock anyway.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class PlayerPrefs {
 public:
  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Save: writes the whole store to its file atomically. Throws std::system_error when
  // the file cannot be written; the old file then stays as it was and the values stay in
  // memory, so a later Save can succeed.
  static void Save();

  // SaveIfChanged: Save when a value was set or deleted since the last Save (at exit).
  // Returns whether it saved; throws as Save does.
  static bool SaveIfChanged();

  // TakeSnapshot / PutBack: the values in memory and whether they changed since the last
  // Save, for an operation that must undo its changes when its save did not go through.
  // PutBack touches no file.
  struct Snapshot {
    std::string values;
    bool changed = false;
  };
  static Snapshot TakeSnapshot();
  static void PutBack(const Snapshot& snapshot);

  // ReadFailure: why the store's file could not be read, or nothing when it could (or
  // was missing or damaged).
  static std::optional<std::string> ReadFailure();
  // TakeSideCopy: where a damaged store was moved this run, once; nothing otherwise.
  static std::optional<std::filesystem::path> TakeSideCopy();

  // Reload: drops the in-memory copy; the next call reads the file afresh (tests that
  // change the data folder, and frillora-save).
  static void Reload();

  // FilePath: where the store lives, PersistentDataPath()/FileName().
  static std::filesystem::path FilePath();
  static const char* FileName() { return "PlayerPrefs.json"; }
};

}  // namespace engine
