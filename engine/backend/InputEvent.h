#pragma once
// InputEvent: what the platform backend delivers each frame, already free of SDL types.
// Pointer positions are output pixels (origin top-left, y down); the engine maps them
// to canvas units. Mouse and touch both arrive as pointers: the mouse is pointer 0.

#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class InputEventType {
  PointerDown,
  PointerMove,
  PointerUp,
  Key,            // key pressed
  TextInput,      // committed text (UTF-8)
  TextEditing,    // IME composition in progress (UTF-8), empty when it ends
  Wheel,          // mouse wheel turned over `position`: `wheel` steps, positive away from the user
  WindowResized,
  Quit,
};

// Undo and Redo are the desktop's edit shortcuts (Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y).
enum class KeyCode { Unknown, Escape, Back, Enter, Backspace, Delete, Left, Right, Home, End, Tab, F11, Undo, Redo };

struct InputEvent {
  InputEventType type = InputEventType::Quit;
  int pointerId = 0;
  Vector2 position;
  KeyCode key = KeyCode::Unknown;
  std::string text;
  int editCursor = 0;
  float wheel = 0;
};

}  // namespace engine
