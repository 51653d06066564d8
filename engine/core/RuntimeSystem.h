#pragma once
// RuntimeSystem: an engine service that takes its turn at fixed points of the frame (the
// UI's event system, layout and canvas drawing, the text cache). The core loop knows only
// this interface, so the object model runs without any UI at all (models, their tests).
//
// A runtime owns its systems; they are made on first use with Runtime::GetSystem<T>() and
// take their turns in the order they were made. Every hook has an empty default.

#include "engine/backend/InputEvent.h"
#include "engine/core/Math.h"

namespace engine {

class RenderBackend;

class RuntimeSystem {
 public:
  virtual ~RuntimeSystem() = default;

  // HandleEvent: one input event, after Input recorded it; `canvasPosition` is the
  // event's position in canvas units (meaningless for keys and text).
  virtual void HandleEvent(const InputEvent& event, Vector2 canvasPosition) {
    (void)event;
    (void)canvasPosition;
  }
  // BeforeUpdate: after every event of the frame was handled, before components update.
  virtual void BeforeUpdate() {}
  // Layout: after LateUpdate, before drawing; also runs when drawing is switched off.
  virtual void Layout() {}
  // Draw: between the renderer's BeginFrame and EndFrame.
  virtual void Draw(RenderBackend& renderer) { (void)renderer; }
  // EndFrame: last in the frame, after destruction and any scene switch.
  virtual void EndFrame() {}
  // NeedsFrame: asked after the frame; true keeps the loop drawing (work still to do on
  // the main thread, such as uploads), false lets it rest until the next event.
  virtual bool NeedsFrame() const { return false; }
};

}  // namespace engine
