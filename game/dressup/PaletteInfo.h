#pragma once
// PaletteInfo: one colour of a colour family in the palette file.

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace game {

struct PaletteInfo {
  std::string SpriteName;
  std::string HexColor;
  std::string Key;
  std::string Category;
  static constexpr auto kJsonFields = std::make_tuple(
      engine::JsonField("SpriteName", &PaletteInfo::SpriteName),
      engine::JsonField("HexColor", &PaletteInfo::HexColor),
      engine::JsonField("Key", &PaletteInfo::Key),
      engine::JsonField("Category", &PaletteInfo::Category));
};

}  // namespace game
