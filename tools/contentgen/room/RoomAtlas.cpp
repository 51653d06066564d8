// The room atlas and the full background textures.
//
// In the atlas a background is only a list thumbnail (shop cards, pack and gacha lists fit
// it into a small square), so it is stored at a quarter of the room size; the photo booth
// loads the full-size texture from "Room/Backgrounds/<name>" instead.

#include <algorithm>

#include "tools/contentgen/Modules.h"
#include "tools/contentgen/room/RoomParts.h"

namespace contentgen {

namespace {

constexpr double kThumbnailScale = 0.25;

std::vector<room::RoomDrawing> AllRoomItems() {
  std::vector<room::RoomDrawing> all;
  for (auto list : {room::Decorations(), room::Pets(), room::Emoticons(), room::TextBubbles()}) {
    all.insert(all.end(), list.begin(), list.end());
  }
  return all;
}

}  // namespace

AtlasDef RoomAtlas() {
  AtlasDef atlas;
  atlas.resourcePath = "Room/RoomAtlas";
  for (const room::RoomDrawing& bg : room::Backgrounds()) {
    DrawFunction full = bg.draw;
    atlas.sprites.push_back(SpriteDef{bg.name, bg.width * kThumbnailScale, bg.height * kThumbnailScale,
                                      0.5, 0.5, [full](cairo_t* cr) {
                                        cairo_save(cr);
                                        cairo_scale(cr, kThumbnailScale, kThumbnailScale);
                                        full(cr);
                                        cairo_restore(cr);
                                      }});
  }
  for (const room::RoomDrawing& item : AllRoomItems()) {
    atlas.sprites.push_back(SpriteDef{item.name, item.width, item.height, 0.5, 0.5, item.draw});
  }
  // The room model lists every category in name order; keep the atlas in that order too.
  std::sort(atlas.sprites.begin(), atlas.sprites.end(),
            [](const SpriteDef& a, const SpriteDef& b) { return a.name < b.name; });
  return atlas;
}

std::vector<TextureDef> RoomBackgrounds() {
  std::vector<TextureDef> textures;
  for (const room::RoomDrawing& bg : room::Backgrounds()) {
    textures.push_back(TextureDef{"Room/Backgrounds/" + bg.name, bg.width, bg.height, bg.draw});
  }
  return textures;
}

std::vector<std::string> RoomItemNames() {
  std::vector<std::string> names;
  for (const room::RoomDrawing& bg : room::Backgrounds()) names.push_back(bg.name);
  for (const room::RoomDrawing& item : AllRoomItems()) names.push_back(item.name);
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace contentgen
