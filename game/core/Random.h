#pragma once
// Random: the game's one shared pseudo-random generator, and the generator type itself.
//
// Draws come from a 32-bit Mersenne Twister with our own bounded-integer rule, so a seed
// gives the same sequence with every standard library (tests seed it). Main thread only.

#include <cstdint>
#include <random>

namespace game {

class Random {
 public:
  // A generator seeded from the clock and the system's entropy source.
  Random();
  explicit Random(std::uint32_t seed);

  // Seed: restart the sequence from `seed`.
  void Seed(std::uint32_t seed);

  // Next: a uniform integer in [0, maxExclusive); 0 when maxExclusive <= 1 (and then, as
  // for any bound, one number is still drawn, so the count of draws never depends on it).
  int Next(int maxExclusive);
  // Next: a uniform integer in [minInclusive, maxExclusive); minInclusive when the range is
  // empty.
  int Next(int minInclusive, int maxExclusive);
  // NextDouble: a uniform number in [0, 1).
  double NextDouble();

  // Shared: the generator every shuffle and draw of the game uses.
  static Random& Shared();

 private:
  std::uint32_t Bounded(std::uint32_t range);
  std::mt19937 engine_;
};

}  // namespace game
