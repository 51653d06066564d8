/*
 * Keeps looks in a list with an index to the current one: undo and redo move the index, recording
 * cuts the list after it.
 */
#include "game/dressup/OutfitHistory.h"

namespace game {

bool operator==(const Look& a, const Look& b) { return a.sideModes == b.sideModes && a.outfit == b.outfit; }

void OutfitHistory::Reset(Look current) {
  looks.clear();
  looks.push_back(std::move(current));
  at = 0;
}

bool OutfitHistory::Record(Look look) {
  if (looks.empty()) {
    Reset(std::move(look));
    return true;
  }
  if (looks[at] == look) return false;
  looks.resize(at + 1);
  looks.push_back(std::move(look));
  if (looks.size() > kMaxLooks) looks.erase(looks.begin());
  // Taken after the trim: 201 looks become 200, so at is 199.
  at = looks.size() - 1;
  return true;
}

const Look* OutfitHistory::Undo() {
  if (!CanUndo()) return nullptr;
  return &looks[--at];
}

const Look* OutfitHistory::Redo() {
  if (!CanRedo()) return nullptr;
  return &looks[++at];
}

}  // namespace game
