#pragma once
// Money is 32-bit. A long golden time or a crafted catalogue price must never wrap a
// balance into the negative, so every change of a balance goes through these.

#include <cstdint>
#include <limits>

namespace game {

// SaturatingAdd: balance + delta, clamped to the 32-bit range instead of wrapping.
constexpr int SaturatingAdd(int balance, std::int64_t delta) {
  const std::int64_t sum = static_cast<std::int64_t>(balance) + delta;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace game
