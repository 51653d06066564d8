#pragma once
// Loading the player's files at start, telling three cases apart:
// - missing: a new player; the owner starts a default record and saves it;
// - read, but damaged (does not parse, or not a regular file at all): the file is moved
//   aside under a name of its own (engine::MoveFileAside), never overwritten, and the
//   owner starts a default; the repair is noted so the player can be told once;
// - cannot be read now (an input/output error, no permission), after a few tries:
//   PlayerFileUnreadable is thrown and nothing is replaced, so the game can say which file
//   it is and quit with every file left as it is.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/io/AtomicFile.h"
#include "game/core/SaveManager.h"

namespace game {

// PlayerFileUnreadable: a player file is there but cannot be read at the moment.
class PlayerFileUnreadable : public std::runtime_error {
 public:
  PlayerFileUnreadable(std::string fileName, std::string reason);
  const std::string& FileName() const { return fileName_; }
  const std::string& Reason() const { return reason_; }

 private:
  std::string fileName_;
  std::string reason_;
};

// PlayerFileRepair: a damaged file that was moved aside, and the name it is kept under.
struct PlayerFileRepair {
  std::string fileName;
  std::string sideCopyName;
};

// PlayerFileRepairs: the repairs made since the player was last told of them.
class PlayerFileRepairs {
 public:
  static void Note(PlayerFileRepair repair);
  // TakeAll: the noted repairs, oldest first; the list is empty afterwards.
  static std::vector<PlayerFileRepair> TakeAll();
};

// SetDamagedFileAside: moves the data-folder file aside under a unique side-copy name,
// notes the repair and logs it with `why`. Logs and does nothing else when the move fails.
void SetDamagedFileAside(const std::string& fileName, const std::string& why);

// ReadPlayerFile: the checked read of a data-folder file (engine::ReadFileChecked). Throws
// PlayerFileUnreadable for a read error that persists; a name that is not plain reads as
// missing.
engine::FileRead ReadPlayerFile(const std::string& fileName);

// LoadPlayerRecord: the record of a player file, or nothing when it is missing or was
// damaged (and has been set aside by the time this returns). Throws PlayerFileUnreadable.
template <class T>
std::optional<T> LoadPlayerRecord(const std::string& fileName) {
  engine::FileRead read = ReadPlayerFile(fileName);
  if (read.status == engine::FileRead::Status::Missing) return std::nullopt;
  if (!read.Ok()) {
    SetDamagedFileAside(fileName, read.Reason());
    return std::nullopt;
  }
  std::string error;
  std::optional<T> record = engine::FromJsonText<T>(read.bytes, &error);
  if (!record) SetDamagedFileAside(fileName, error);
  return record;
}

// LoadPlayerDictionary: the same for a binary dictionary file (a saved avatar).
std::optional<engine::OrderedMap<std::string, std::string>> LoadPlayerDictionary(const std::string& fileName);

}  // namespace game
