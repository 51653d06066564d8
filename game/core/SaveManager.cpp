/*
 * Saves and loads player data as whole files in the data folder or as single preference values.
 * Saves run inside Noted, which records a std::system_error for the screen that reports it and
 * rethrows it. File loads give nothing for a refused name or a failed read, and preference loads
 * fall back to a default.
 */
#include "game/core/SaveManager.h"

#include <cerrno>
#include <filesystem>

#include "engine/io/Nrbf.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/SaveFailure.h"

namespace game {
namespace {

std::filesystem::path DataFileOrThrow(const std::string& fileName) {
  auto path = engine::DataPaths::DataFile(fileName);
  if (!path) {
    throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                            "refusing a data file name that leaves the data folder: \"" + fileName + "\"");
  }
  return *path;
}

// Noted: runs a save; one that throws is noted first, so the screen telling the player
// can name the cause.
template <class Save>
void Noted(Save save) {
  try {
    save();
  } catch (const std::system_error& problem) {
    SaveFailures::Note(SaveFailure::From(problem));
    // Rethrown so the caller still learns that the save failed; an exception of another type
    // passes through without being noted.
    throw;
  }
}

void SavePreferenceStore() {
  Noted([] { engine::PlayerPrefs::Save(); });
}

}  // namespace

void SaveManager::WriteDataFile(const std::string& fileName, const std::string& bytes) {
  // The name is checked inside the lambda, so a refused name is noted as well as a failed write.
  Noted([&] { engine::WriteFileAtomically(DataFileOrThrow(fileName), bytes); });
}

std::optional<std::string> SaveManager::ReadDataFileText(const std::string& fileName) {
  auto path = engine::DataPaths::DataFile(fileName);
  if (!path) {
    engine::LogError("refusing a data file name that leaves the data folder: \"" + fileName + "\"");
    return std::nullopt;
  }
  engine::FileRead read = engine::ReadFileChecked(*path, kMaxFileBytes, 3, engine::FileLinks::Refuse);
  if (read.status == engine::FileRead::Status::Missing) return std::nullopt;  // a new player: not an error
  if (!read.Ok()) {
    engine::LogError("cannot read " + path->string() + ": " + read.Reason());
    return std::nullopt;
  }
  return std::move(read.bytes);
}

void SaveManager::SaveDictionary(const engine::OrderedMap<std::string, std::string>& data,
                                 const std::string& fileName) {
  WriteDataFile(fileName, engine::WriteNrbfStringMap(data));
}

std::optional<engine::OrderedMap<std::string, std::string>> SaveManager::LoadDictionary(
    const std::string& fileName) {
  auto path = engine::DataPaths::DataFile(fileName);
  if (!path) return std::nullopt;
  engine::FileRead read = engine::ReadFileChecked(*path, kMaxFileBytes, 3, engine::FileLinks::Refuse);
  // Missing files and failed reads end alike here and the file stays in place, whereas
  // LoadPlayerDictionary sets a damaged one aside.
  if (!read.Ok()) return std::nullopt;
  return engine::ReadNrbfStringMap(read.bytes);
}

void SaveManager::DeleteFileFromDisk(const std::string& fileName) {
  auto path = engine::DataPaths::DataFile(fileName);
  if (!path) return;
  std::error_code ec;
  // The error_code overload reports file system errors through ec instead of throwing, and ec is
  // not looked at, so a failed removal is silent.
  std::filesystem::remove(*path, ec);
}

// An id must not contain a comma: a list with the single id "a,b" is stored as "a,b" and LoadIds
// returns two ids.
void SaveManager::SaveIds(const std::string& keyName, const std::vector<std::string>& items) {
  std::string joined;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) joined += ',';
    joined += items[i];
  }
  engine::PlayerPrefs::SetString(keyName, joined);
  SavePreferenceStore();
}

std::unordered_set<std::string> SaveManager::LoadIds(const std::string& keyName) {
  const std::string stored = engine::PlayerPrefs::GetString(keyName, "");
  std::unordered_set<std::string> ids;
  // Without this return an empty value would give a set holding one empty id, because the loop
  // inserts before it tests for the end.
  if (stored.empty()) return ids;
  std::size_t start = 0;
  // For "a,b" the first pass finds the comma at 1, inserts "a" and sets start to 2; the second
  // finds none, inserts "b" and stops. Being a set, the result drops duplicates and the saved
  // order.
  for (;;) {
    std::size_t comma = stored.find(',', start);
    ids.insert(stored.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return ids;
}

void SaveManager::SaveIdInt(const std::string& key, int id) {
  engine::PlayerPrefs::SetInt(key, id);
  SavePreferenceStore();
}

int SaveManager::LoadIdInt(const std::string& key, int defaultId) {
  return engine::PlayerPrefs::GetInt(key, defaultId);
}

void SaveManager::SaveIdString(const std::string& key, const std::string& id) {
  engine::PlayerPrefs::SetString(key, id);
  SavePreferenceStore();
}

std::string SaveManager::LoadIdString(const std::string& key, const std::string& defaultId) {
  return engine::PlayerPrefs::GetString(key, defaultId);
}

}  // namespace game
