#pragma once
// Gacha: one entry of a gacha catalogue. Ten times DropPercent, rounded, is its number of lots.

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace game {

struct Gacha {
  std::string ImageName;
  std::string Category;
  float DropPercent = 0;
  static constexpr auto kJsonFields = std::make_tuple(
      engine::JsonField("ImageName", &Gacha::ImageName),
      engine::JsonField("Category", &Gacha::Category),
      engine::JsonField("DropPercent", &Gacha::DropPercent));
};

}  // namespace game
