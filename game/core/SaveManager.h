#pragma once
// SaveManager: every read and write of the player's data goes through here.
//
// Files live in the data folder (engine::DataPaths::PersistentDataPath()); small values in
// the preference store. Nothing is cached: each save writes the whole file or value, each
// load reads it afresh. Every file is replaced atomically, so a crash or a full disk leaves
// the old file intact. File names must be plain names (no folder, no ".."): a save with any
// other name throws std::system_error (invalid_argument), a load gives nothing.

#include <optional>
#include <string>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPaths.h"
#include "engine/io/JsonRecord.h"

namespace game {

class SaveManager {
 public:
  SaveManager() = delete;

  // SaveJsonToDisk: writes `data` as a compact JSON record file. Throws std::system_error
  // when the file cannot be written (the old file stays as it was).
  template <engine::JsonRecordType T>
  static void SaveJsonToDisk(const T& data, const std::string& fileName) {
    WriteDataFile(fileName, engine::ToJsonText(data));
  }

  // LoadJsonFromDisk: the record in the file, or nothing. A missing file gives nothing
  // silently; a file that cannot be read or parsed, or of the wrong shape, gives nothing
  // after one log line with the reason.
  template <engine::JsonRecordType T>
  static std::optional<T> LoadJsonFromDisk(const std::string& fileName) {
    auto text = ReadDataFileText(fileName);
    if (!text) return std::nullopt;
    std::string error;
    auto record = engine::FromJsonText<T>(*text, &error);
    if (!record) engine::LogError(error);
    return record;
  }

  // SaveDictionary: writes the map as a binary dictionary file, entries in map order.
  // Throws std::system_error when the file cannot be written.
  static void SaveDictionary(const engine::OrderedMap<std::string, std::string>& data,
                             const std::string& fileName);

  // LoadDictionary: the map in the file, or nothing for a missing, unreadable or damaged
  // file. Logs nothing.
  static std::optional<engine::OrderedMap<std::string, std::string>> LoadDictionary(
      const std::string& fileName);

  // DeleteFileFromDisk: removes the file if it is there; does nothing otherwise, and
  // nothing for a name that is not plain.
  static void DeleteFileFromDisk(const std::string& fileName);

  // Id lists: the items joined with "," (no escaping) under one preference key; the store
  // is saved at once (std::system_error on failure).
  static void SaveIds(const std::string& keyName, const std::vector<std::string>& items);
  static std::unordered_set<std::string> LoadIds(const std::string& keyName);

  // Single values in the preference store. The Save* calls save the store at once.
  static void SaveIdInt(const std::string& key, int id);
  static int LoadIdInt(const std::string& key, int defaultId);
  static void SaveIdString(const std::string& key, const std::string& id);
  static std::string LoadIdString(const std::string& key, const std::string& defaultId);

  // Largest file a load reads; player files are a few kilobytes.
  static constexpr std::size_t kMaxFileBytes = 16u << 20;

 private:
  static void WriteDataFile(const std::string& fileName, const std::string& bytes);
  static std::optional<std::string> ReadDataFileText(const std::string& fileName);
};

}  // namespace game
