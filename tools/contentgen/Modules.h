#pragma once
// The content generator's modules. Main.cpp calls each one; every module owns its files.
//
// Sections: avatar wardrobe (dressup/), rooms (room/), interface (ui/), sounds (sound/),
// catalogues and texts (catalog/).

#include <filesystem>
#include <string>
#include <vector>

#include "tools/contentgen/ArtTypes.h"

namespace contentgen {

// One wardrobe item as the catalogues need to know it.
struct DressupItemInfo {
  std::string name;          // sprite name, begins with the category code: "ha_03"
  std::string category;      // "ha"
  std::string colorFamily;   // silhouette family the colour variants share ("" when none)
  std::string colorName;     // "rose", "sky", ... ("" when none)
  bool isDefault = false;    // "in_00", "bo_00", "sk_00"
  std::string hexColor;      // the colour button's colour, "#RRGGBB" ("" when none)
};

// Avatar wardrobe (dressup/): both genders' atlases and what they hold.
std::vector<AtlasDef> DressupAtlases();
std::vector<DressupItemInfo> DressupItems(const std::string& gender);  // "female" or "male"
// The title's two dressed avatars, whole, for the interface atlas ("showcase_her", "showcase_him").
std::vector<SpriteDef> ShowcaseSprites();

// Rooms (room/): the room atlas, the background textures and what they hold.
AtlasDef RoomAtlas();
std::vector<TextureDef> RoomBackgrounds();
std::vector<std::string> RoomItemNames();  // every sprite name of the room atlas

// Interface (ui/): the interface atlas and the application icon.
AtlasDef UiAtlas();
TextureDef ApplicationIcon();

// Sounds (sound/): writes every clip as WAV below resourcesDir ("Sounds/Bgm.wav", ...).
void WriteSounds(const std::filesystem::path& resourcesDir);

// Catalogues and texts (catalog/): writes every catalogue and term file into streamingDir.
void WriteCatalogues(const std::filesystem::path& streamingDir);

}  // namespace contentgen
