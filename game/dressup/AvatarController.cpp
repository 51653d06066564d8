#include "game/dressup/AvatarController.h"

#include <charconv>

#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/dressup/Category.h"
#include "game/model/MainGameModel.h"

namespace game {
namespace {

const std::string& StartingValue(const std::string& code) {
  static const std::string none;
  const std::string* value = MainGameModel::Instance().InitialOutfit().Find(code);
  return value != nullptr ? *value : none;
}

// SideOf: the side written after the "_" of an outfit key. Text that is not a number
// counts as the left side (older saves wrote such keys); a number outside 0..2 is -1.
int SideOf(const std::string& text) {
  int side = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  if (error != std::errc() || end == text.data()) return 0;
  return side >= 0 && side <= 2 ? side : -1;
}

}  // namespace

void AvatarController::Awake() {
  singleParts_ = GetSigleParts();
  pairsParts_ = GetPairParts();
  std::vector<std::string> codes;
  for (const auto& [code, images] : pairsParts_) codes.push_back(code);
  MainGameModel::Instance().SetPairedCategories(codes);
}

AvatarController::SingleParts AvatarController::GetSigleParts() const {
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

const std::array<AvatarController::ImageRef, 2>* AvatarController::Pair(const std::string& code) const {
  for (const auto& [c, images] : pairsParts_)
    if (c == code) return &images;
  return nullptr;
}

engine::Image* AvatarController::ImageOf(const std::string& category, int side) const {
  if (side < 0) return Single(category);
  const auto* images = Pair(category);
  return images != nullptr && side <= 1 ? (*images)[static_cast<std::size_t>(side)].Get() : nullptr;
}

bool AvatarController::IsEmpty(const ImageRef& image) const {
  engine::Image* i = image.Get();
  return i == nullptr || i->GetSprite() == nullptr;
}

void AvatarController::BasicSetup(const std::string& g) {
  gender = g;
  defaultInner = StartingValue(Category::Inner);
  defaultBottom = StartingValue(Category::Bottom);
  ChangeOverallOutfit(MainGameModel::Instance().InitialOutfit(), true);
}

SpritePtr AvatarController::GetSpriteBy(const std::string& spriteName, const std::string& category,
                                        bool isUpdateEqiup) {
  MainGameModel& model = MainGameModel::Instance();
  if (isUpdateEqiup) model.UpdateEquipStatus(gender, category, spriteName);
  if (spriteName.empty()) return nullptr;
  return model.GetSpriteBy(gender, spriteName);
}

void AvatarController::PutOn(const std::string& category, const std::string& spriteName) {
  engine::Image* image = Single(category);
  if (image == nullptr) return;
  ChangeSprite(image, GetSpriteBy(spriteName, category, true));
}

void AvatarController::ChangeOutfit(const std::string& category, const std::string& spriteName, int side) {
  if (side == Category::NoSide)
    ChangeSinglePart(category, spriteName);
  else
    ChangePairsPart(category, spriteName, side);
  if (category == Category::TailHair) Remove(Category::BackHair);
  FinalCheckOutfit();
}

void AvatarController::ChangeSinglePart(const std::string& category, const std::string& spriteName) {
  if (Single(category) == nullptr) return;
  if (spriteName.empty() && HandleTakeOff(category)) return;
  if (category == Category::Inner || category == Category::Bottom) {
    Remove(Category::Dress);
    if (category == Category::Inner && IsEmpty(bottom)) PutOn(Category::Bottom, defaultBottom);
    if (category == Category::Bottom && IsEmpty(inner)) PutOn(Category::Inner, defaultInner);
  }
  if (category == Category::Dress) {
    Remove(Category::Inner);
    Remove(Category::Bottom);
  }
  if (category == Category::BackHair) ChangePairsPart(Category::TailHair, "", Category::BothSide);
  PutOn(category, spriteName);
}

bool AvatarController::HandleTakeOff(const std::string& category) {
  if (category == Category::Dress) {
    PutOn(Category::Inner, defaultInner);
    PutOn(Category::Bottom, defaultBottom);
    Remove(Category::Dress);
    return true;
  }
  if (category == Category::Inner) {
    PutOn(Category::Inner, defaultInner);
    return true;
  }
  if (category == Category::Bottom) {
    PutOn(Category::Bottom, defaultBottom);
    return true;
  }
  return false;
}

void AvatarController::ChangePairsPart(const std::string& category, const std::string& spriteName, int side) {
  const auto* images = Pair(category);
  if (images == nullptr) return;
  if (side == Category::BothSide) {
    for (const ImageRef& image : *images) ChangeSprite(image.Get(), GetSpriteBy(spriteName, category, true));
    return;
  }
  if (side != Category::LeftSide && side != Category::RightSide) return;
  ChangeSprite((*images)[static_cast<std::size_t>(side)].Get(), GetSpriteBy(spriteName, category, true));
}

void AvatarController::FinalCheckOutfit(bool mayReset) {
  if (dress.Get() == nullptr || inner.Get() == nullptr) return;
  if (!IsEmpty(dress) || !IsEmpty(inner)) return;
  if (!mayReset) return;
  defaultInner = StartingValue(Category::Inner);
  defaultBottom = StartingValue(Category::Bottom);
  ApplyOutfit(MainGameModel::Instance().InitialOutfit(), true, false);
}

void AvatarController::ChangeOverallOutfit(const Outfit& outfit, bool isUpdateEquip) {
  ApplyOutfit(outfit, isUpdateEquip, true);
}

void AvatarController::ApplyOutfit(const Outfit& given, bool isUpdateEquip, bool mayReset) {
  MainGameModel& model = MainGameModel::Instance();
  // A copy: the outfit may be the equip status itself, which is emptied below.
  const Outfit outfit = given.Empty() ? model.InitialOutfit() : given;
  TakeOffAll();
  model.EmptyCurrentEquippedItems(gender);
  for (const auto& [key, name] : outfit) {
    if (name.empty()) continue;
    if (engine::Image* image = Single(key)) {
      ChangeSprite(image, GetSpriteBy(name, key, isUpdateEquip));
      continue;
    }
    const std::size_t cut = key.find('_');
    if (cut == std::string::npos || key.find('_', cut + 1) != std::string::npos) continue;
    const std::string code = key.substr(0, cut);
    const int side = SideOf(key.substr(cut + 1));
    if (side < 0 || Pair(code) == nullptr) continue;
    ChangePairsPart(code, name, side);
  }
  FinalCheckOutfit(mayReset);
}

void AvatarController::TakeOffAll() {
  for (const auto& [code, image] : singleParts_)
    if (code != Category::Skin) ChangeSprite(image.Get(), nullptr);
  for (const auto& [code, images] : pairsParts_)
    for (const ImageRef& image : images) ChangeSprite(image.Get(), nullptr);
}

}  // namespace game
