/*
 * Decides when to ask for a review and carries out the answer. PromptReview checks two stored
 * preferences before it calls Show; OnRate writes one of them, the version, which keeps later
 * prompts away until the version changes.
 */
#include "game/title/RatePopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "game/core/Util.h"
#include "game/model/MainGameModel.h"

namespace game {

RatePopup* RatePopup::Show() {
  RatePopup* popup = Create<RatePopup>(kTemplatePath);
  if (popup == nullptr) return nullptr;
  bool paid = MainGameModel::Instance().IsFinishedBonusReview();
  if (engine::GameObject* icon = popup->diamondBonusIcon.Get()) icon->SetActive(!paid);
  if (!paid)
    if (engine::Text* label = popup->bonusAmountLabel.Get()) label->SetText(std::string("+").append(std::to_string(kBonusAmount)));
  popup->ShowWithAnimation(nullptr);
  return popup;
}

void RatePopup::OnRate() {
  // Stored and saved before the store page opens, so the record does not depend on the player
  // coming back.
  engine::PlayerPrefs::SetString(kDidGotoWriteReview, engine::Application::Version());
  engine::PlayerPrefs::Save();
  MainGameModel::Instance().BonusOnReview();
  Util::WriteReview();
  OnClose();
}

void RatePopup::PromptReview() {
  int count = engine::PlayerPrefs::GetInt(kCountPromptReview, 0);
  std::string reviewed = engine::PlayerPrefs::GetString(kDidGotoWriteReview, "");
  // Counts 0 to 3 let the prompt through and 4 stops it. A stored "1.0" blocks it only while the
  // game's version is "1.0" too.
  if (reviewed == engine::Application::Version() || count >= maxCountPromptReview) return;
  Show();
  engine::PlayerPrefs::SetInt(kCountPromptReview, count + 1);
  engine::PlayerPrefs::Save();
}

}  // namespace game
