#pragma once
// OverlayStack: the popups and panels open on screen, in the order they were opened, so
// the back key (Escape, a phone's back key) closes the topmost one first, as its close
// button would, and only leaves the screen once none is open.

#include <functional>

namespace engine {
class Component;
}

namespace game {

class OverlayStack {
 public:
  // Opened: `owner` is on screen now; `close` is what its close button does. Opening an
  // overlay that is already listed moves it to the top.
  static void Opened(engine::Component& owner, std::function<void()> close);
  // Closed: `owner` left the screen (hidden or destroyed).
  static void Closed(const engine::Component& owner);
  // AnyOpen: an overlay is on screen.
  static bool AnyOpen();
  // CloseTopmost: runs the close action of the last opened overlay still on screen; false
  // when there is none.
  static bool CloseTopmost();
};

}  // namespace game
