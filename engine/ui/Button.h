#pragma once
// Button: runs its click listeners when pressed and released on it. Listeners set when a
// screen template is built are persistent; listeners added by code are runtime ones, and
// onClick.RemoveAllListeners removes only those (see UiEvent).

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
 public:
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& data) override;
  // Press: a click from code (the back key, the automation driver); ignored when the
  // button is not active, enabled and interactable.
  void Press();
};

}  // namespace engine
