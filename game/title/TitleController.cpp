/*
 * Sets up the title in Start and answers its buttons. Start fills the strip of apps, sets up the
 * ads and writes the captions. The handlers are static and use no member, so the template can bind
 * them as plain functions.
 */
#include "game/title/TitleController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobsHelper.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SceneControl.h"
#include "game/core/Util.h"
#include "game/localization/LocalizeTerms.h"
#include "game/title/LanguagePopup.h"
#include "game/title/MyAppButton.h"
#include "game/title/PlayerDataGate.h"
#include "game/ui/OnlineCheck.h"

namespace game {

void TitleController::Start() {
  // With no list in the scene only the strip is skipped; the ads, the check and the captions still
  // follow.
  if (engine::ScrollRect* list = scroll.Get(); list != nullptr && list->content.Get() != nullptr) {
    std::vector<MyApp> apps = Util::GetMyApps();
    // Hides the caption and card too, which would otherwise frame an empty strip.
    if (engine::GameObject* block = moreAppsBlock.Get()) block->SetActive(!apps.empty());
    CreateScrollList<MyApp, MyAppButton>(&list->content->GetGameObject(), apps, MyAppButton::kTemplatePath,
                                         [](const MyApp& app, MyAppButton* button) {
                                           if (button != nullptr) button->SetContent(app);
                                         });
    ScrollToLeft(list, true);
  }
  AdmobsHelper::Instance().Setup();
  // The result is not used here; OnGamePlay checks again and holds the player back if it fails.
  OnlineCheck::DidMeetRequirementToPlay();
  LocalizeTerms& terms = LocalizeTerms::Instance();
  // The template leaves these labels empty, so they have no words until now.
  if (engine::Text* t = moreAppText.Get()) t->SetText(terms.MoreApps());
  if (engine::Text* t = privacy.Get()) t->SetText(terms.PrivacyPolicy());
  if (engine::Text* t = playNow.Get()) t->SetText(terms.PlayNow());
}

void TitleController::OnGamePlay() {
  if (!OnlineCheck::DidMeetRequirementToPlay()) return;
  // The scene change goes in as a callback, because it may have to wait until a repair message is
  // closed.
  PlayerDataGate::OpenForPlay([] { SceneControl::Instance()->GotoScene("GamePlay"); });
}

void TitleController::OnMoreApp() { Util::OnMoreApp(); }
void TitleController::OnPrivacyPolicy() { Util::OnPrivacyPolicy(); }
void TitleController::OnTwitter() { Util::OnFollowTwitter(); }
void TitleController::OnChangeLanguage() { LanguagePopup::Show(); }
void TitleController::OnExit() { engine::Application::Quit(); }

}  // namespace game
