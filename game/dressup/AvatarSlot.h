#pragma once
// AvatarSlot: one of a gender's ten stored avatars. Cloth is the stored outfit, empty for
// a slot never saved into.

#include <string>
#include <utility>

#include "engine/core/OrderedMap.h"

namespace game {

using Outfit = engine::OrderedMap<std::string, std::string>;

struct AvatarSlot {
  int SlotId = 0;
  std::string gender;
  Outfit Cloth;

  AvatarSlot() = default;
  AvatarSlot(int i, Outfit x, std::string g) : SlotId(i), gender(std::move(g)), Cloth(std::move(x)) {}
};

}  // namespace game
