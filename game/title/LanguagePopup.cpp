/*
 * Opens the language popup and fills it with buttons. Show creates the popup from its template,
 * lets SetData build the list, writes the caption and only then starts the opening animation, so
 * the player never sees it half filled.
 */
#include "game/title/LanguagePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/localization/LocalizeTerms.h"
#include "game/title/LanguageButton.h"

namespace game {

LanguagePopup* LanguagePopup::Show() {
  LanguagePopup* popup = Create<LanguagePopup>(kTemplatePath);
  if (popup == nullptr) return nullptr;
  popup->SetData();
  if (engine::Text* caption = popup->label.Get()) caption->SetText(LocalizeTerms::Instance().ChooseLanguage());
  popup->ShowWithAnimation(nullptr);
  return popup;
}

void LanguagePopup::SetData() {
  engine::ScrollRect* list = scrollRect.Get();
  engine::Transform* content = list != nullptr ? list->content.Get() : nullptr;
  // Without a scroll view or its content there is no parent for the buttons; Show still goes on to
  // the caption and the animation.
  if (content == nullptr) return;
  CreateScrollList<DisplayLanguage, LanguageButton>(&content->GetGameObject(),
                                                    LocalizeTerms::Instance().DisplayLanguages, kButtonPath,
                                                    [](const DisplayLanguage& language, LanguageButton* button) {
                                                      if (button != nullptr) button->Setup(language);
                                                    });
  // Runs after the buttons are made, so the position is set on the filled list.
  ScrollToTop(list, true);
}

}  // namespace game
