#include "engine/ui/Canvas.h"

#include "engine/core/Transform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Canvas::Awake() {
  // A canvas is what the UI system lays out and draws: make sure there is one.
  UiSystem::Current();
  Transform& t = GetTransform();
  t.SetPivot({0, 0});
  t.Stretch();
}

}  // namespace engine
