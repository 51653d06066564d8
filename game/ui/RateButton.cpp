/*
 * Calls BonusOnReview first, then WriteReview, whose outcome is not checked here.
 */
#include "game/ui/RateButton.h"

#include "game/core/MainGameModel.h"
#include "game/core/Util.h"

namespace game {

void RateButton::OnRate() {
  MainGameModel::Instance().BonusOnReview();
  Util::WriteReview();
}

}  // namespace game
