#pragma once
// OutfitRandomiser: one tap's random look from the items a gender owns, obeying every
// outfit rule: a dress or an inner with a bottom (the defaults when none of those is
// owned), back hair or tail hair but never both, pairs worn on both sides. Hair, face,
// clothes and shoes come nearly always; each accessory now and then, so the result
// reads as an outfit rather than everything at once. Every hair layer is in the front
// hair's colour when the player owns one in it, so the hair reads as one head of hair.

#include <functional>
#include <string>
#include <vector>

#include "game/core/Random.h"
#include "game/dressup/AvatarSlot.h"

namespace game {

class OutfitRandomiser {
 public:
  // The owned items of a category (defaults left out), by code.
  using OwnedItems = std::function<std::vector<std::string>(const std::string& category)>;
  // The colour an item is painted in ("#4B4150"), "" when it has none on record.
  using ColourOf = std::function<std::string(const std::string& item)>;

  // Draw: a whole outfit in the form of the equip status (pair keys with side 2). The
  // starting outfit gives the default inner, bottom and skin.
  static Outfit Draw(const OwnedItems& owned, const Outfit& starting, Random& random, const ColourOf& colourOf = {});
};

}  // namespace game
