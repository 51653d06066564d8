#pragma once
// ComponentRoles: what part a component plays for the UI (a graphic, a canvas group, a
// mask, a layout group, a size fitter), decided once per component class. The canvas
// walk, the layout pass and the interactability checks ask this for every component of
// every object each frame, where a dynamic_cast per question would be most of their cost.

#include "engine/core/Component.h"

namespace engine {

class ComponentRoles {
 public:
  enum Role : unsigned {
    kNone = 0,
    kGraphic = 1u << 0,
    kCanvasGroup = 1u << 1,
    kRectMask = 1u << 2,
    kMask = 1u << 3,
    kLayoutGroup = 1u << 4,
    kSizeFitter = 1u << 5,
  };

  // Of: the roles of the component's class (several bits when it derives from several).
  static unsigned Of(const Component& component);
};

}  // namespace engine
