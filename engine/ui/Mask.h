#pragma once
// Mask: clips its children to its object's rectangle, like RectMask2D, and decides
// whether the object's own graphic is drawn (showMaskGraphic). The clip is always the
// rectangle's bounds: the shape of the mask sprite is not used, because the renderer
// clips with a rectangle only. A hidden mask graphic still takes pointer hits.

#include "engine/core/Component.h"

namespace engine {

class Mask : public Component {
 public:
  bool showMaskGraphic = true;
};

}  // namespace engine
