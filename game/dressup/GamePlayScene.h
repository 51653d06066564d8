#pragma once
// GamePlayScene: the "GamePlay" scene — the dress-up screen with its avatar, menus, item
// panel and slot panel, the camera and the three ways out.

#include <string>
#include <vector>

namespace game {

class GamePlayScene {
 public:
  // Register: the templates the scene is made from (the photo booth uses the avatar's too).
  static void Register();
  // Build: makes the scene's root objects.
  static void Build();
  // PrefetchArt: starts decoding, on the workers, the art the screen's first frame needs
  // (the full-screen background and the wardrobe it opens on), so Play does not wait for
  // it. The wardrobe's pages stay from then on: the screen that asks keeps them.
  static void PrefetchArt();
  // OpeningWardrobes: the atlases of the wardrobe the screen opens on: the gender shown
  // last (her at first), and with the small art set the other one too.
  static std::vector<std::string> OpeningWardrobes();

  static constexpr const char* kBackground = "UI/Backgrounds/dressup";

 private:
  static void NeedWardrobes();  // every opening wardrobe, kept by the scene that asks
};

}  // namespace game
