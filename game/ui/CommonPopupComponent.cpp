/*
 * Fills the message popup and closes it. Open resets the slots, places the buttons, then starts
 * the show clip and sets the text when it ends. A slot without a callback, the cross and the back
 * key all lead to Close here, which shuts the buttons off before BasePopup::OnClose runs the close
 * clip.
 */
#include "game/ui/CommonPopupComponent.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/localization/LocalizeTerms.h"
#include "game/ui/PopupButton.h"

namespace game {

void CommonPopupComponent::Start() {
  // The window starts from a speck so the show clip grows it; it is the clip's object.
  if (engine::Animation* window = panelAnimation.Get()) SetMinimumLocalScale(window->GetGameObject().GetTransform());
  if (engine::Button* cross = closeButton.Get()) AddOnlyOneClickListener(cross, [this] { Close(); });
}

void CommonPopupComponent::Reset() {
  for (const engine::Ref<PopupButton>& slot : buttons) {
    PopupButton* button = slot.Get();
    if (button == nullptr) continue;
    button->popupCloseCallback = [this] { Close(); };
    button->GetGameObject().SetActive(false);
  }
  if (engine::Text* text = dialogMessage.Get()) text->SetText("");
}

void CommonPopupComponent::Open(const std::string& message, const ButtonList& buttonInfos,
                                std::function<void()> closeAction) {
  Reset();
  closeCallback = std::move(closeAction);
  // OnClose, the default, would leave the buttons pressable during the close clip.
  backAction = [this] { Close(); };
  // The element has no callback, so its press falls back to popupCloseCallback, set in Reset.
  std::vector<ButtonElement> elements =
      buttonInfos ? *buttonInfos : std::vector<ButtonElement>{ButtonElement(LocalizeTerms::Instance().Close(), nullptr)};
  auto place = [this](int slot, const ButtonElement& element) {
    if (slot < static_cast<int>(buttons.size()))
      if (PopupButton* button = buttons[slot].Get()) button->SetItem(element);
  };
  // Two elements fill slots 0 and 2 and leave 1 hidden; an empty list or three elements leave all
  // slots hidden.
  if (elements.size() == 2) {
    place(LEFT, elements[0]);
    place(RIGHT, elements[1]);
  } else if (elements.size() == 1) {
    place(MIDDLE, elements[0]);
  }
  // Held as a Ref, so a label gone before the clip ends is skipped.
  engine::Ref<engine::Text> label = dialogMessage;
  ShowWithAnimation([label, message] {
    if (engine::Text* text = label.Get()) text->SetText(message);
  });
}

void CommonPopupComponent::Open(const PopupElement& element) {
  Open(element.Message, element.ButtonElements, element.CloseCallback);
}

void CommonPopupComponent::Close() {
  for (const engine::Ref<PopupButton>& slot : buttons) {
    PopupButton* button = slot.Get();
    if (button != nullptr && button->IsEnabled() && button->GetGameObject().IsActiveInHierarchy()) button->Disable();
  }
  OnClose();
}

}  // namespace game
