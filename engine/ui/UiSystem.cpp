/*
 * Passes each stage of the frame on: input to the event system with the mapping's scale, layout to
 * the persistent and then the active scene, drawing to the canvas renderer, the frame's end to the
 * text cache.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Runtime.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

UiSystem& UiSystem::Current() { return Runtime::Current().GetSystem<UiSystem>(); }

void UiSystem::HandleEvent(const InputEvent& event, Vector2 canvasPosition) {
  events_.HandleEvent(event, canvasPosition, Runtime::Current().Mapping().scale);
}

void UiSystem::Layout() {
  Runtime& runtime = Runtime::Current();
  LayoutRebuilder::RebuildAll(runtime.PersistentScene());
  LayoutRebuilder::RebuildAll(runtime.ActiveScene());
}

void UiSystem::Draw(RenderBackend& renderer) { CanvasRenderer::Draw(Runtime::Current(), renderer); }

void UiSystem::EndFrame() { texts_.EndFrame(); }

}  // namespace engine
