#pragma once
// ColorChoice: the owned colours of one colour family, as the last category listing found them.

#include <string>
#include <utility>
#include <vector>

#include "game/dressup/PaletteInfo.h"

namespace game {

struct ColorChoice {
  std::string Key;
  std::vector<PaletteInfo> Palettes;

  ColorChoice(std::string key, std::vector<PaletteInfo> p) : Key(std::move(key)), Palettes(std::move(p)) {}
};

}  // namespace game
