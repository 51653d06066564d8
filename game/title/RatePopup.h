#pragma once
// RatePopup: asks the player for a review, with a one-time diamond bonus, and leads to the
// store page of the game ("Share/RatePopup").

#include "engine/core/Ref.h"
#include "game/ui/BasePopup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class RatePopup : public BasePopup {
 public:
  static constexpr const char* kDidGotoWriteReview = "kDidGotoWriteReview";
  static constexpr const char* kTemplatePath = "Share/RatePopup";
  static constexpr int kBonusAmount = 50000;
  // The stored count of prompts (the key's spelling is what saved preferences hold).
  static constexpr const char* kCountPromptReview = "kCountPromReview";
  static constexpr int maxCountPromptReview = 4;

  engine::Ref<engine::GameObject> diamondBonusIcon;
  engine::Ref<engine::Text> bonusAmountLabel;

  // Show: the popup, with the bonus only while it has not been paid.
  static RatePopup* Show();
  // PromptReview: the popup, at most four times per installation, and not again in a
  // version in which the player went to review.
  static void PromptReview();
  // OnRate: remembers this version as reviewed, pays the bonus (once per installation),
  // opens the store page and closes.
  void OnRate();
};

}  // namespace game
