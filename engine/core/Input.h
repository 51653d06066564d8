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

// TouchPhase: what a pointer did in this frame. A pointer that went down and came up
// within one frame is Ended (with beganThisFrame set).
enum class TouchPhase { Began, Moved, Stationary, Ended };

// Touch: one pointer as this frame saw it.
struct Touch {
  int id = 0;
  Vector2 position;  // canvas units; for an ended touch, where it was released
  TouchPhase phase = TouchPhase::Began;
  bool beganThisFrame = false;
  bool endedThisFrame = false;
};

class Input {
 public:
  // GetKeyDown: the key was pressed during this frame.
  static bool GetKeyDown(KeyCode key);
  // TakeKeyDown: GetKeyDown, and the press is used up: whatever asks after it in this
  // frame sees no press. What stands above every screen (a full-screen ad) takes the back
  // key so that one press closes the topmost thing only.
  static bool TakeKeyDown(KeyCode key);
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

  // Touches: every pointer held down now or released during this frame, in the order
  // they went down. A released pointer stays listed (phase Ended) until the next frame
  // begins, so "the first touch ended this frame" reads as
  //   !Touches().empty() && Touches().front().phase == TouchPhase::Ended.
  // The mouse is pointer 0 and is listed like a finger while its button is down.
  static const std::vector<Touch>& Touches();
  // FindTouch: this frame's touch of pointer `id` (the live one before an ended one), or
  // null when that pointer is neither down nor was released this frame.
  static const Touch* FindTouch(int id);

 private:
  friend class Runtime;
  static void BeginFrame();
  static void Record(const InputEvent& event, Vector2 canvasPosition);
  static void Reset();
};

}  // namespace engine
