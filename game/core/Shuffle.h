#pragma once
// Shuffle: in-place random permutations over the shared generator (Random::Shared()).

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/core/Random.h"

namespace game {

class Shuffle {
 public:
  Shuffle() = delete;

  // ShuffleList: Fisher-Yates from the last element down to the first, one draw per
  // element (Next(i + 1) for i = count-1 .. 0); a list of fewer than two elements is left
  // alone and draws nothing.
  template <class T>
  static void ShuffleList(std::vector<T>& list, Random& random = Random::Shared()) {
    if (list.size() < 2) return;
    for (std::size_t i = list.size(); i-- > 0;) {
      auto j = static_cast<std::size_t>(random.Next(static_cast<int>(i + 1)));
      using std::swap;
      swap(list[i], list[j]);
    }
  }

  // Shuffle2DArray: permutes every cell of a rectangular grid (rows of equal length) in
  // place, cells numbered row by row, for i = n-1 .. 1. Throws std::invalid_argument for
  // rows of different lengths.
  template <class T>
  static void Shuffle2DArray(std::vector<std::vector<T>>& grid, Random& random = Random::Shared()) {
    if (grid.empty()) return;
    const std::size_t columns = grid.front().size();
    for (const auto& row : grid) {
      if (row.size() != columns) throw std::invalid_argument("Shuffle2DArray: rows differ in length");
    }
    const std::size_t cells = grid.size() * columns;
    for (std::size_t i = cells; i-- > 1;) {
      auto j = static_cast<std::size_t>(random.Next(static_cast<int>(i + 1)));
      using std::swap;
      swap(grid[i / columns][i % columns], grid[j / columns][j % columns]);
    }
  }
};

}  // namespace game
