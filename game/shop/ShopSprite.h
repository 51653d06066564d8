#pragma once
// ShopSprite: one picture of a pack's content list and the kind of its item.

#include <string>
#include <utility>

#include "game/core/BaseSpriteModel.h"

namespace game {

struct ShopSprite {
  SpritePtr sprite;  // null when the atlas has no sprite of that name
  std::string type;  // "female", "male" or "room"

  ShopSprite(SpritePtr s, std::string t) : sprite(std::move(s)), type(std::move(t)) {}
};

}  // namespace game
