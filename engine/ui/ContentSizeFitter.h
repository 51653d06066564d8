#pragma once
// ContentSizeFitter: sizes its own object to the preferred size of what it holds (its
// layout group's children, or its text), on the axes it fits. A scroll view's content
// uses it so that the list is exactly as long as its entries.

#include "engine/core/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Fit: sets the size on the fitted axes now, whatever the anchors.
  void Fit();
};

}  // namespace engine
