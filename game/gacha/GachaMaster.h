#pragma once
// GachaMaster: a gacha catalogue, root of TYPE_gacha.json.

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "game/gacha/Gacha.h"

namespace game {

struct GachaMaster {
  std::vector<Gacha> Gachas;
  std::vector<std::string> Samples;
  static constexpr auto kJsonFields = std::make_tuple(
      engine::JsonField("Gachas", &GachaMaster::Gachas),
      engine::JsonField("Samples", &GachaMaster::Samples));
};

}  // namespace game
