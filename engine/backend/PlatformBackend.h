#pragma once
// PlatformBackend: the window (or offscreen target), events, clock and desktop services.

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/InputEvent.h"
#include "engine/core/Math.h"

namespace engine {

class RenderBackend;

class PlatformBackend {
 public:
  virtual ~PlatformBackend() = default;

  // PollEvents: every event that arrived since the last call, in order.
  virtual std::vector<InputEvent> PollEvents() = 0;

  // NowSeconds: a monotonic clock. The null backend advances it only when told to.
  virtual double NowSeconds() const = 0;

  virtual RenderBackend& Renderer() = 0;

  // Frame pacing. WaitForEvents: blocks until an event is pending, WakeFromAnyThread is
  // called or `timeoutSeconds` pass (negative: no limit); true when an event or a wake came.
  // The default does not wait (a backend without events).
  virtual bool WaitForEvents(double timeoutSeconds) {
    (void)timeoutSeconds;
    return false;
  }
  // WakeFromAnyThread: ends a WaitForEvents in progress, or the next one at once. Safe from
  // any thread.
  virtual void WakeFromAnyThread() {}
  // SleepUntil: sleeps until NowSeconds() reaches `seconds` (never a busy wait).
  virtual void SleepUntil(double seconds);
  // RefreshSeconds: the display's refresh period (1/60 when it does not say).
  virtual double RefreshSeconds() const { return 1.0 / 60.0; }
  // PresentWaitsForRefresh: the renderer's present waits for the display (vsync).
  virtual bool PresentWaitsForRefresh() const { return false; }

  // Text input (IME composition included) is on only while a text field is being edited.
  virtual void StartTextInput() = 0;
  virtual void StopTextInput() = 0;
  // SetTextInputRect: where the edited text is, in output pixels, so an IME places its
  // candidate list beside it. Backends without an IME ignore it.
  virtual void SetTextInputRect(const RectInt& outputRect) { (void)outputRect; }

  virtual void SetFullscreen(bool fullscreen) = 0;
  virtual bool IsFullscreen() const = 0;

  // SetClipboardText: false when there is no clipboard (headless).
  virtual bool SetClipboardText(const std::string& text) = 0;
  // GetClipboardText: empty when there is no clipboard or it holds no text.
  virtual std::string GetClipboardText() { return {}; }

  // OpenURL: hands an address the caller has checked to the default handler, without
  // waiting for it. The default asks the operating system (os::OpenAddress); a backend
  // with a way of its own (SDL_OpenURL) uses that. False when nothing could be started.
  virtual bool OpenURL(const std::string& url);

  // ShowErrorBox: shows a failure the player must see (the game cannot go on) in a window
  // of its own and waits until it is closed. The default (and any backend drawing where
  // nobody looks) shows nothing.
  virtual void ShowErrorBox(const std::string& message) { (void)message; }
};

}  // namespace engine
