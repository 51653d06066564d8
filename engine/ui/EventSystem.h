#pragma once
// EventSystem: turns pointer events into widget events. A press goes to the topmost
// raycast-target graphic under the pointer; click, begin-drag, drag, end-drag and drop go
// to the nearest active, enabled handler from that object up through its parents. Mouse
// and touch are the same: each pointer id is followed on its own. A widget that is not
// interactable still takes the event (and ignores it), so it never falls through to the
// panel behind.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/backend/InputEvent.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Component;

class EventSystem {
 public:
  // Current: the current runtime's event system.
  static EventSystem& Current();

  // Raycast: the topmost object whose graphic takes hits at a canvas point, or null.
  // With `ignore`, that object and its descendants are looked through (a dragged object
  // is never the target of its own drop).
  GameObject* Raycast(Vector2 canvasPoint, const GameObject* ignore = nullptr) const;

  // PointersDown: how many pointers (fingers) are down now.
  int PointersDown() const { return static_cast<int>(pointers_.size()); }
  // IsPointerDownOnObject: some pointer that is down hit a graphic when it went down.
  bool IsPointerDownOnObject() const;

  // PointerRelease: what the release of one pointer did to the widgets.
  struct PointerRelease {
    int pointerId = 0;
    bool pressedWidget = false;  // its press was taken by a widget (a button, toggle, slider,
                                 // field; interactable or not), wherever it came up
    bool clicked = false;        // the release clicked that widget
  };
  // ReleaseThisFrame: the release of pointer `id` during this frame, or null when that
  // pointer did not come up this frame. Kept for the frame only, so a screen's Update can
  // tell a tap on a button from a tap on the screen itself.
  const PointerRelease* ReleaseThisFrame(int id) const;
  // DidReleasePressWidget: pointer `id` came up this frame from a press a widget took.
  bool DidReleasePressWidget(int id) const;

  // Focus for text input. Setting a new receiver tells the old one it lost focus.
  void SetTextReceiver(TextInputReceiver* receiver, Component* owner);
  void ClearTextReceiver(TextInputReceiver* receiver);
  TextInputReceiver* TextReceiver() const;

  // The distance a pointer must travel before a drag begins, in output pixels.
  static constexpr float kDragThresholdPixels = 10.0f;

  // HandleEvent: one input event at a canvas position; `pixelsPerUnit` is the output's
  // scale, which turns the drag threshold into canvas units.
  void HandleEvent(const InputEvent& event, Vector2 canvasPosition, float pixelsPerUnit);

 private:
  void PointerDown(int id, Vector2 position);
  void PointerMove(int id, Vector2 position);
  void PointerUp(int id, Vector2 position);

  std::map<int, PointerEventData> pointers_;
  std::vector<PointerRelease> releases_;
  std::int64_t releasesFrame_ = -1;
  TextInputReceiver* receiver_ = nullptr;
  Ref<Component> receiverOwner_;
  float pixelsPerUnit_ = 1;
};

}  // namespace engine
