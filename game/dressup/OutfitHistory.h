#pragma once
// OutfitHistory: the looks one avatar went through on a visit of the dress-up screen, so
// that every change (an item on or off, a colour, a side, the skin, a loaded slot, a
// random outfit) can be undone and redone. A look is the equip status with the side modes
// it was recorded under.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "game/dressup/AvatarSlot.h"

namespace game {

struct Look {
  Outfit outfit;
  std::vector<std::pair<std::string, int>> sideModes;  // pair code -> side mode, in code order

  // Same entries in the same order (the order decides which side wins), same modes.
  friend bool operator==(const Look& a, const Look& b);
};

class OutfitHistory {
 public:
  // The oldest looks go once there are more than this.
  static constexpr std::size_t kMaxLooks = 200;

  // Reset: the history holds only `current`.
  void Reset(Look current);
  bool Empty() const { return looks.empty(); }
  // Record: the look after a change becomes current; looks undone before are dropped.
  // A look equal to the current one changes nothing (false).
  bool Record(Look look);
  bool CanUndo() const { return at > 0; }
  bool CanRedo() const { return at + 1 < looks.size(); }
  // Undo / Redo: the look to show now, or null when there is none.
  const Look* Undo();
  const Look* Redo();
  const Look* Current() const { return looks.empty() ? nullptr : &looks[at]; }

 private:
  std::vector<Look> looks;
  std::size_t at = 0;
};

}  // namespace game
