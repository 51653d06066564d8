#pragma once
// Pointer event handlers. A component takes an event by deriving from its handler class;
// the EventSystem delivers each event to the nearest active, enabled component with that
// handler, from the touched object up through its parents.

#include <string>

#include "engine/backend/InputEvent.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// PointerEventData: one pointer's state, positions in canvas units (y up).
struct PointerEventData {
  int pointerId = 0;
  Vector2 position;
  Vector2 delta;          // movement since the previous event of this pointer
  Vector2 pressPosition;  // where it went down
  Ref<GameObject> hitObject;    // the graphic under the pointer now
  Ref<GameObject> pointerPress;  // the object that took the press (click handler)
  Ref<GameObject> pointerDrag;   // the object being dragged
  bool dragging = false;
  bool pressTaken = false;  // a handler took the press when the pointer went down
  bool eligibleForClick = false;
  bool useDragThreshold = true;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class InitializePotentialDragHandler {
 public:
  virtual ~InitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void OnDrop(PointerEventData& data) = 0;
};

// TextInputReceiver: the widget that has the keyboard (an input field being edited).
class TextInputReceiver {
 public:
  virtual ~TextInputReceiver() = default;
  virtual void OnTextInput(const std::string& text) = 0;
  virtual void OnTextEditing(const std::string& composition, int cursor) = 0;
  virtual void OnEditKey(KeyCode key) = 0;
  // OnFocusLost: another object was pressed, or the receiver was replaced.
  virtual void OnFocusLost() = 0;
};

}  // namespace engine
