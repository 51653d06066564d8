/*
 * Builds the popup and a single language button as object trees and registers both under the paths
 * LanguagePopup asks for, so registration has to come before the first Show. The builders set the
 * references that LanguagePopup and LanguageButton read later. The texts start empty, and Show and
 * Setup fill them in.
 */
#include "game/title/LanguagePopupScreen.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/title/LanguageButton.h"
#include "game/title/LanguagePopup.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

// Shared by the button's face and its layout element, so the room kept in the list matches the
// picture.
constexpr Vector2 kButtonSize{760, 150};

GameObject* BuildLanguagePopup(GameObject* parent) {
  auto [root, frame, popup] = ui::NewFramedPopup<LanguagePopup>(parent, "LanguagePopup");

  ui::NewImage(frame, "Globe", "glyph_language", {-300, 485}, {100, 100});
  popup->label = ui::NewText(frame, "Label", "", 64, {40, 485}, {560, 110}, ui::kOnPink);
  popup->scrollRect = ui::NewScrollView(frame, "List", {0, -60}, {800, 840}, true, 40);
  ui::NewButton(frame, "CloseButton", "buttonPink_close", {400, 500}, {}, ui::Bind(popup, &LanguagePopup::OnClose));
  return root;
}

GameObject* BuildLanguageButton(GameObject* parent) {
  engine::Button* face = ui::NewButton(parent, "LanguageButton", "button_wide", {}, kButtonSize, nullptr);
  GameObject* object = &face->GetGameObject();
  auto* size = object->AddComponent<engine::LayoutElement>();
  size->preferredWidth = kButtonSize.x;
  size->preferredHeight = kButtonSize.y;
  // Setup writes to the first Text it finds under the button, so a Text added ahead of this one
  // would take the language's name instead.
  ui::NewText(object, "Label", "", 60, {0, 6}, {560, 130});
  auto* language = object->AddComponent<LanguageButton>();
  // 760 / 2 - 50 puts the mark at x = 330, 50 units in from the right edge at 380.
  engine::Image* mark = ui::NewImage(object, "CurrentMark", "check_badge", {kButtonSize.x / 2 - 50, 0});
  // The mark lies over the button, so presses on it have to reach the face below.
  mark->SetRaycastTarget(false);
  language->currentMark = &mark->GetGameObject();
  face->onClick.AddPersistentListener(ui::Bind(language, &LanguageButton::OnClick));
  return object;
}

}  // namespace

void RegisterLanguagePopupScreen() {
  engine::Templates::Register(LanguagePopup::kTemplatePath, BuildLanguagePopup);
  engine::Templates::Register(LanguagePopup::kButtonPath, BuildLanguageButton);
}

}  // namespace game
