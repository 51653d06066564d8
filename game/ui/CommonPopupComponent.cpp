/*
 * Fills, sizes, shows and closes one message popup. Opening resets the slots, places the buttons,
 * measures the message to grow the window, and only then starts the show clip. A press reaches
 * Close() through a slot without a callback of its own, the cross or backAction, and the inherited
 * OnClose() finishes the job.
 */
#include "game/ui/CommonPopupComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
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
  // Must come before any slot is filled: it hides all of them, and SetItem shows again just those
  // in use.
  Reset();
  closeCallback = std::move(closeAction);
  backAction = [this] { Close(); };
  std::vector<ButtonElement> elements =
      buttonInfos ? *buttonInfos : std::vector<ButtonElement>{ButtonElement(LocalizeTerms::Instance().Close(), nullptr)};
  auto place = [this](int slot, const ButtonElement& element) {
    if (slot < static_cast<int>(buttons.size()))
      if (PopupButton* button = buttons[slot].Get()) button->SetItem(element);
  };
  if (elements.size() == 2) {
    place(LEFT, elements[0]);
    place(RIGHT, elements[1]);
  } else if (elements.size() == 1) {
    place(MIDDLE, elements[0]);
  }
  FitWindowTo(message);
  engine::Ref<engine::Text> label = dialogMessage;
  // The callback holds a Ref to the label instead of a plain pointer, so it does nothing if the
  // text is gone when the clip ends.
  ShowWithAnimation([label, message] {
    if (engine::Text* text = label.Get()) text->SetText(message);
  });
}

// Puts the message in the label just long enough to count its lines, then empties it again,
// because the text must stay unseen until the show clip has ended.
void CommonPopupComponent::FitWindowTo(const std::string& message) {
  engine::Text* text = dialogMessage.Get();
  engine::Animation* window = panelAnimation.Get();
  if (text == nullptr || window == nullptr) return;
  // Laid out in the box as it will be drawn (best fit takes its smallest size when nothing fits).
  text->SetText(message);
  engine::Transform& box = text->GetTransform();
  const float needed = static_cast<float>(text->Lines().size()) * text->LineHeight();
  text->SetText("");
  engine::Transform& frame = window->GetGameObject().GetTransform();
  const float room = kTallestWindow - frame.SizeDelta().y;
  // With a 620 high window and a 240 high box, a message needing 400 gives grow = min(160, 1080) =
  // 160: the window becomes 780, the header rises 80 and the buttons drop 80. Zero or less means
  // the message fits or the window has no room left.
  const float grow = std::min(std::ceil(needed - box.SizeDelta().y), room);
  if (grow <= 0) return;
  frame.SetSizeDelta(frame.SizeDelta() + engine::Vector2{0, grow});
  box.SetSizeDelta(box.SizeDelta() + engine::Vector2{0, grow});
  // The header (badge, cross) goes up and the buttons down by half each, the message between.
  auto shift = [grow](engine::GameObject* object, float direction) {
    if (object == nullptr) return;
    engine::Transform& t = object->GetTransform();
    t.SetAnchoredPosition(t.AnchoredPosition() + engine::Vector2{0, direction * grow / 2});
  };
  shift(badge.Get(), 1);
  if (engine::Button* cross = closeButton.Get()) shift(&cross->GetGameObject(), 1);
  for (const engine::Ref<PopupButton>& slot : buttons)
    if (PopupButton* button = slot.Get()) shift(&button->GetGameObject(), -1);
}

void CommonPopupComponent::Open(const PopupElement& element) {
  Open(element.Message, element.ButtonElements, element.CloseCallback);
}

void CommonPopupComponent::Close() {
  for (const engine::Ref<PopupButton>& slot : buttons) {
    PopupButton* button = slot.Get();
    // Slots hidden by Reset are skipped; the visible ones stop taking presses before the close
    // clip starts.
    if (button != nullptr && button->IsEnabled() && button->GetGameObject().IsActiveInHierarchy()) button->Disable();
  }
  OnClose();
}

}  // namespace game
