#pragma once
// PurchaseStatus: the outcome of a money operation; the screens turn it into text
// (PurchaseMessage). The values are stable.

#include <cstdint>

namespace game {

enum class PurchaseStatus : std::int32_t {
  OK = 0,
  NOT_ENOUGH_MONEY = 2,
  ALREADY_PURCHASED = 3,
  ITEM_NOT_FOUND = 4,
  UNKNOWN_ERROR = 5,  // a save failed; nothing changed
  POCKET_FULL = 6,    // the balance received would pass the 32-bit limit; nothing changed
};

}  // namespace game
