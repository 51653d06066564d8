/*
 * Pins down the seeded generator and the shuffles built on it, including how many numbers a
 * shuffle draws. A second generator with the same seed runs alongside, to rebuild the expected
 * order by hand or to show by its next number that both drew equally often. A change to the loop
 * or its draws alters what a seed produces and fails here.
 */
#include "game/core/Shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using game::Random;
using game::Shuffle;

TEST(Random, SameSeedSameSequenceAndBoundsHold) {
  Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    int bound = 1 + i % 97;
    int x = a.Next(bound);
    EXPECT_EQ(x, b.Next(bound));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, bound);
    int y = a.Next(-5, 5);
    EXPECT_EQ(y, b.Next(-5, 5));
    EXPECT_GE(y, -5);
    EXPECT_LT(y, 5);
    double d = a.NextDouble();
    EXPECT_EQ(d, b.NextDouble());
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 1.0);
  }
  // An empty range gives its lower bound instead of failing.
  EXPECT_EQ(a.Next(0), 0);
  EXPECT_EQ(a.Next(7, 7), 7);
  // The width of this range, 2^32 - 1, does not fit in an int.
  EXPECT_GE(a.Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()), std::numeric_limits<int>::min());
}

// Each face is expected 10000 times with a standard deviation of about 91, so the bounds of 600
// leave wide room.
TEST(Random, DrawsAreRoughlyUniform) {
  Random r(7);
  int counts[6] = {};
  for (int i = 0; i < 60000; ++i) ++counts[r.Next(6)];
  for (int c : counts) {
    EXPECT_GT(c, 9400);
    EXPECT_LT(c, 10600);
  }
}

TEST(Shuffle, ShuffleListPermutesAndDrawsOncePerElement) {
  std::vector<int> list(50);
  std::iota(list.begin(), list.end(), 0);
  Random r(1), replay(1);
  Shuffle::ShuffleList(list, r);
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> identity(50);
  std::iota(identity.begin(), identity.end(), 0);
  EXPECT_EQ(sorted, identity);
  EXPECT_NE(list, identity);
  // The same permutation by hand: Fisher-Yates from the end, Next(i + 1) for each i down to 0.
  std::vector<int> expected = identity;
  // The step at i = 0 swaps an element with itself but still draws, which makes 50 draws and not
  // 49.
  for (int i = 49; i >= 0; --i) std::swap(expected[i], expected[replay.Next(i + 1)]);
  EXPECT_EQ(list, expected);
  EXPECT_EQ(r.Next(1000000), replay.Next(1000000)) << "both drew exactly 50 numbers";
}

TEST(Shuffle, ShortListsDrawNothing) {
  for (std::size_t n : {0u, 1u}) {
    std::vector<std::string> list(n, "only");
    Random r(3), untouched(3);
    Shuffle::ShuffleList(list, r);
    EXPECT_EQ(list, std::vector<std::string>(n, "only"));
    EXPECT_EQ(r.Next(1000000), untouched.Next(1000000));
  }
}

TEST(Shuffle, SharedGeneratorIsSeedable) {
  std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
  Random::Shared().Seed(99);
  Shuffle::ShuffleList(a);
  Random::Shared().Seed(99);
  Shuffle::ShuffleList(b);
  EXPECT_EQ(a, b);
}

// The grid is shuffled as one row-major list of 12 cells, so values can change rows. Rows of
// unequal length throw, and an empty grid is accepted.
TEST(Shuffle, Shuffle2DArrayPermutesEveryCell) {
  std::vector<std::vector<int>> grid{{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}};
  Random r(5), replay(5);
  Shuffle::Shuffle2DArray(grid, r);
  std::vector<int> flat;
  for (const auto& row : grid) flat.insert(flat.end(), row.begin(), row.end());
  std::vector<int> expected(12);
  std::iota(expected.begin(), expected.end(), 0);
  for (int i = 11; i >= 1; --i) std::swap(expected[i], expected[replay.Next(i + 1)]);
  EXPECT_EQ(flat, expected);

  std::vector<std::vector<int>> ragged{{1, 2}, {3}};
  EXPECT_THROW(Shuffle::Shuffle2DArray(ragged, r), std::invalid_argument);
  std::vector<std::vector<int>> empty;
  Shuffle::Shuffle2DArray(empty, r);
}

}  // namespace
