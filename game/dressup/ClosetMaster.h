#pragma once
// ClosetMaster: a gender's closet catalogue (read-only data). Only Free is used.

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "game/dressup/CollectionSet.h"

namespace game {

struct ClosetMaster {
  std::vector<CollectionSet> Rewards;
  std::vector<std::string> Free;
  std::vector<std::string> RewardsSample;
  static constexpr auto kJsonFields = std::make_tuple(
      engine::JsonField("Rewards", &ClosetMaster::Rewards),
      engine::JsonField("Free", &ClosetMaster::Free),
      engine::JsonField("RewardsSample", &ClosetMaster::RewardsSample));
};

}  // namespace game
