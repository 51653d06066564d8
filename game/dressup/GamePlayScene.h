#pragma once
// GamePlayScene: the "GamePlay" scene — the dress-up screen with its avatar, menus, item
// panel and slot panel, the camera and the three ways out.

namespace game {

class GamePlayScene {
 public:
  // Register: the templates the scene is made from (the photo booth uses the avatar's too).
  static void Register();
  // Build: makes the scene's root objects.
  static void Build();
  // PrefetchArt: starts decoding, on the workers, the art the screen's first frame needs
  // beyond its atlases (the full-screen background), so Play does not wait for it.
  static void PrefetchArt();

  static constexpr const char* kBackground = "UI/Backgrounds/dressup";
};

}  // namespace game
