/*
 * Lets one placed object answer either taps, drags or turns by enabling just one of its three
 * input components per mode. Start finds or adds those components, hooks up the tap and ends in
 * the idle mode. The owner must set buttonAction before Start runs, because that is also what
 * decides whether a selection frame is built.
 */
#include "game/photo_booth/AvatarControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/ExtensionMethods.h"
#include "game/photo_booth/DragObject.h"
#include "game/photo_booth/SelectionFrame.h"
#include "game/photo_booth/TouchRotateObject.h"

namespace game {

// The content is recognised by position alone, so anything else added under this object must come
// after it.
engine::GameObject* AvatarControl::Content() const {
  const engine::Transform& t = GetTransform();
  return t.ChildCount() > 0 ? &t.GetChild(0)->GetGameObject() : nullptr;
}

void AvatarControl::Start() {
  engine::GameObject& self = GetGameObject();
  // A template may bring its own drag handler (a text bubble does): use it rather than
  // adding a second one, which would move the object twice as far.
  DragObject* drag = self.GetComponent<DragObject>();
  if (drag == nullptr) drag = self.AddComponent<DragObject>();
  dragObject = drag;
  if (engine::GameObject* content = Content()) {
    TouchRotateObject* rotate = content->GetComponent<TouchRotateObject>();
    if (rotate == nullptr) rotate = content->AddComponent<TouchRotateObject>();
    touchRotateObject = rotate;
  }
  engine::Button* b = self.GetComponent<engine::Button>();
  if (b == nullptr) b = self.AddComponent<engine::Button>();
  b->SetTransition(engine::Selectable::Transition::None);
  button = b;
  // buttonAction is read at the moment of the tap, so replacing it later takes effect without a
  // new listener.
  AddOnlyOneClickListener(b, [this] {
    if (buttonAction) buttonAction(this);
  });
  // Only what the booth can select gets a frame (text bubbles are never selected).
  if (buttonAction) BuildSelectionFrame();
  // Comes last because it needs the references stored above; a mode chosen before Start is reset
  // to None here.
  ChangeMode(AvatarControlStatus::None);
}

void AvatarControl::ChangeMode(AvatarControlStatus status) {
  mode = status;
  TouchRotateObject* rotate = touchRotateObject.Get();
  DragObject* drag = dragObject.Get();
  engine::Button* b = button.Get();
  switch (status) {
    case AvatarControlStatus::Rotate:
      if (rotate) rotate->SetEnabled(true);
      if (drag) drag->SetEnabled(false);
      if (b) b->SetEnabled(false);
      break;
    case AvatarControlStatus::Drag:
      if (rotate) rotate->SetEnabled(false);
      if (drag) drag->SetEnabled(true);
      if (b) b->SetEnabled(false);
      break;
    // A value outside the enum also ends up here and is stored as None, so Mode() matches what is
    // enabled.
    default:
      mode = AvatarControlStatus::None;
      if (rotate) rotate->SetEnabled(false);
      if (drag) drag->SetEnabled(false);
      if (b) b->SetEnabled(true);
      break;
  }
}

void AvatarControl::BuildSelectionFrame() {
  engine::GameObject* content = Content();
  if (content == nullptr || selectionFrame.Get() != nullptr) return;
  engine::GameObject* frame = SelectionFrame::Create(&GetGameObject(), content);
  // SetSelected may have been called before the frame existed; the remembered flag gives the frame
  // the right state.
  frame->SetActive(selected);
  selectionFrame = frame;
}

void AvatarControl::SetSelected(bool isSelected) {
  selected = isSelected;
  if (engine::GameObject* frame = selectionFrame.Get()) frame->SetActive(isSelected);
}

}  // namespace game
