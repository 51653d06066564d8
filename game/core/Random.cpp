/*
 * Turns raw 32-bit engine draws into bounded integers and fractions. Both Next overloads hand a
 * non-empty range to Bounded, which scales a draw and repeats it where the result would be biased.
 * All draws advance engine_, which has no lock.
 */
#include "game/core/Random.h"

#include <chrono>

namespace game {

Random::Random() {
  std::random_device entropy;
  auto clock = static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  engine_.seed(entropy() ^ clock);
}

Random::Random(std::uint32_t seed) : engine_(seed) {}

void Random::Seed(std::uint32_t seed) { engine_.seed(seed); }

// Lemire's multiply-and-reject: unbiased, and the same on every standard library.
std::uint32_t Random::Bounded(std::uint32_t range) {
  // The high half of the product is the result: with range 6, a draw of 2147483648 gives
  // 12884901888, and the shift by 32 yields 3.
  std::uint64_t product = static_cast<std::uint64_t>(engine_()) * range;
  auto low = static_cast<std::uint32_t>(product);
  if (low < range) {
    // This is 2^32 modulo range, 4 for range 6, so low halves 0 to 3 are redrawn. It is below
    // range, so the outer test skips the division for most draws when range is small.
    const std::uint32_t threshold = static_cast<std::uint32_t>(-range) % range;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(engine_()) * range;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

int Random::Next(int maxExclusive) {
  if (maxExclusive <= 1) {
    (void)engine_();
    return 0;
  }
  return static_cast<int>(Bounded(static_cast<std::uint32_t>(maxExclusive)));
}

int Random::Next(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) {
    (void)engine_();
    return minInclusive;
  }
  // Widened first because the difference can overflow int; the widest span, 4294967295, still fits
  // 32 unsigned bits.
  auto range = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + Bounded(range));
}

double Random::NextDouble() { return static_cast<double>(engine_()) / 4294967296.0; }

Random& Random::Shared() {
  static Random shared;
  return shared;
}

}  // namespace game
