#pragma once
// ColorSet: a gender's palette file (read-only data). TargetCatogories is not read.

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "game/dressup/PaletteInfo.h"

namespace game {

struct ColorSet {
  std::vector<PaletteInfo> Palettes;
  std::vector<std::string> TargetCatogories;
  static constexpr auto kJsonFields = std::make_tuple(
      engine::JsonField("Palettes", &ColorSet::Palettes),
      engine::JsonField("TargetCatogories", &ColorSet::TargetCatogories));
};

}  // namespace game
