/*
 * Reads the player's files at start and sorts what goes wrong into an empty result, a file set
 * aside or an exception. Loaders go through ReadPlayerFile, which throws for a lasting read error,
 * so they only tell missing, damaged and good apart. Damage goes to SetDamagedFileAside, which
 * queues a repair in a mutex-guarded list until TakeAll collects it.
 */
#include "game/core/PlayerFiles.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Nrbf.h"
#include "engine/io/SideCopy.h"

namespace game {
namespace {

struct Repairs {
  std::mutex lock;
  std::vector<PlayerFileRepair> list;
};

// Built on first use; C++ constructs a local static once even when several threads arrive
// together.
Repairs& TheRepairs() {
  static Repairs repairs;
  return repairs;
}

}  // namespace

PlayerFileUnreadable::PlayerFileUnreadable(std::string fileName, std::string reason)
    : std::runtime_error("cannot read " + fileName + ": " + reason),
      fileName_(std::move(fileName)),
      reason_(std::move(reason)) {}

void PlayerFileRepairs::Note(PlayerFileRepair repair) {
  std::lock_guard guard(TheRepairs().lock);
  TheRepairs().list.push_back(std::move(repair));
}

std::vector<PlayerFileRepair> PlayerFileRepairs::TakeAll() {
  std::lock_guard guard(TheRepairs().lock);
  std::vector<PlayerFileRepair> taken;
  // Swapping with an empty vector hands over and clears the list under one lock, so no repair is
  // returned twice or lost.
  taken.swap(TheRepairs().list);
  return taken;
}

void SetDamagedFileAside(const std::string& fileName, const std::string& why) {
  auto path = engine::DataPaths::DataFile(fileName);
  if (!path) return;
  std::string error;
  auto aside = engine::MoveFileAside(*path, &error);
  if (!aside) {
    engine::LogWarning("The damaged file " + fileName + " (" + why + ") could not be moved aside: " + error);
    return;
  }
  const std::string sideName = aside->filename().string();
  engine::LogWarning("The file " + fileName + " was damaged (" + why + "); it was kept as " + sideName +
                     " and a new one is started.");
  // Reached only after the move succeeded, so a noted side name belongs to a file that was moved.
  PlayerFileRepairs::Note({fileName, sideName});
}

engine::FileRead ReadPlayerFile(const std::string& fileName) {
  auto path = engine::DataPaths::DataFile(fileName);
  if (!path) {
    engine::LogError("refusing a data file name that leaves the data folder: \"" + fileName + "\"");
    return {};
  }
  // A link in the data folder is damage, never a way to a file elsewhere.
  engine::FileRead read = engine::ReadFileChecked(*path, SaveManager::kMaxFileBytes, 3, engine::FileLinks::Refuse);
  // Throwing here keeps callers from taking a read error for damage and moving a good file aside.
  if (read.status == engine::FileRead::Status::Unreadable) {
    engine::LogError("cannot read " + path->string() + ": " + read.Reason());
    throw PlayerFileUnreadable(fileName, read.Reason());
  }
  return read;
}

std::optional<engine::OrderedMap<std::string, std::string>> LoadPlayerDictionary(const std::string& fileName) {
  engine::FileRead read = ReadPlayerFile(fileName);
  if (read.status == engine::FileRead::Status::Missing) return std::nullopt;
  // Missing has returned and Unreadable has thrown, so a status that is not Ok means damage.
  if (!read.Ok()) {
    SetDamagedFileAside(fileName, read.Reason());
    return std::nullopt;
  }
  auto map = engine::ReadNrbfStringMap(read.bytes);
  if (!map) SetDamagedFileAside(fileName, "not a saved avatar");
  return map;
}

}  // namespace game
