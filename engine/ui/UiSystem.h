#pragma once
// UiSystem: the UI's turn in the runtime's frame. It hands input events to the event
// system, lays out every scene (groups and size fitters), draws the canvases and ages the
// text cache. It is made on first use: the first Canvas, or the first widget that needs
// the event system or the text cache, brings it into the runtime.

#include "engine/core/RuntimeSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextCache.h"

namespace engine {

class UiSystem : public RuntimeSystem {
 public:
  // Current: the current runtime's UI system (made now if it was not yet).
  static UiSystem& Current();

  EventSystem& Events() { return events_; }
  TextCache& Texts() { return texts_; }

  void HandleEvent(const InputEvent& event, Vector2 canvasPosition) override;
  void Layout() override;
  void Draw(RenderBackend& renderer) override;
  void EndFrame() override;

 private:
  EventSystem events_;
  TextCache texts_;
};

}  // namespace engine
