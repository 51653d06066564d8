#pragma once
// RoomModel: the room catalogue (backgrounds, decorations, pets, emoticons, text bubbles),
// which of these the player owns, and the background shown last.

#include <array>
#include <string>
#include <vector>

#include "game/core/BaseSpriteModel.h"
#include "game/photo_booth/RoomMaster.h"
#include "game/photo_booth/UserRoom.h"

namespace game {

class RoomModel : public BaseSpriteModel {
 public:
  static inline const std::string BACKGROUND = "bg";
  static inline const std::string DECO = "obj";
  static inline const std::string PET = "pet";
  static inline const std::string EMOTICON = "emo";
  static inline const std::string TEXTBUBLE = "txtB_";

  static constexpr const char* roomJsonFile = "RoomJsonFileName.json";
  static constexpr const char* kLastTimeAtBackground = "kLastTimeAtBackground";
  static constexpr const char* kAtlasPath = "Room/RoomAtlas";
  static constexpr const char* kMasterFile = "RoomMaster.json";

  // Categories: the five room codes in the order every room list uses.
  static std::vector<std::string> Categories() { return {BACKGROUND, DECO, EMOTICON, TEXTBUBLE, PET}; }

  // Loads the room atlas, RoomMaster.json and the player's room file. Throws
  // CatalogueMissing (after asking the application to quit) without the catalogue. A
  // missing or damaged room file becomes the free items and is written at once.
  RoomModel();

  // GetItemByCategory: every text bubble for "txtB_"; the owned items of any other code.
  SpriteList GetItemByCategory(const std::string& category) const;
  void AddNewItem(const std::string& item);
  void SaveData(const std::vector<std::string>& items);
  std::string GetLastTimeBackgroundName() const;
  // ChangeBackground: the next owned background, remembered as the last one. With no owned
  // background the one shown last stays (empty when there never was one).
  std::string ChangeBackground();

  const UserRoom& Room() const { return userRoom; }
  // PutBackRoom: the room as it was before a money operation that failed (see PutBackRecord).
  void PutBackRoom(const UserRoom& before);
  const RoomMaster& Master() const { return master; }
  bool IsOwned(const std::string& item) const;

 private:
  void UpdateRoom();

  RoomMaster master;
  UserRoom userRoom;
  int currentBackgroundIndex = 0;
};

}  // namespace game
