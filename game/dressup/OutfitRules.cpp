/*
 * Keeps two records in step: worn_, the names the avatar shows, and changes_, the queued notes for
 * the equip status. A tap enters through ChangeOutfit and a whole outfit through
 * ChangeOverallOutfit; both finish in FinalCheckOutfit, which puts the starting outfit back on a
 * bare avatar. The canShow and initialOutfit callbacks need to be set before Setup, because
 * without canShow every name shows as nothing and without initialOutfit the defaults are empty.
 */
#include "game/dressup/OutfitRules.h"

#include <algorithm>
#include <charconv>

#include "game/dressup/Category.h"

namespace game {

const std::vector<std::string>& OutfitRules::SingleCodes() {
  static const std::vector<std::string> codes{"fh", "fa", "mo", "dr", "ha", "bo", "to", "in",
                                              "gs", "ne", "bh", "ba", "fp", "sk", "rb"};
  return codes;
}

const std::vector<std::string>& OutfitRules::PairCodes() {
  static const std::vector<std::string> codes{"gl", "ey", "ea", "so", "sh", "ch", "wi",
                                              "mh", "th", "eb", "hr", "ho", "ta", "ph"};
  return codes;
}

bool OutfitRules::IsSingle(const std::string& code) {
  const auto& codes = SingleCodes();
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool OutfitRules::IsPair(const std::string& code) {
  const auto& codes = PairCodes();
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Gives every known code an entry from the start; ChangePairsPart relies on this, treating a
// category missing from the map as unknown.
OutfitRules::Worn OutfitRules::EmptyWorn() {
  Worn worn;
  for (const std::string& code : SingleCodes()) worn.singles[code] = "";
  for (const std::string& code : PairCodes()) worn.pairs[code] = {"", ""};
  return worn;
}

// Only the leading number is read, so "2x" gives 2. Text without a number, or with one too large
// for an int, gives 0, while "3" and "-1" give -1.
int OutfitRules::SideOf(const std::string& text) {
  int side = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  if (error != std::errc() || end == text.data()) return 0;
  return side >= 0 && side <= 2 ? side : -1;
}

std::string OutfitRules::Shown(const std::string& name) const {
  return !name.empty() && canShow && canShow(name) ? name : std::string();
}

std::string OutfitRules::StartingValue(const std::string& code) const {
  if (!initialOutfit) return {};
  const std::string* value = initialOutfit().Find(code);
  return value != nullptr ? *value : std::string();
}

bool OutfitRules::IsEmpty(const std::string& singleCode) const {
  auto found = worn_.singles.find(singleCode);
  return found == worn_.singles.end() || found->second.empty();
}

// The swap leaves the queue empty, so each note is handed out once.
std::vector<OutfitRules::EquipChange> OutfitRules::TakeEquipChanges() {
  std::vector<EquipChange> taken;
  taken.swap(changes_);
  return taken;
}

void OutfitRules::Setup() {
  defaultInner_ = StartingValue(Category::Inner);
  defaultBottom_ = StartingValue(Category::Bottom);
  static const Outfit none;
  ChangeOverallOutfit(initialOutfit ? initialOutfit() : none, true);
}

// The note carries the name as given, while worn_ gets it filtered by Shown. An item without a
// picture is therefore still recorded, yet IsEmpty treats its category as bare.
void OutfitRules::PutOn(const std::string& category, const std::string& name) {
  if (!IsSingle(category)) return;
  Note(category, name);
  worn_.singles[category] = Shown(name);
}

void OutfitRules::ChangeOutfit(const std::string& category, const std::string& name, int side) {
  if (side == Category::NoSide)
    ChangeSinglePart(category, name);
  else
    ChangePairsPart(category, name, side);
  // The other half of the hair exclusion is in ChangeSinglePart, which clears the tail hair
  // through ChangePairsPart directly and so does not come back through here.
  if (category == Category::TailHair) Remove(Category::BackHair);
  FinalCheckOutfit(true);
}

void OutfitRules::ChangeSinglePart(const std::string& category, const std::string& name) {
  if (!IsSingle(category)) return;
  // Taking off a dress, inner or bottom ends here with defaults put on; any other category falls
  // through and is emptied by the last PutOn.
  if (name.empty() && HandleTakeOff(category)) return;
  if (category == Category::Inner || category == Category::Bottom) {
    Remove(Category::Dress);
    // A dress leaves both halves empty, so choosing an inner over a dress notes three things in
    // order: dress emptied, default bottom on, chosen inner on.
    if (category == Category::Inner && IsEmpty(Category::Bottom)) PutOn(Category::Bottom, defaultBottom_);
    if (category == Category::Bottom && IsEmpty(Category::Inner)) PutOn(Category::Inner, defaultInner_);
  }
  if (category == Category::Dress) {
    Remove(Category::Inner);
    Remove(Category::Bottom);
  }
  if (category == Category::BackHair) ChangePairsPart(Category::TailHair, "", Category::BothSide);
  PutOn(category, name);
}

// Returns true when defaults were put on, which tells the caller not to write the empty name over
// them.
bool OutfitRules::HandleTakeOff(const std::string& category) {
  if (category == Category::Dress) {
    PutOn(Category::Inner, defaultInner_);
    PutOn(Category::Bottom, defaultBottom_);
    Remove(Category::Dress);
    return true;
  }
  if (category == Category::Inner) {
    PutOn(Category::Inner, defaultInner_);
    return true;
  }
  if (category == Category::Bottom) {
    PutOn(Category::Bottom, defaultBottom_);
    return true;
  }
  return false;
}

void OutfitRules::ChangePairsPart(const std::string& category, const std::string& name, int side) {
  auto found = worn_.pairs.find(category);
  if (found == worn_.pairs.end()) return;
  if (side == Category::BothSide) {
    // One note per side: the model hears of both images.
    for (std::string& shown : found->second) {
      Note(category, name);
      shown = Shown(name);
    }
    return;
  }
  // Past this check the side is a valid index into the two names.
  if (side != Category::LeftSide && side != Category::RightSide) return;
  Note(category, name);
  found->second[static_cast<std::size_t>(side)] = Shown(name);
}

// A bottom alone still counts as bare. The defaults are read again here because the starting
// outfit may differ from the one Setup saw. The reset passes mayReset as false; otherwise a
// starting outfit with no showable dress or inner would recurse without end.
void OutfitRules::FinalCheckOutfit(bool mayReset) {
  if (!IsEmpty(Category::Dress) || !IsEmpty(Category::Inner)) return;
  if (!mayReset) return;
  defaultInner_ = StartingValue(Category::Inner);
  defaultBottom_ = StartingValue(Category::Bottom);
  static const Outfit none;
  ApplyOutfit(initialOutfit ? initialOutfit() : none, true, false);
}

void OutfitRules::ChangeOverallOutfit(const Outfit& outfit, bool noteEquip) { ApplyOutfit(outfit, noteEquip, true); }

void OutfitRules::ApplyOutfit(const Outfit& given, bool noteEquip, bool mayReset) {
  static const Outfit none;
  // A copy: the outfit may be the equip status itself, which the notes empty.
  const Outfit outfit = given.Empty() ? (initialOutfit ? initialOutfit() : none) : given;
  TakeOffAll();
  // Queued ahead of the entries, so whoever replays the notes empties the old outfit before
  // filling in the new one.
  changes_.push_back({true, {}, {}});
  for (const auto& [key, name] : outfit) {
    if (IsSingle(key)) {
      if (noteEquip) Note(key, name);
      // TakeOffAll has already cleared the slot, so an empty name needs no write; for the skin,
      // which is not cleared, it means the current one stays.
      if (!name.empty()) worn_.singles[key] = Shown(name);
      continue;
    }
    const std::size_t cut = key.find('_');
    // "ey_2" splits into code "ey" and side 2; "ey" and "ey_2_1" are both skipped.
    if (cut == std::string::npos || key.find('_', cut + 1) != std::string::npos) continue;
    const std::string code = key.substr(0, cut);
    const int side = SideOf(key.substr(cut + 1));
    if (side < 0 || !IsPair(code)) continue;
    const std::size_t first = changes_.size();
    // The slot is already clear, so one note is enough here, where ChangePairsPart would queue two
    // for side 2.
    if (name.empty())
      Note(code, "");
    else
      ChangePairsPart(code, name, side);
    // Stamps only the notes this entry added: a named "ey_2" queued two, and both get side 2.
    for (std::size_t i = first; i < changes_.size(); ++i) changes_[i].side = side;
  }
  FinalCheckOutfit(mayReset);
}

void OutfitRules::TakeOffAll() {
  for (auto& [code, name] : worn_.singles)
    if (code != Category::Skin) name.clear();
  for (auto& [code, names] : worn_.pairs) names = {"", ""};
}

}  // namespace game
