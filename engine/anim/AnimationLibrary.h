#pragma once
// AnimationLibrary: the interface's transition clips, defined here and nowhere else, so
// every panel, popup and page moves the same way.
//
//   "SlideUp"           a panel rises from below the screen (y -2000) to its place (y 0)
//   "SlideDown"         and sinks back out of view
//   "ScaleOut"          a popup grows from nothing to full size with a slight overshoot,
//                       fading in where an alpha target is set
//   "ScaleIn"           and shrinks away (fading out)
//   "FromCenterToLeft"  a page leaves to the left (x 0 to -1080)
//   "FromCenterToRight" a page leaves to the right (x 0 to 1080)
//   "LeftToCenter"      a page arrives from the left
//   "RightToCenter"     a page arrives from the right
//   "FloatUpAndFade"    a small text pops up (scale 0.6 to a slight overshoot to 1), rises
//                       kFloatDistance from local zero and fades out while it rises
//
// The transitions last kTransitionSeconds and ease out: fast at first, settling gently.
// "FloatUpAndFade" lasts kFloatSeconds. Positions are local positions, so a clip moves
// an object to and from its parent's pivot: a floating text is a child at local zero of
// an object placed where it should appear.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationLibrary {
 public:
  static constexpr float kTransitionSeconds = 0.3f;
  // Far enough below the 1920-unit canvas that a panel of any height is out of view.
  static constexpr float kSlideDistance = 2000.0f;
  // One canvas width: a page beside the screen.
  static constexpr float kPageDistance = 1080.0f;
  // The smallest scale a popup shrinks to: zero would make its transform singular and
  // pointer hits on it undefined.
  static constexpr float kHiddenScale = 0.01f;
  // The floating text's rise and length; it is fully opaque for the first half.
  static constexpr float kFloatDistance = 240.0f;
  static constexpr float kFloatSeconds = 1.2f;

  // Find: the clip of that name, shared and immutable; null for a name not listed above.
  static std::shared_ptr<const AnimationClip> Find(std::string_view name);
  // Names: every clip name above, in that order.
  static const std::vector<std::string>& Names();
};

}  // namespace engine
