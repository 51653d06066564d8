#pragma once
// PutBackRecord: undoes a change of a player record whose operation failed half-way. The
// record gets its old value and is written again; when that write fails too, the record
// takes what its file holds, so memory never claims what the disk does not have.

#include <string>
#include <system_error>

#include "engine/io/JsonRecord.h"
#include "game/core/SaveManager.h"

namespace game {

template <engine::JsonRecordType T>
void PutBackRecord(T& live, const T& before, const std::string& fileName) {
  if (engine::ToJsonText(live) == engine::ToJsonText(before)) return;  // untouched, nothing written
  live = before;
  try {
    SaveManager::SaveJsonToDisk(live, fileName);
    return;
  } catch (const std::system_error&) {
    // The old value cannot be written back: trust the file instead.
  }
  if (auto onDisk = SaveManager::LoadJsonFromDisk<T>(fileName)) live = std::move(*onDisk);
}

}  // namespace game
