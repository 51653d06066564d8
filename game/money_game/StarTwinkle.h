#pragma once
// StarTwinkle: a star that shows up at a random place, fades and shrinks together (its
// scale is its opacity) while it spins, and comes back at full size elsewhere. Speeds are
// per frame: a star lives 100 to 1000 frames. Places are canvas units around the star's
// parent's pivot, inside a box of the canvas's shape scaled by its aspect (about the
// middle third across and the middle half up), so stars look the same in any window.

#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class Random;

class StarTwinkle : public engine::Component {
 public:
  float speed = 0.5f;        // opacity lost per frame
  engine::Ref<engine::Image> star;
  float alpha = 1;           // current opacity (and scale)
  float rotatePoint = 0.1f;  // degrees turned per frame
  engine::Color starColor;
  std::pair<float, float> PosX;
  std::pair<float, float> PosY;

  // GeneratePosition: x uniform in PosX, y uniform in PosY, both ends included.
  engine::Vector3 GeneratePosition();
  // ChangeStarAlpha: the image's opacity and the star's scale become `a`.
  void ChangeStarAlpha(float a);

  // The generator the stars draw from; their own, so that they never change the order of
  // the game's shared draws (the money rewards). Tests may seed it.
  static Random& Generator();

 protected:
  void Start() override;
  void Update() override;

 private:
  void Turn(float degrees);
  static int DrawTurn();  // a whole number of degrees: -1, 0, 1 or 2
};

}  // namespace game
