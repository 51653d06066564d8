#pragma once
// PopupButton: one of the three button slots of a message popup.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/ButtonElement.h"

namespace engine {
class Button;
}

namespace game {

class PopupButton : public engine::Component {
 public:
  // What a press does when the element has no callback (closes the popup it belongs to).
  std::function<void()> popupCloseCallback;
  // The slot's button; its click is wired to OnClick by the template.
  engine::Ref<engine::Button> button;

  // SetItem: shows the slot with the element's caption in its first label.
  void SetItem(ButtonElement item);
  const ButtonElement& Item() const { return element; }
  // OnClick: the element's callback with its Param when it has one (the popup stays open
  // unless the callback closes it), otherwise popupCloseCallback.
  void OnClick();
  // Disable: the button stops taking presses; it stays visible.
  void Disable();

 private:
  ButtonElement element;
};

}  // namespace game
