#pragma once
// OutfitRules: the rules over what an avatar wears, with no screen. A dress and an
// inner/bottom exclude each other; the inner and the bottom fall back to their defaults
// when taken off; back hair and tail hair exclude each other; a bare avatar (no dress, no
// inner) goes back to the starting outfit once.
//
// The rules keep what the avatar shows (Worn: one name per single category, two per pair
// category) and note, in order, what the gender's equip status must be told
// (TakeEquipChanges). A view shows Worn; only the dress-up screen's avatar passes the
// notes on to the model, so another view can show an outfit without touching them.

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/dressup/AvatarSlot.h"

namespace game {

class OutfitRules {
 public:
  // What the avatar shows: "" for nothing. A pair category has a left (0) and a right (1) name.
  struct Worn {
    std::map<std::string, std::string> singles;
    std::map<std::string, std::array<std::string, 2>> pairs;
    friend bool operator==(const Worn&, const Worn&) = default;
  };
  // One note for the equip status: every entry emptied, or `category` now wears `name`.
  struct EquipChange {
    bool emptyAll = false;
    std::string category;
    std::string name;
    // A pair entry of a whole outfit is recorded under its own side (0, 1, 2), not the
    // category's side mode; -1 for the side mode (a tap).
    int side = -1;
    friend bool operator==(const EquipChange&, const EquipChange&) = default;
  };

  // The categories an avatar shows one image of, and those it shows a left and a right of.
  static const std::vector<std::string>& SingleCodes();
  static const std::vector<std::string>& PairCodes();
  static bool IsSingle(const std::string& code);
  static bool IsPair(const std::string& code);

  // canShow: whether an item's picture exists (an item without one shows nothing).
  // initialOutfit: the starting outfit, read when it is needed.
  std::function<bool(const std::string& name)> canShow;
  std::function<const Outfit&()> initialOutfit;

  const Worn& Current() const { return worn_; }
  const std::string& DefaultInner() const { return defaultInner_; }
  const std::string& DefaultBottom() const { return defaultBottom_; }
  bool IsEmpty(const std::string& singleCode) const;

  // Setup: takes the defaults of the starting outfit and wears it.
  void Setup();
  // ChangeOutfit: one category; side -1 for a single category, 0, 1 or 2 for a pair.
  // An empty name takes the item off. Unknown codes and sides change nothing.
  void ChangeOutfit(const std::string& category, const std::string& name, int side);
  void ChangeSinglePart(const std::string& category, const std::string& name);
  void ChangePairsPart(const std::string& category, const std::string& name, int side);
  // ChangeOverallOutfit: the whole outfit in its order (an empty one is the starting
  // outfit); entries it cannot show (unknown codes, sides outside 0..2, keys with more
  // than one "_") are skipped. Every other entry is noted as it stands, an empty one too
  // and a pair entry under its own side, so saving a loaded avatar gives back the very
  // outfit loaded; single entries only when `noteEquip` is set.
  void ChangeOverallOutfit(const Outfit& outfit, bool noteEquip);
  // TakeOffAll: everything but the skin shows nothing; nothing is noted.
  void TakeOffAll();

  // TakeEquipChanges: the notes since the last call, in order.
  std::vector<EquipChange> TakeEquipChanges();

  // SideOf: the side written after the "_" of an outfit key. Text that is not a number
  // counts as the left side (older saves wrote such keys); a number outside 0..2 is -1.
  static int SideOf(const std::string& text);

 private:
  std::string Shown(const std::string& name) const;
  std::string StartingValue(const std::string& code) const;
  void PutOn(const std::string& category, const std::string& name);
  void Remove(const std::string& category) { PutOn(category, ""); }
  void Note(const std::string& category, const std::string& name) { changes_.push_back({false, category, name}); }
  bool HandleTakeOff(const std::string& category);
  void FinalCheckOutfit(bool mayReset);
  void ApplyOutfit(const Outfit& outfit, bool noteEquip, bool mayReset);

  Worn worn_ = EmptyWorn();
  std::string defaultInner_;
  std::string defaultBottom_;
  std::vector<EquipChange> changes_;

  static Worn EmptyWorn();
};

}  // namespace game
