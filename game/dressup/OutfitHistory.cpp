#include "game/dressup/OutfitHistory.h"

namespace game {

bool operator==(const Look& a, const Look& b) { return a.sideModes == b.sideModes && a.outfit == b.outfit; }

void OutfitHistory::Reset(Look current) {
  looks_.clear();
  looks_.push_back(std::move(current));
  at_ = 0;
}

bool OutfitHistory::Record(Look look) {
  if (looks_.empty()) {
    Reset(std::move(look));
    return true;
  }
  if (looks_[at_] == look) return false;
  looks_.resize(at_ + 1);
  looks_.push_back(std::move(look));
  if (looks_.size() > kMaxLooks) looks_.erase(looks_.begin());
  at_ = looks_.size() - 1;
  return true;
}

const Look* OutfitHistory::Undo() {
  if (!CanUndo()) return nullptr;
  return &looks_[--at_];
}

const Look* OutfitHistory::Redo() {
  if (!CanRedo()) return nullptr;
  return &looks_[++at_];
}

}  // namespace game
