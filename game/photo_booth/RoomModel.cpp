/*
 * Keeps the player's room items in memory and in a file that is rewritten after each addition. The
 * constructor loads the atlas and the catalogue first, then the player's record; item lists are
 * the atlas sprites filtered by that record.
 */
#include "game/photo_booth/RoomModel.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "game/core/CatalogueMissing.h"
#include "game/core/Helpers.h"
#include "game/core/PlayerFiles.h"
#include "game/core/PutBackRecord.h"
#include "game/core/SaveManager.h"

namespace game {

RoomModel::RoomModel() {
  LoadAtlasSprites(kAtlasPath);
  if (!atlas) engine::LogWarning(std::string("The sprite atlas ") + kAtlasPath + " is missing; no room items can be shown.");
  FileByCategories(Categories());
  master = LoadCatalogue<RoomMaster>(kMasterFile);
  if (auto saved = LoadPlayerRecord<UserRoom>(roomJsonFile)) {
    userRoom = std::move(*saved);
    // A loaded record is taken as it is; the catalogue's free items are not merged into it.
    return;
  }
  userRoom = UserRoom{};
  userRoom.AvailableItems = master.Free;
  UpdateRoom();
}

bool RoomModel::IsOwned(const std::string& item) const {
  const auto& items = userRoom.AvailableItems;
  return std::find(items.begin(), items.end(), item) != items.end();
}

SpriteList RoomModel::GetItemByCategory(const std::string& category) const {
  // Text bubbles skip the ownership check.
  if (category == TEXTBUBLE) return SpritesOf(TEXTBUBLE);
  const std::unordered_set<std::string> owned(userRoom.AvailableItems.begin(), userRoom.AvailableItems.end());
  SpriteList items;
  // Walking the sprites rather than the owned names keeps the category's order, and a name owned
  // twice still gives one sprite.
  for (const auto& sprite : SpritesOf(category)) {
    if (owned.count(sprite->name)) items.push_back(sprite);
  }
  return items;
}

void RoomModel::AddNewItem(const std::string& item) {
  // An item already owned is not added again, but the file is written all the same.
  AddUnique(userRoom.AvailableItems, item);
  UpdateRoom();
}

void RoomModel::SaveData(const std::vector<std::string>& items) {
  userRoom.AvailableItems = MergedUnique(userRoom.AvailableItems, items);
  UpdateRoom();
}

void RoomModel::UpdateRoom() { SaveManager::SaveJsonToDisk(userRoom, roomJsonFile); }

void RoomModel::PutBackRoom(const UserRoom& before) { PutBackRecord(userRoom, before, roomJsonFile); }

std::string RoomModel::GetLastTimeBackgroundName() const {
  return SaveManager::LoadIdString(kLastTimeAtBackground, "");
}

// Steps first, then wraps: with three owned backgrounds a new model gives indexes 1, 2, 0. The
// wrap also catches an index left too high by a shorter list. Only the name is saved, so the index
// starts from 0 in each new model.
std::string RoomModel::ChangeBackground() {
  const SpriteList backgrounds = GetItemByCategory(BACKGROUND);
  if (backgrounds.empty()) {
    currentBackgroundIndex = 0;
    return GetLastTimeBackgroundName();
  }
  ++currentBackgroundIndex;
  if (currentBackgroundIndex > static_cast<int>(backgrounds.size()) - 1) currentBackgroundIndex = 0;
  std::string name = backgrounds[static_cast<std::size_t>(currentBackgroundIndex)]->name;
  SaveManager::SaveIdString(kLastTimeAtBackground, name);
  return name;
}

}  // namespace game
