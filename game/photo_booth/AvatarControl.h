#pragma once
// AvatarControl: the root of every object placed in the photo booth (an avatar, a
// decoration, pet or emoticon, a text bubble). It switches the object between answering a
// tap (None), following a drag (Drag) and turning its content (Rotate), and shows the
// selection frame while the booth has the object selected.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/photo_booth/AvatarControlStatus.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class DragObject;
class TouchRotateObject;

class AvatarControl : public engine::Component {
 public:
  engine::Ref<DragObject> dragObject;
  engine::Ref<TouchRotateObject> touchRotateObject;
  engine::Ref<engine::Button> button;
  // What a tap on the idle object does (the booth selects it); may be empty.
  std::function<void(AvatarControl*)> buttonAction;

  void ChangeMode(AvatarControlStatus status);
  AvatarControlStatus Mode() const { return mode; }

  // Content: the turned part (the first child), or null when there is none.
  engine::GameObject* Content() const;
  // SetSelected: shows or hides the selection frame around the content.
  void SetSelected(bool selected);
  bool IsSelected() const { return selected; }

 protected:
  void Start() override;

 private:
  void BuildSelectionFrame();

  engine::Ref<engine::GameObject> selectionFrame;
  AvatarControlStatus mode = AvatarControlStatus::None;
  bool selected = false;
};

}  // namespace game
