#pragma once
// LayoutElement: a child's own wishes towards the layout group it sits in: a preferred
// width or height, or to be left out of the layout altogether.

#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1;  // negative: no wish
  float preferredHeight = -1;
};

}  // namespace engine
