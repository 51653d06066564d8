/*
 * Builds two plain scenes in code, a timed splash and a title screen with a play button.
 * RegisterPlaceholderScenes hands the builders to SceneManager by name. Both start from MakeCanvas
 * and add text with MakeLabel, and SplashTimer links them by loading "Title" once its wait ends.
 */
#include "app/PlaceholderScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kCream = Color::FromRgba8(0xFC, 0xEE, 0xD3);
constexpr Color kPink = Color::FromRgba8(0xFF, 0xA9, 0xB7);
constexpr Color kInk = Color::FromRgba8(0x5A, 0x3E, 0x4B);
constexpr float kSplashSeconds = 1.0f;

// The background is the canvas's first child, so whatever a builder adds to the returned canvas
// afterwards is drawn over it.
GameObject* MakeCanvas(Color background) {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  GameObject* back = GameObject::Create("Background", canvas);
  back->GetTransform().Stretch();
  back->AddComponent<engine::Image>()->SetColor(background);
  return canvas;
}

engine::Text* MakeLabel(GameObject* parent, const char* name, const char* text, int size, Vector2 at, Vector2 box) {
  GameObject* object = GameObject::Create(name, parent);
  object->GetTransform().SetSizeDelta(box);
  object->GetTransform().SetAnchoredPosition(at);
  auto* label = object->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetBold(true);
  label->SetColor(kInk);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  // The Play label's box is as large as its button, so as a raycast target it would catch the
  // presses meant for the button's Image.
  label->SetRaycastTarget(false);
  return label;
}

class SplashTimer : public engine::Component {
 protected:
  void Start() override { StartRoutine(GoToTitle()); }

 private:
  // Uses no member of the component, so it can be static; co_await suspends it for kSplashSeconds
  // while frames keep running.
  static engine::Routine GoToTitle() {
    co_await engine::WaitSeconds{kSplashSeconds};
    engine::SceneManager::LoadSceneAsync("Title");
  }
};

void BuildSplash() {
  GameObject* canvas = MakeCanvas(kPink);
  MakeLabel(canvas, "Logo", "Frillora", 160, {0, 0}, {1000, 240});
  canvas->AddComponent<SplashTimer>();
}

void OnPlay() { engine::Log("Play pressed: the dress-up screen is not part of this build yet"); }

void BuildTitle() {
  GameObject* canvas = MakeCanvas(kCream);
  MakeLabel(canvas, "Title", "Frillora", 180, {0, 360}, {1000, 260});
  GameObject* play = GameObject::Create("PlayButton", canvas);
  // The same 520 by 180 is given to the label below, which centres "Play" on the face; change both
  // together.
  play->GetTransform().SetSizeDelta({520, 180});
  play->GetTransform().SetAnchoredPosition({0, -300});
  auto* face = play->AddComponent<engine::Image>();
  face->SetColor(kPink);
  play->AddComponent<engine::Button>()->onClick.AddPersistentListener(OnPlay);
  MakeLabel(play, "Label", "Play", 90, {0, 0}, {520, 180});
}

}  // namespace

void RegisterPlaceholderScenes() {
  engine::SceneManager::RegisterScene("Splash", BuildSplash);
  // GoToTitle loads this scene by the same string, so renaming one means renaming the other.
  engine::SceneManager::RegisterScene("Title", BuildTitle);
}

}  // namespace app
