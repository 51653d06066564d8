#pragma once
// TwoFingerGesture: follows the first two fingers on the screen from frame to frame and
// tells how much they pinched (a scale factor) and twisted (degrees, counter-clockwise)
// since the last frame. One finger, or a new pair of fingers, starts afresh.

#include <optional>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace game {

class TwoFingerGesture {
 public:
  struct Change {
    float scale = 1;
    float turnDegrees = 0;
  };

  // Update: this frame's pointers; a change when the same two fingers were down last frame.
  std::optional<Change> Update(const std::vector<engine::PointerState>& pointers);

 private:
  bool tracking = false;
  int firstId = 0, secondId = 0;
  engine::Vector2 lastFirst, lastSecond;
};

}  // namespace game
