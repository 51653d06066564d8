#pragma once
// ItemNames: what a prize card or a list entry calls an item, in the display language:
// its kind ("Earrings", "Pet") and its number in the catalogue ("ea_03" is "Earrings 3").

#include <string>

#include "game/localization/DisplayLanguage.h"

namespace game {

// ItemName: the item's kind and number; an identifier of an unknown kind names the item
// by its identifier, so a card never goes without a name.
std::string ItemName(const std::string& itemId);
std::string ItemName(const std::string& itemId, DisplayLanguage language);

}  // namespace game
