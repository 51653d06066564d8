/*
 * Turns the stream of input events into a per-frame picture that game code can poll. Record folds
 * each event into one shared state, the getters read it, and BeginFrame drops what belongs to the
 * past frame, so it has to run before the new frame's events are recorded. Nothing here takes a
 * lock.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace engine {
namespace {
struct InputState {
  std::vector<KeyCode> keysDown;
  std::vector<PointerState> pointers;
  std::vector<Touch> touches;
  Vector2 lastPosition;
  float wheel = 0;
  Vector2 wheelPosition;
};
InputState& State() {
  static InputState state;
  return state;
}

// LiveTouch: the touch of `id` that is still down, if any.
Touch* LiveTouch(std::vector<Touch>& touches, int id) {
  auto it = std::find_if(touches.begin(), touches.end(),
                         [&](const Touch& t) { return t.id == id && t.phase != TouchPhase::Ended; });
  return it == touches.end() ? nullptr : &*it;
}
}  // namespace

bool Input::GetKeyDown(KeyCode key) {
  const auto& keys = State().keysDown;
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool Input::TakeKeyDown(KeyCode key) {
  auto& keys = State().keysDown;
  // Erases every entry for the key, since Record adds one per key event and two presses in a frame
  // leave two.
  return std::erase(keys, key) > 0;
}

int Input::TouchCount() { return static_cast<int>(State().pointers.size()); }

const std::vector<PointerState>& Input::Pointers() { return State().pointers; }

Vector2 Input::PointerPosition() { return State().lastPosition; }

float Input::WheelDelta() { return State().wheel; }

Vector2 Input::WheelPosition() { return State().wheelPosition; }

const std::vector<Touch>& Input::Touches() { return State().touches; }

const Touch* Input::FindTouch(int id) {
  std::vector<Touch>& touches = State().touches;
  // A pointer released and pressed again within one frame has two entries, the ended one first, so
  // a plain search by id would return the old touch. The result points into the vector and can
  // dangle after the next Record or BeginFrame.
  if (const Touch* live = LiveTouch(touches, id)) return live;
  auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == id; });
  return it == touches.end() ? nullptr : &*it;
}

void Input::BeginFrame() {
  InputState& state = State();
  state.keysDown.clear();
  state.wheel = 0;
  // Releases are kept for exactly one frame; what is still down starts the frame still.
  std::erase_if(state.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  // endedThisFrame needs no clearing here, because the touches that had it set were just erased.
  for (Touch& t : state.touches) {
    t.phase = TouchPhase::Stationary;
    t.beganThisFrame = false;
  }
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
      // A repeated down for a held pointer adds no second entry.
      if (LiveTouch(state.touches, event.pointerId) == nullptr)
        state.touches.push_back({event.pointerId, canvasPosition, TouchPhase::Began, true, false});
      if (event.pointerId == 0 || state.pointers.size() == 1) state.lastPosition = canvasPosition;
      break;
    case InputEventType::PointerMove:
      if (auto it = find(event.pointerId); it != state.pointers.end()) it->position = canvasPosition;
      if (Touch* t = LiveTouch(state.touches, event.pointerId)) {
        t->position = canvasPosition;
        // Began outlasts moves in the same frame, so a reader polling once per frame still sees
        // the press. Down, move, up in one frame gives Began, Began, Ended.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      }
      // With no pointer held, a move of any id counts, so hovering updates the position too.
      if (event.pointerId == 0 || state.pointers.size() <= 1) state.lastPosition = canvasPosition;
      break;
    case InputEventType::PointerUp:
      if (auto it = find(event.pointerId); it != state.pointers.end()) state.pointers.erase(it);
      if (Touch* t = LiveTouch(state.touches, event.pointerId)) {
        t->position = canvasPosition;
        t->phase = TouchPhase::Ended;
        t->endedThisFrame = true;
      }
      if (event.pointerId == 0) state.lastPosition = canvasPosition;
      break;
    case InputEventType::Wheel:
      // Adds up, so steps of 1 and 2 in one frame read as 3.
      state.wheel += event.wheel;
      state.wheelPosition = canvasPosition;
      break;
    default:
      break;
  }
}

}  // namespace engine
