#pragma once
// InputTextBubble: a placed text bubble. The player types its text; when editing ends the
// text stays, the bubble can be dragged and its delete button hides; a drag brings the
// field and the delete button back.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

namespace game {

class DragObject;

class InputTextBubble : public engine::Component {
 public:
  static constexpr const char* kPathPrefix = "InputTextBubble/";
  // The most characters a bubble holds; the text shrinks to fit the bubble up to it.
  static constexpr int kCharacterLimit = 60;

  engine::Ref<engine::InputField> input;
  engine::Ref<DragObject> dragObject;
  engine::Ref<engine::GameObject> buttonContainer;

  void OnEndEdit();
  void DeleteObject();

 protected:
  void Start() override;
};

}  // namespace game
