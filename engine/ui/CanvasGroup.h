#pragma once
// CanvasGroup: fades a whole subtree (alpha multiplies down the tree), and can make it
// ignore touches (blocksRaycasts) or make its widgets non-interactable (interactable).
// Popups use it to fade in and to keep the screen behind them from being pressed.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;
  bool interactable = true;
};

}  // namespace engine
