/*
 * Keeps an avatar's images in step with its outfit rules. Awake copies the image fields into two
 * tables keyed by category code and gives the rules their callbacks, so it must run before an
 * outfit changes. After that each public change goes through Apply, which alters the rules,
 * redraws the images from the rules' current state and passes the resulting equip changes to the
 * model.
 */
#include "game/dressup/AvatarController.h"

#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/model/MainGameModel.h"

namespace game {

void AvatarController::Awake() {
  singleParts_ = GetSingleParts();
  pairsParts_ = GetPairParts();
  // The callback reads gender when it is called, so a gender set later in BasicSetup applies
  // without binding it again.
  rules_.canShow = [this](const std::string& name) {
    return MainGameModel::Instance().GetSpriteBy(gender, name) != nullptr;
  };
  rules_.initialOutfit = []() -> const Outfit& { return MainGameModel::Instance().InitialOutfit(); };
  // A view that does not record leaves the model's list of paired categories untouched.
  if (!recordsEquipStatus) return;
  std::vector<std::string> codes;
  for (const auto& [code, images] : pairsParts_) codes.push_back(code);
  MainGameModel::Instance().SetPairedCategories(codes);
}

// The table holds copies of the references taken in Awake; a field assigned after that does not
// reach the table that Show walks.
AvatarController::SingleParts AvatarController::GetSingleParts() const {
  return {{"fh", frontHair}, {"fa", faceCover}, {"mo", mouth},   {"dr", dress},     {"ha", hat},
          {"bo", bottom},    {"to", top},       {"in", inner},   {"gs", glasses},   {"ne", neck},
          {"bh", backHair},  {"ba", bodyAcc},   {"fp", facePaint}, {"sk", skin},    {"rb", ribbonBack}};
}

AvatarController::PairParts AvatarController::GetPairParts() const {
  return {{"gl", {leftHand, rightHand}},         {"ey", {leftEye, rightEye}},
          {"ea", {leftEarring, rightEarring}},   {"so", {leftSock, rightSock}},
          {"sh", {leftShoe, rightShoe}},         {"ch", {leftCheek, rightCheek}},
          {"wi", {leftWing, rightWing}},         {"mh", {leftMidHair, rightMidHair}},
          {"th", {leftTailHair, rightTailHair}}, {"eb", {leftEyebrow, rightEyebrow}},
          {"hr", {leftHairRibbon, rightHairRibbon}}, {"ho", {leftHorn, rightHorn}},
          {"ta", {leftTail, rightTail}},         {"ph", {leftPointHair, rightPointHair}}};
}

engine::Image* AvatarController::Single(const std::string& code) const {
  for (const auto& [c, image] : singleParts_)
    if (c == code) return image.Get();
  return nullptr;
}

// The pointer leads into pairsParts_ and holds only while that vector is not reassigned, which
// happens in Awake.
const std::array<AvatarController::ImageRef, 2>* AvatarController::Pair(const std::string& code) const {
  for (const auto& [c, images] : pairsParts_)
    if (c == code) return &images;
  return nullptr;
}

// Any negative side means a single category. A pair has images 0 and 1 only, so side 2, which
// means both when changing an outfit, gives null here.
engine::Image* AvatarController::ImageOf(const std::string& category, int side) const {
  if (side < 0) return Single(category);
  const auto* images = Pair(category);
  return images != nullptr && side <= 1 ? (*images)[static_cast<std::size_t>(side)].Get() : nullptr;
}

template <class Change>
void AvatarController::Apply(Change&& change) {
  // The rules change first because Show and Record both read what that change left in them.
  change(rules_);
  Show();
  Record();
}

// Every image is shown anew: a name alone does not say which gender's picture it was.
void AvatarController::Show() {
  MainGameModel& model = MainGameModel::Instance();
  auto show = [&](engine::Image* image, const std::string& name) {
    ChangeSprite(image, name.empty() ? nullptr : model.GetSpriteBy(gender, name));
  };
  const OutfitRules::Worn& worn = rules_.Current();
  // Names are fetched with at(), so the rules must hold an entry for each code listed in
  // GetSingleParts and GetPairParts.
  for (const auto& [code, image] : singleParts_) show(image.Get(), worn.singles.at(code));
  for (const auto& [code, images] : pairsParts_) {
    const auto& names = worn.pairs.at(code);
    for (std::size_t side = 0; side < 2; ++side) show(images[side].Get(), names[side]);
  }
}

void AvatarController::Record() {
  // Taken before the early return, so the rules hand over their changes after each Apply even when
  // nothing is recorded.
  std::vector<OutfitRules::EquipChange> changes = rules_.TakeEquipChanges();
  if (!recordsEquipStatus) return;
  MainGameModel& model = MainGameModel::Instance();
  for (const OutfitRules::EquipChange& change : changes) {
    if (change.emptyAll) {
      model.EmptyCurrentEquippedItems(gender);
    } else if (change.side >= 0) {
      // Under the entry's own side: the side mode is lent for the one record.
      const int mode = model.GetCurrentPairMode(gender, change.category);
      model.UpdateCurrentPairMode(gender, change.category, change.side);
      model.UpdateEquipStatus(gender, change.category, change.name);
      // Puts back the mode read above: recording side 0 while the player has mode 2 selected
      // leaves mode 2 selected.
      model.UpdateCurrentPairMode(gender, change.category, mode);
    } else {
      model.UpdateEquipStatus(gender, change.category, change.name);
    }
  }
}

void AvatarController::BasicSetup(Gender g) {
  // Set before Apply, since canShow, Show and Record all use the gender while the setup runs.
  gender = g;
  Apply([](OutfitRules& rules) { rules.Setup(); });
}

void AvatarController::ChangeOutfit(const std::string& category, const std::string& spriteName, int side) {
  Apply([&](OutfitRules& rules) { rules.ChangeOutfit(category, spriteName, side); });
}

void AvatarController::ChangeSinglePart(const std::string& category, const std::string& spriteName) {
  Apply([&](OutfitRules& rules) { rules.ChangeSinglePart(category, spriteName); });
}

void AvatarController::ChangePairsPart(const std::string& category, const std::string& spriteName, int side) {
  Apply([&](OutfitRules& rules) { rules.ChangePairsPart(category, spriteName, side); });
}

void AvatarController::ChangeOverallOutfit(const Outfit& outfit, bool isUpdateEquip) {
  Apply([&](OutfitRules& rules) { rules.ChangeOverallOutfit(outfit, isUpdateEquip); });
}

void AvatarController::TakeOffAll() {
  Apply([](OutfitRules& rules) { rules.TakeOffAll(); });
}

}  // namespace game
