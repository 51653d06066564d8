#pragma once
// SdlFullscreen: F11's full screen, ending with the window really covering the display.
//
// SDL's desktop full screen asks the window manager to resize the window. With none (a
// bare X server, a kiosk) nobody does, yet SDL takes on the display's size at once, so the
// game would lay itself out and map taps for a window it does not have. A moment after
// asking, the real window size is compared with SDL's; on a mismatch the request is
// withdrawn and the window itself is made borderless and stretched over its display (and
// put back as it was when full screen is left).

#include <SDL.h>

#include <cstdint>

namespace engine {

class SdlFullscreen {
 public:
  explicit SdlFullscreen(SDL_Window* window) : window_(window) {}

  // Set: enters or leaves full screen; false (SDL's error set) when SDL refused.
  bool Set(bool on);
  bool IsOn() const { return on_; }
  // Poll: once a frame, before the events are read; does the delayed check.
  void Poll();
  // CheckDueIn: milliseconds until the delayed check is due (0 when it is), -1 when none
  // is pending; a loop waiting for events wakes for it.
  int CheckDueIn() const;

 private:
  void Stretch();
  // RealSize: the window's size as the display server has it; false when it cannot tell.
  bool RealSize(int* width, int* height) const;

  SDL_Window* window_;
  bool on_ = false;
  bool stretched_ = false;  // full screen by hand, not by the window manager
  std::uint64_t checkAt_ = 0;  // SDL ticks of the pending check, 0 for none
  SDL_Rect windowed_{};     // the window before it was stretched
};

}  // namespace engine
