/*
 * Fills one language button and answers its press. Setup stores the language that OnClick selects
 * later, so a button pressed without Setup would choose the default, ENGLISH.
 */
#include "game/title/LanguageButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/ads/HouseAdsSetup.h"
#include "game/localization/LocalizeTerms.h"

namespace game {

void LanguageButton::Setup(DisplayLanguage l) {
  lang = l;
  if (auto* label = GetGameObject().GetComponentInChildren<engine::Text>(true))
    label->SetText(LocalizeTerms::Instance().GetLanguageOwnName(l));
  if (engine::GameObject* mark = currentMark.Get()) mark->SetActive(l == LocalizeTerms::Instance().CurrentLanguage());
}

void LanguageButton::OnClick() {
  // The choice comes first, because the reloaded scene takes its texts from the current language.
  LocalizeTerms::Instance().SelectLanguage(lang);
  HouseAdsSetup::ShowCurrentLanguage();  // the ads outlive the scene
  engine::SceneManager::ReloadActiveScene();
}

}  // namespace game
