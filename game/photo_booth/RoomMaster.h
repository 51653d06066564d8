#pragma once
// RoomMaster: the room catalogue (read-only data). Only Free is used.

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "game/dressup/CollectionSet.h"

namespace game {

struct RoomMaster {
  std::vector<std::string> Free;
  std::vector<std::string> RewardsSample;
  std::vector<CollectionSet> Rewards;
  static constexpr auto kJsonFields = std::make_tuple(
      engine::JsonField("Free", &RoomMaster::Free),
      engine::JsonField("RewardsSample", &RoomMaster::RewardsSample),
      engine::JsonField("Rewards", &RoomMaster::Rewards));
};

}  // namespace game
