#pragma once
// PurchaseStatus: the outcome of a money operation. The values are stable.

#include <cstdint>

namespace game {

enum class PurchaseStatus : std::int32_t {
  OK = 0,
  OK_WITHOUT_MESSAGE = 1,
  NOT_ENOUGH_MONEY = 2,
  ALREADY_PURCHASED = 3,
  ITEM_NOT_FOUND = 4,
  UNKNOWN_ERROR = 5,  // reserved; no rule produces it
};

}  // namespace game
