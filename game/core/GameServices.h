#pragma once
// GameServices: what the models need from the rest of the game but must not own — the
// ads helper, the review prompt and atlas loading. The application fills these in at
// start-up; tests fill them with recorders and in-memory atlases, so the models stay plain
// classes that run without screens, ads or a renderer. Models make no text: they return
// statuses, which the screens put into words.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SpriteAtlas;
}

namespace game {

struct GameServices {
  // Shows the gacha interstitial if the ads helper has one. Empty: nothing is shown.
  std::function<void()> showGachaInterstitial;
  // Offers the review prompt (which applies its own limits). Empty: nothing is offered.
  std::function<void()> promptReview;
  // Loads a sprite atlas by resource path; null when there is none. Empty: the engine's
  // resource loader is used.
  std::function<std::shared_ptr<engine::SpriteAtlas>(const std::string& resourcePath)> loadAtlas;

  // Current: the services every model uses. Main thread only.
  static GameServices& Current();

  // HoldPrompts / ReleasePrompts: while held, the interstitial and the review prompt the
  // models ask for wait (a gacha draw holds them until its result has been closed);
  // releasing runs them in the order asked. Holds nest.
  static void HoldPrompts();
  static void ReleasePrompts();
  static bool PromptsHeld();

  // Helpers that apply the fallbacks above.
  static void ShowGachaInterstitial();
  static void PromptReview();
  static std::shared_ptr<engine::SpriteAtlas> LoadAtlas(const std::string& resourcePath);
  // NeedAtlas / ReleaseAtlas: the active scene starts or stops drawing from the atlas at
  // that path (LoadAtlas); only needed atlases keep their pages once the scene changes
  // (engine::AtlasResidency). NeedAtlas decodes the pages on workers ahead of the draw.
  static void NeedAtlas(const std::string& resourcePath);
  static void ReleaseAtlas(const std::string& resourcePath);
};

}  // namespace game
