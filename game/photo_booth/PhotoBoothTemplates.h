#pragma once
// PhotoBoothTemplates: the screen templates of the photo booth — the holder of a placed
// object ("Room/DecoItem"), a picture ("Prefabs/SimpleImage", game/ui), an item panel entry
// ("Room/RoomButton") and one text bubble per bubble of the room catalogue
// ("InputTextBubble/<name>").

#include <string>
#include <vector>

namespace game {

class PhotoBoothTemplates {
 public:
  // Register: the fixed templates; calling it again changes nothing.
  static void Register();
  // RegisterTextBubbles: "InputTextBubble/<name>" for every named bubble (the room
  // catalogue's, so a new bubble in the atlas gets its template without code).
  static void RegisterTextBubbles(const std::vector<std::string>& bubbleNames);
  // RegisterCatalogueTextBubbles: the same for every text bubble of the game model's room.
  static void RegisterCatalogueTextBubbles();
};

}  // namespace game
