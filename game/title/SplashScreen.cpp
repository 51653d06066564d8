#include "game/title/SplashScreen.h"

#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/io/Resources.h"
#include "engine/ui/Image.h"
#include "game/dressup/GamePlayScene.h"
#include "game/title/Splash.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

using engine::AnimatedProperty;
using engine::Ease;

// The intro: the logo swells past its size and settles, fading in, then rests a moment
// so the player can read it before the title takes over.
std::shared_ptr<const engine::AnimationClip> IntroClip() {
  auto clip = std::make_shared<engine::AnimationClip>("Intro");
  std::vector<engine::Keyframe> bloom{{0, 0.6f, Ease::BackOut}, {0.8f, 1.0f}};
  clip->SetCurve(AnimatedProperty::ScaleX, bloom)
      .SetCurve(AnimatedProperty::ScaleY, bloom)
      .SetCurve(AnimatedProperty::Alpha, {{0, 0, Ease::EaseOut}, {0.5f, 1}, {1.8f, 1}});
  return clip;
}

engine::GameObject* BuildSplashScreen(engine::GameObject* parent) {
  // The atlases the title and the dress-up screen open with, and no more: their pages
  // decode on worker threads while the splash shows, so the title and then the play button
  // find them ready (the title keeps the wardrobe's for Play). The other gender's full-size
  // art waits for the switch, the room's for the screens that show it.
  engine::Resources::PrefetchAtlas("UIAtlas");
  for (const std::string& atlas : GamePlayScene::OpeningWardrobes()) engine::Resources::PrefetchAtlas(atlas);

  engine::GameObject* canvas = ui::NewCanvas("Canvas", 0, parent);
  ui::NewBackground(canvas, "UI/Backgrounds/splash");

  engine::Image* logo = ui::NewImage(canvas, "Logo", "logo", {0, 120});
  auto* intro = logo->GetGameObject().AddComponent<engine::Animation>();
  intro->AddClip(IntroClip());
  intro->SetDefaultClip("Intro");
  intro->SetAlphaTarget([logo = engine::Ref<engine::Image>(logo)](float alpha) {
    if (engine::Image* image = logo.Get()) image->SetAlpha(alpha);
  });
  intro->SetPlayAutomatically(true);

  canvas->AddComponent<Splash>()->splashAnimation = intro;
  return canvas;
}

}  // namespace

void RegisterSplashScreen() { engine::Templates::Register("Splash/SplashScreen", BuildSplashScreen); }

}  // namespace game
