#pragma once
// Input: what the keyboard and pointers did this frame, in canvas units. Pointer events
// for widgets go through the EventSystem; this is for screens that read keys (the back
// key) or follow fingers themselves.

#include <vector>

#include "engine/backend/InputEvent.h"
#include "engine/core/Math.h"

namespace engine {

struct PointerState {
  int id = 0;
  Vector2 position;  // canvas units
  bool down = false;
};

class Input {
 public:
  // GetKeyDown: the key was pressed during this frame.
  static bool GetKeyDown(KeyCode key);
  // TouchCount: pointers (fingers, the mouse button) held down now.
  static int TouchCount();
  // Pointers: every pointer held down now, in the order they went down.
  static const std::vector<PointerState>& Pointers();
  // PointerPosition: the last known position of pointer 0 (the mouse or first finger).
  static Vector2 PointerPosition();
  // WheelDelta: mouse wheel steps turned during this frame (positive away from the user);
  // WheelPosition: where the mouse was when it last turned, in canvas units.
  static float WheelDelta();
  static Vector2 WheelPosition();

 private:
  friend class Runtime;
  static void BeginFrame();
  static void Record(const InputEvent& event, Vector2 canvasPosition);
  static void Reset();
};

}  // namespace engine
