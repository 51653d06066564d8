#include "engine/core/Input.h"

#include <algorithm>

namespace engine {
namespace {
struct InputState {
  std::vector<KeyCode> keysDown;
  std::vector<PointerState> pointers;
  Vector2 lastPosition;
  float wheel = 0;
  Vector2 wheelPosition;
};
InputState& State() {
  static InputState state;
  return state;
}
}  // namespace

bool Input::GetKeyDown(KeyCode key) {
  const auto& keys = State().keysDown;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

int Input::TouchCount() { return static_cast<int>(State().pointers.size()); }

const std::vector<PointerState>& Input::Pointers() { return State().pointers; }

Vector2 Input::PointerPosition() { return State().lastPosition; }

float Input::WheelDelta() { return State().wheel; }

Vector2 Input::WheelPosition() { return State().wheelPosition; }

void Input::BeginFrame() {
  State().keysDown.clear();
  State().wheel = 0;
}

void Input::Reset() { State() = InputState{}; }

void Input::Record(const InputEvent& event, Vector2 canvasPosition) {
  InputState& state = State();
  auto find = [&](int id) {
    return std::find_if(state.pointers.begin(), state.pointers.end(), [&](const PointerState& p) { return p.id == id; });
  };
  switch (event.type) {
    case InputEventType::Key:
      state.keysDown.push_back(event.key);
      break;
    case InputEventType::PointerDown:
      if (find(event.pointerId) == state.pointers.end()) state.pointers.push_back({event.pointerId, canvasPosition, true});
      if (event.pointerId == 0 || state.pointers.size() == 1) state.lastPosition = canvasPosition;
      break;
    case InputEventType::PointerMove:
      if (auto it = find(event.pointerId); it != state.pointers.end()) it->position = canvasPosition;
      if (event.pointerId == 0 || state.pointers.size() <= 1) state.lastPosition = canvasPosition;
      break;
    case InputEventType::PointerUp:
      if (auto it = find(event.pointerId); it != state.pointers.end()) state.pointers.erase(it);
      if (event.pointerId == 0) state.lastPosition = canvasPosition;
      break;
    case InputEventType::Wheel:
      state.wheel += event.wheel;
      state.wheelPosition = canvasPosition;
      break;
    default:
      break;
  }
}

}  // namespace engine
