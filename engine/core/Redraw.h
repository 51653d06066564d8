#pragma once
// Redraw: how the frame loop learns that the screen is about to change. At rest (nothing
// moving, no input) the loop draws nothing and sleeps until an event arrives; whatever
// changes the screen without an input event tells it here.
//
//   void Spinner::LateUpdate() { if (spinning_) engine::Redraw::Request(); ... }
//   engine::Redraw::RequestIn(remainingSeconds);   // a countdown's next tick
//   engine::Redraw::WakeFromAnyThread();           // a worker finished a decode
//
// Request and RequestIn belong to the main thread; WakeFromAnyThread may be called from any
// thread at any time, even when no loop is running (then it does nothing).

namespace engine {

class PlatformBackend;

class Redraw {
 public:
  // Request: draw the next frame too (an animation, scroll inertia, a fade in progress).
  static void Request();
  // RequestIn: draw a frame no later than `seconds` of real time from now.
  static void RequestIn(double seconds);
  // WakeFromAnyThread: something finished off the main thread; the loop draws a frame soon.
  static void WakeFromAnyThread();

  // Used by the frame loop: TakeWake answers (and clears) whether a wake arrived from
  // another thread; SetWakeTarget names the platform whose wait a wake interrupts (null:
  // none, for example once the loop has ended).
  static bool TakeWake();
  static void SetWakeTarget(PlatformBackend* platform);
};

}  // namespace engine
