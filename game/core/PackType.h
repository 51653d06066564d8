#pragma once
// PackType: the filter of the shop's pack list.

#include <cstdint>

namespace game {

enum class PackType : std::int32_t { ALL = 0, DIAMOND = 1, COIN = 2 };

}  // namespace game
