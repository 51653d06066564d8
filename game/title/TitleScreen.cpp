#include "game/title/TitleScreen.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RevealWhenDecoded.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/title/MyAppButton.h"
#include "game/title/OptionButton.h"
#include "game/title/SoundOnOffButton.h"
#include "game/title/TitleController.h"
#include "game/ui/BackButton.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

// Layout of the title (1080 x 1920, origin at the centre). The top 160 units stay free
// for the banner.
constexpr Vector2 kLogoAt{0, 400};
constexpr Vector2 kShowcaseAt{0, -40};
constexpr Vector2 kShowcaseSize{1080, 600};  // each avatar's picture is 300 x 600
constexpr float kShowcaseStandX = 170;
constexpr Vector2 kPlayAt{0, -420};
constexpr float kTopRowY = 690;
constexpr Vector2 kMoreAppsLabelAt{0, -540};
constexpr Vector2 kMoreAppsAt{0, -695};
constexpr Vector2 kMoreAppsSize{1000, 260};
constexpr Vector2 kPrivacyAt{0, -885};
constexpr Vector2 kPrivacySize{600, 100};
constexpr Vector2 kAppEntrySize{240, 250};

// The play button breathes gently a few times as the title appears, so the eye finds it;
// then it rests, and so does the game: a title left open costs no drawing.
constexpr int kPulseBreaths = 3;
constexpr float kPulseBreathSeconds = 1.6f;

std::shared_ptr<const engine::AnimationClip> PulseClip() {
  auto clip = std::make_shared<engine::AnimationClip>("Pulse", engine::AnimationClip::Wrap::Once);
  std::vector<engine::Keyframe> pulse;
  for (int i = 0; i < kPulseBreaths; ++i) {
    const float start = static_cast<float>(i) * kPulseBreathSeconds;
    pulse.push_back({start, 1.0f, engine::Ease::EaseInOut});
    pulse.push_back({start + kPulseBreathSeconds / 2, 1.05f, engine::Ease::EaseInOut});
  }
  pulse.push_back({kPulseBreaths * kPulseBreathSeconds, 1.0f});
  clip->SetCurve(engine::AnimatedProperty::ScaleX, pulse).SetCurve(engine::AnimatedProperty::ScaleY, pulse);
  return clip;
}

GameObject* BuildTitleScreen(GameObject* parent) {
  GameObject* canvas = ui::NewCanvas("Canvas", 0, parent);
  ui::NewBackground(canvas, "UI/Backgrounds/title");
  auto* title = canvas->AddComponent<TitleController>();

  // Top row: language and music on the left, options and exit on the right.
  ui::NewButton(canvas, "LanguageButton", "button_language", {-440, kTopRowY}, {}, TitleController::OnChangeLanguage);
  ui::NewButton(canvas, "SoundButton", "sound", {-280, kTopRowY}, {}, nullptr)
      ->GetGameObject()
      .AddComponent<SoundOnOffButton>();
  ui::NewButton(canvas, "OptionButton", "button_settings", {280, kTopRowY}, {}, OptionButton::OnOption)
      ->GetGameObject()
      .AddComponent<OptionButton>();
  ui::NewButton(canvas, "ExitButton", "button_exit", {440, kTopRowY}, {}, TitleController::OnExit);

  ui::NewImage(canvas, "Logo", "logo", kLogoAt);
  // Two dressed avatars, baked whole: the title holds no wardrobe page for them. Their page
  // is not the first one, so the title comes up at once and they fade in when it is decoded.
  GameObject* showcase = ui::NewNode(canvas, "Showcase", kShowcaseAt, kShowcaseSize);
  ui::NewImage(showcase, "Her", "showcase_her", {-kShowcaseStandX, 0});
  ui::NewImage(showcase, "Him", "showcase_him", {kShowcaseStandX, 0});
  showcase->AddComponent<engine::RevealWhenDecoded>();

  engine::Button* play = ui::NewButton(canvas, "PlayButton", "button_wide_pink", kPlayAt, {}, TitleController::OnGamePlay);
  title->playNow = ui::NewText(&play->GetGameObject(), "Label", "", 76, {0, 8}, {680, 130}, ui::kOnPink);
  auto* pulse = play->GetGameObject().AddComponent<engine::Animation>();
  pulse->AddClip(PulseClip());
  pulse->SetPlayAutomatically(true);

  // The maker's other apps, a strip that scrolls sideways.
  GameObject* moreApps = ui::NewStretched(canvas, "MoreAppsBlock");
  title->moreAppsBlock = moreApps;
  title->moreAppText = ui::NewText(moreApps, "MoreAppsLabel", "", 54, kMoreAppsLabelAt, {800, 90});
  ui::NewImage(moreApps, "MoreAppsCard", "panel_inner", kMoreAppsAt, {kMoreAppsSize.x, kMoreAppsSize.y + 20});
  title->scroll = ui::NewScrollView(moreApps, "MoreApps", kMoreAppsAt, kMoreAppsSize, false, 20);

  // Sliced wider than its sprite: "Privacy Policy" runs long in Thai and Japanese.
  engine::Button* privacy = ui::NewButton(canvas, "PrivacyButton", "button_pill", kPrivacyAt, kPrivacySize,
                                          TitleController::OnPrivacyPolicy);
  auto* face = privacy->GetGameObject().GetComponent<engine::Image>();
  face->SetType(engine::Image::Type::Sliced);
  face->SetBorder({60, 40, 60, 40});
  title->privacy = ui::NewText(&privacy->GetGameObject(), "Label", "", 40, {0, 6}, {kPrivacySize.x - 60, 100});

  // Escape closes the options or language popup; the title itself is not left by it.
  GameObject* back = ui::NewNode(canvas, "BackKey", {}, {0, 0});
  back->AddComponent<engine::Button>();
  back->AddComponent<BackButton>()->leavesScreen = false;
  return canvas;
}

GameObject* BuildMyAppButton(GameObject* parent) {
  GameObject* entry = ui::NewNode(parent, "MyAppButton", {}, kAppEntrySize);
  auto* size = entry->AddComponent<engine::LayoutElement>();
  size->preferredWidth = kAppEntrySize.x;
  size->preferredHeight = kAppEntrySize.y;
  auto* app = entry->AddComponent<MyAppButton>();
  engine::Button* icon =
      ui::NewButton(entry, "Icon", "app_icon", {0, 35}, {160, 160}, ui::Bind(app, &MyAppButton::OnClick));
  app->icon = icon->GetGameObject().GetComponent<engine::Image>();
  app->label = ui::NewText(entry, "Label", "", 34, {0, -88}, {230, 70});
  return entry;
}

}  // namespace

void RegisterTitleScreen() {
  engine::Templates::Register("Title/TitleScreen", BuildTitleScreen);
  engine::Templates::Register(MyAppButton::kTemplatePath, BuildMyAppButton);
}

}  // namespace game
