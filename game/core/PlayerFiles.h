#pragma once
// Player files that cannot be read are set aside as NAME.damaged before a default record
// replaces them, so a damaged save can still be looked at and recovered.

#include <filesystem>
#include <optional>
#include <string>

#include "game/core/SaveManager.h"

namespace game {

// DamagedFileName: the name a damaged player file is kept under ("pocket.json.damaged").
std::string DamagedFileName(const std::string& fileName);

// KeepDamagedFileAside: renames the data-folder file to its damaged name, replacing an
// older damaged copy. Logs a warning; does nothing when the file is absent. Never throws.
void KeepDamagedFileAside(const std::string& fileName);

// PlayerFileExists: whether the data folder holds a file of that name.
bool PlayerFileExists(const std::string& fileName);

// LoadPlayerRecord: the record of a player file, or nothing when the file is missing or
// unreadable; an unreadable one has been set aside by the time this returns.
template <class T>
std::optional<T> LoadPlayerRecord(const std::string& fileName) {
  std::optional<T> record = SaveManager::LoadJsonFromDisk<T>(fileName);
  if (!record && PlayerFileExists(fileName)) KeepDamagedFileAside(fileName);
  return record;
}

}  // namespace game
