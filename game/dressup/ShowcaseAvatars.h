#pragma once
// ShowcaseAvatars: the two dressed avatars standing on the title screen's cloud, a taste
// of what the wardrobe holds before the player has dressed anyone.

namespace engine {
class GameObject;
}

namespace game {

class ShowcaseAvatars {
 public:
  // Build: her on the left and him on the right, each `height` canvas units tall, their
  // feet on the bottom edge of `parent`. They fade in when their art has decoded.
  static void Build(engine::GameObject* parent, float height);
};

}  // namespace game
