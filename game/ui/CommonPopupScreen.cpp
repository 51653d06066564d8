#include "game/ui/CommonPopupScreen.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/CommonPopup.h"
#include "game/ui/CommonPopupComponent.h"
#include "game/ui/PopupButton.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

// Layout on the small popup frame (880 x 620, pink header 150 high).
constexpr Vector2 kWindowSize{880, 620};
constexpr Vector2 kMessageAt{0, 25};
constexpr Vector2 kMessageBox{780, 240};
constexpr Vector2 kBadgeAt{0, 235};
constexpr float kButtonY = -215;
constexpr float kSideButtonX = 200;
constexpr Vector2 kCrossAt{390, 260};
// The frame's header and button strip stay whole when it grows; only the cream middle stretches.
constexpr engine::Image::SliceBorder kFrameBorder{70, 240, 70, 200};

PopupButton* NewSlot(GameObject* window, const char* name, const char* face, float x) {
  engine::Button* button = ui::NewButton(window, name, face, {x, kButtonY}, {}, nullptr);
  ui::NewText(&button->GetGameObject(), "Label", "", 50, {0, 6}, {340, 110}, ui::kInk);
  auto* slot = button->GetGameObject().AddComponent<PopupButton>();
  slot->button = button;
  button->onClick.AddPersistentListener(ui::Bind(slot, &PopupButton::OnClick));
  return slot;
}

GameObject* BuildCommonPopup(GameObject* parent) {
  GameObject* root = ui::NewStretched(parent, "CommonPopup");
  ui::NewShade(root);
  engine::Animation* window = ui::NewPopupWindow(root, "popup_small");
  GameObject* frame = &window->GetGameObject();
  // Sliced, so a window grown for a long message keeps its header, corners and shadow.
  auto* face = frame->GetComponent<engine::Image>();
  face->SetType(engine::Image::Type::Sliced);
  face->SetBorder(kFrameBorder);
  frame->GetTransform().SetSizeDelta(kWindowSize);

  auto* popup = root->AddComponent<CommonPopupComponent>();
  popup->panelAnimation = window;
  popup->badge = &ui::NewImage(frame, "Badge", "glyph_info", kBadgeAt, {96, 96})->GetGameObject();
  popup->dialogMessage = ui::NewText(frame, "Message", "", 52, kMessageAt, kMessageBox);
  // A long message (one naming a folder and a file) shrinks to fit rather than overflow.
  popup->dialogMessage->SetBestFit(true, 24, 52);
  popup->buttons = {NewSlot(frame, "LeftButton", "button_pill", -kSideButtonX),
                    NewSlot(frame, "MiddleButton", "button_pill_pink", 0),
                    NewSlot(frame, "RightButton", "button_pill_pink", kSideButtonX)};
  popup->closeButton = ui::NewButton(frame, "CloseButton", "buttonPink_close", kCrossAt, {}, nullptr);
  return root;
}

}  // namespace

void RegisterCommonPopupScreen() { engine::Templates::Register(CommonPopup::kTemplatePath, BuildCommonPopup); }

}  // namespace game
