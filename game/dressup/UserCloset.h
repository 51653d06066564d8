#pragma once
// UserCloset: the closet items the player owns, in the order they were added.

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace game {

struct UserCloset {
  std::vector<std::string> AvailableIds;
  static constexpr auto kJsonFields = std::make_tuple(
      engine::JsonField("AvailableIds", &UserCloset::AvailableIds));
};

}  // namespace game
