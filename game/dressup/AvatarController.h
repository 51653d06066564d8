#pragma once
// AvatarController: one avatar on screen, a stack of 43 images (one per single category,
// a left and a right one per pair category). It shows what its OutfitRules say the avatar
// wears and, when it is the dress-up screen's avatar (recordsEquipStatus), passes their
// notes on to the gender's equip status in the game model.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Gender.h"
#include "game/dressup/AvatarSlot.h"
#include "game/dressup/OutfitRules.h"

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

  Gender gender = Gender::Female;
  // recordsEquipStatus: the dress-up screen's avatar keeps the gender's equip status (and
  // the pair sides) in the model; a view that only shows an outfit turns it off before
  // it wakes (in its template).
  bool recordsEquipStatus = true;

  const SingleParts& singleParts() const { return singleParts_; }
  const PairParts& pairsParts() const { return pairsParts_; }
  const std::string& DefaultInner() const { return rules_.DefaultInner(); }
  const std::string& DefaultBottom() const { return rules_.DefaultBottom(); }
  const OutfitRules::Worn& Worn() const { return rules_.Current(); }

  // BasicSetup: takes the gender and its default inner and bottom, then wears the
  // starting outfit.
  void BasicSetup(Gender g);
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
  // Apply: runs `change` on the rules, then shows what changed and records the notes.
  template <class Change>
  void Apply(Change&& change);
  void Show();
  void Record();
  engine::Image* Single(const std::string& code) const;
  const std::array<ImageRef, 2>* Pair(const std::string& code) const;
  SingleParts GetSingleParts() const;
  PairParts GetPairParts() const;

  SingleParts singleParts_;
  PairParts pairsParts_;
  OutfitRules rules_;
};

}  // namespace game
