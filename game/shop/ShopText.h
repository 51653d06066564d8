#pragma once
// ShopText: fills the numbers into the shop's screen labels ("{0} of {1} still to win").

#include <string>

namespace game {

// FormatNumbers: every "{0}" becomes `first` and every "{1}" `second`, digit-grouped.
std::string FormatNumbers(std::string pattern, int first, int second);

}  // namespace game
