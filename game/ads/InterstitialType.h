#pragma once
// InterstitialType: which interstitial an ad request means. GACHA has a holder of its
// own; the other two share the default one.

#include <cstdint>

namespace game {

enum class InterstitialType : std::int32_t { DEFAULT = 0, GACHA = 1, SUB_MENU = 2 };

}  // namespace game
