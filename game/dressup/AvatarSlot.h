#pragma once
// AvatarSlot: one of a gender's ten stored avatars. Cloth is the stored outfit, empty for
// a slot never saved into.

#include <string>
#include <utility>

#include "engine/core/OrderedMap.h"
#include "game/core/Gender.h"

namespace game {

using Outfit = engine::OrderedMap<std::string, std::string>;

struct AvatarSlot {
  int SlotId = 0;
  Gender gender = Gender::Female;
  Outfit Cloth;

  AvatarSlot() = default;
  AvatarSlot(int i, Outfit x, Gender g) : SlotId(i), gender(g), Cloth(std::move(x)) {}
};

}  // namespace game
