/*
 * Asks the model for the review bonus, then opens the store page.
 */
#include "game/title/RateButton.h"

#include "game/core/Util.h"
#include "game/model/MainGameModel.h"

namespace game {

void RateButton::OnRate() {
  MainGameModel::Instance().BonusOnReview();
  Util::WriteReview();
}

}  // namespace game
