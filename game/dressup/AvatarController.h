#pragma once
// AvatarController: one avatar on screen, a stack of 43 images (one per single category,
// a left and a right one per pair category). It applies the outfit rules — a dress and an
// inner/bottom exclude each other, the inner and the bottom fall back to their defaults,
// back hair and tail hair exclude each other, a bare avatar returns to the starting
// outfit — and keeps the gender's equip status in the game model up to date.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/BaseSpriteModel.h"
#include "game/dressup/AvatarSlot.h"

namespace engine {
class Image;
}

namespace game {

class AvatarController : public engine::Component {
 public:
  using ImageRef = engine::Ref<engine::Image>;
  using SingleParts = std::vector<std::pair<std::string, ImageRef>>;
  using PairParts = std::vector<std::pair<std::string, std::array<ImageRef, 2>>>;

  // The images, set by the avatar template.
  ImageRef frontHair, backHair, inner, bottom, dress, hat, glasses, leftEye, rightEye, leftHand, rightHand, mouth,
      leftSock, rightSock, leftShoe, rightShoe, leftCheek, rightCheek, leftEarring, rightEarring, neck, faceCover,
      top, leftWing, rightWing, leftMidHair, rightMidHair, leftTailHair, rightTailHair, leftEyebrow, rightEyebrow,
      leftHorn, rightHorn, leftHairRibbon, rightHairRibbon, facePaint, bodyAcc, skin, leftTail, rightTail,
      ribbonBack, leftPointHair, rightPointHair;

  std::string gender = "female";

  const SingleParts& singleParts() const { return singleParts_; }
  const PairParts& pairsParts() const { return pairsParts_; }
  const std::string& DefaultInner() const { return defaultInner; }
  const std::string& DefaultBottom() const { return defaultBottom; }

  // BasicSetup: takes the gender and its default inner and bottom, then wears the
  // starting outfit.
  void BasicSetup(const std::string& g);
  // ChangeOutfit: one category; side -1 for a single category, 0, 1 or 2 for a pair.
  // An empty name takes the item off. Unknown codes and sides change nothing.
  void ChangeOutfit(const std::string& category, const std::string& spriteName, int side);
  void ChangeSinglePart(const std::string& category, const std::string& spriteName);
  void ChangePairsPart(const std::string& category, const std::string& spriteName, int side);
  // ChangeOverallOutfit: the whole outfit in its order; entries this avatar cannot show
  // (unknown codes, sides outside 0..2, keys with more than one "_") are skipped.
  void ChangeOverallOutfit(const Outfit& outfit, bool isUpdateEquip);
  // TakeOffAll: every image but the skin shows nothing; nothing is recorded.
  void TakeOffAll();

  // The image showing a category (side 0 or 1 for a pair), or null.
  engine::Image* ImageOf(const std::string& category, int side = -1) const;

 protected:
  void Awake() override;

 private:
  bool HandleTakeOff(const std::string& category);
  // FinalCheckOutfit: a bare avatar (no dress, no inner) goes back to the starting
  // outfit — once: if even that cannot be shown, it stays as it is rather than retrying.
  void FinalCheckOutfit(bool mayReset = true);
  void ApplyOutfit(const Outfit& outfit, bool isUpdateEquip, bool mayReset);
  SpritePtr GetSpriteBy(const std::string& spriteName, const std::string& category, bool isUpdateEqiup);
  void PutOn(const std::string& category, const std::string& spriteName);
  void Remove(const std::string& category) { PutOn(category, ""); }
  bool IsEmpty(const ImageRef& image) const;
  engine::Image* Single(const std::string& code) const;
  const std::array<ImageRef, 2>* Pair(const std::string& code) const;
  SingleParts GetSigleParts() const;
  PairParts GetPairParts() const;

  SingleParts singleParts_;
  PairParts pairsParts_;
  std::string defaultBottom;
  std::string defaultInner;
};

}  // namespace game
