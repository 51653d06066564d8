#pragma once
// Canvas: marks a root object as a screen-space canvas. Its rectangle is the whole
// 1080 x 1920 reference canvas, scaled to the output and letter-boxed. Canvases draw in
// ascending sorting order (equal orders: scene order), so popups with their own canvas
// can sit above the screen. Only root objects are canvases; a Canvas deeper in the tree
// does nothing.

#include "engine/core/Component.h"

namespace engine {

class Canvas : public Component {
 public:
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

 protected:
  void Awake() override;

 private:
  int sortingOrder_ = 0;
};

}  // namespace engine
