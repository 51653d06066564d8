#include "game/ui/PopupButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

void PopupButton::SetItem(ButtonElement item) {
  _item = std::move(item);
  GetGameObject().SetActive(true);
  if (auto* label = GetGameObject().GetComponentInChildren<engine::Text>(true)) label->SetText(_item.Label);
}

void PopupButton::OnClick() {
  if (_item.Callback) {
    // A copy: the callback may close or replace this popup while it runs.
    ButtonElement item = _item;
    item.Callback(item.Param);
    return;
  }
  if (PopupCloseCallback) {
    std::function<void()> close = PopupCloseCallback;
    close();
  }
}

void PopupButton::Disable() {
  if (engine::Button* b = button.Get()) b->SetEnabled(false);
}

}  // namespace game
