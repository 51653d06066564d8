/*
 * Alternates a placed bubble between typing and dragging: Start leaves dragging off, OnEndEdit
 * swaps the field for dragging, and the begin-drag callback turns the field and the delete button
 * on again.
 */
#include "game/photo_booth/InputTextBubble.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "game/photo_booth/DragObject.h"

namespace game {

void InputTextBubble::Start() {
  engine::GameObject& self = GetGameObject();
  input = self.GetComponent<engine::InputField>();
  dragObject = self.GetComponent<DragObject>();
  DragObject* drag = dragObject.Get();
  if (drag == nullptr) return;
  // The bubble starts out in typing; with dragging on from the start it could be moved before its
  // text was entered.
  drag->SetEnabled(false);
  drag->beginDragAction = [this](engine::GameObject*) {
    if (engine::InputField* field = input.Get()) field->SetEnabled(true);
    if (engine::GameObject* buttons = buttonContainer.Get()) buttons->SetActive(true);
  };
  drag->endDragAction = [](engine::GameObject*) {};
}

void InputTextBubble::OnEndEdit() {
  if (engine::InputField* field = input.Get()) field->SetEnabled(false);
  if (DragObject* drag = dragObject.Get()) drag->SetEnabled(true);
  if (engine::GameObject* buttons = buttonContainer.Get()) buttons->SetActive(false);
}

void InputTextBubble::DeleteObject() { engine::Object::Destroy(&GetGameObject()); }

}  // namespace game
