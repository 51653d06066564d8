#pragma once
// UserRoom: the room items the player owns, without duplicates.

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace game {

struct UserRoom {
  std::vector<std::string> AvailableItems;
  static constexpr auto kJsonFields = std::make_tuple(
      engine::JsonField("AvailableItems", &UserRoom::AvailableItems));
};

}  // namespace game
