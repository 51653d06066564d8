#include "game/ui/PopupButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void PopupButton::SetItem(ButtonElement item) {
  element = std::move(item);
  GetGameObject().SetActive(true);
  if (auto* label = GetGameObject().GetComponentInChildren<engine::Text>(true)) label->SetText(element.Label);
}

void PopupButton::OnClick() {
  if (element.Callback) {
    // A copy: the callback may close or replace this popup while it runs.
    ButtonElement item = element;
    item.Callback(item.Param);
    return;
  }
  if (popupCloseCallback) {
    std::function<void()> close = popupCloseCallback;
    close();
  }
}

void PopupButton::Disable() {
  if (engine::Button* b = button.Get()) b->SetEnabled(false);
}

}  // namespace game
