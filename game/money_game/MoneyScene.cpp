/*
 * Builds the money scene's object tree in code and ties it to one MakeMoneyController. Build
 * registers the floating-text template, makes the canvas with the controller on it, then adds the
 * parts, filling in the controller's references (glow, badge, text container, sound icon) as each
 * one is made. Touches reach the game two ways: the controller reads taps itself, while three of
 * the bottom buttons call its bound methods.
 */
#include "game/money_game/MoneyScene.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/BackButton.h"
#include "game/localization/ScreenLabels.h"
#include "game/money_game/FloatPopupText.h"
#include "game/money_game/GoldenTime.h"
#include "game/money_game/MakeMoneyController.h"
#include "game/money_game/StarTwinkle.h"
#include "game/shop/MoneyBar.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

// Layout, in canvas units from the canvas centre (y up). The banner takes the top 150.
constexpr Vector2 kMoneyBarAt{0, 740};
// Taken as centres, the badge spans y 420 to 620, just above the glow, whose top edge is at -20 +
// 410 = 390.
constexpr Vector2 kBadgeAt{0, 520};
constexpr Vector2 kBadgeSize{620, 200};
constexpr Vector2 kTapAreaAt{0, -20};
constexpr float kTapTargetSize = 540;
constexpr float kGlowSize = 820;
constexpr float kButtonsY = -760;  // the centre of the row of buttons
constexpr float kButtonSize = 150;
constexpr int kStarCount = 8;
// Stars take these in turn by index modulo 3, so a change in the number of sprites must also
// change that divisor in Build.
constexpr const char* kStarSprites[] = {"sparkle", "star_deco", "sparkle_white"};

constexpr Vector2 kFloatBox{340, 120};
constexpr int kFloatFontSize = 76;

// The row of round buttons, each with its name under it.
constexpr ui::ToolLook kTool{kButtonSize, 34, 0, {0, -100}, {240, 48}};

// The root stays at the tapped point while its child "Motion" carries the animation, so the clip's
// movement is relative to the tap and never overwrites the root's position.
GameObject* BuildFloatPopupText(GameObject* parent) {
  GameObject* root = GameObject::Create("FloatPopupText", parent);
  engine::Transform& t = root->GetTransform();
  t.SetAnchors({0, 0}, {0, 0});  // anchored position = canvas point, in a full-canvas parent
  t.SetPivot({0.5f, 0.5f});
  t.SetSizeDelta(kFloatBox);
  auto* text = root->AddComponent<FloatPopupText>();

  GameObject* motion = ui::NewNode(root, "Motion", {0, 0}, kFloatBox);
  auto* fade = motion->AddComponent<engine::CanvasGroup>();
  // Rising texts let touches through to whatever lies beneath them.
  fade->blocksRaycasts = false;
  auto* clips = motion->AddComponent<engine::Animation>();
  clips->AddLibraryClips({"FloatUpAndFade"});
  text->clip = clips;
  // An ink shadow under the label: coin yellow alone is too pale on the light rays.
  text->shadow = ui::NewText(motion, "Shadow", "", kFloatFontSize, {4, -5}, kFloatBox, ui::kInk);
  text->label = ui::NewText(motion, "Label", "", kFloatFontSize, {0, 0}, kFloatBox, ui::kWhite);
  text->noteMark = &ui::NewImage(motion, "Note", "glyph_note", {150, 48}, {60, 60})->GetGameObject();
  return root;
}

GoldenTime* BuildBadge(GameObject* canvas) {
  engine::Image* face = ui::NewImage(canvas, "GoldenTime", "golden_time", kBadgeAt, kBadgeSize);
  // A horizontal fill lets the face be drawn for just a fraction of its width; GoldenTime gets
  // this same image to work on.
  face->SetType(engine::Image::Type::Filled);
  face->SetFillMethod(engine::Image::FillMethod::Horizontal);
  face->SetFillOrigin(0);
  auto* badge = face->GetGameObject().AddComponent<GoldenTime>();
  badge->image = face;
  // The starting text agrees with the controller's default extraAmountInGoldenTime of 3.
  badge->label = ui::NewText(&face->GetGameObject(), "Label", "x 3", 80, {60, 22}, {360, 100});
  badge->secondsLabel = ui::NewText(&face->GetGameObject(), "Seconds", "", 40, {60, -52}, {300, 56});
  return badge;
}

}  // namespace

// Build calls this itself, before any tap can ask for a floating text by its template path.
void MoneyScene::Register() {
  engine::Templates::Register(FloatPopupText::kTemplatePath, BuildFloatPopupText);
}

void MoneyScene::Build() {
  Register();
  GameObject* canvas = ui::NewCanvas("Canvas");
  auto* controller = canvas->AddComponent<MakeMoneyController>();
  ui::NewBackground(canvas, "UI/Backgrounds/money");

  // The tap area: taps anywhere pay, the target says where the game is.
  GameObject* tapArea = ui::NewNode(canvas, "TapArea", kTapAreaAt, {kGlowSize, kGlowSize});
  controller->goldenGlow = &ui::NewImage(tapArea, "Glow", "golden_glow", {0, 0}, {kGlowSize, kGlowSize})->GetGameObject();
  ui::NewImage(tapArea, "Target", "tap_target", {0, 0}, {kTapTargetSize, kTapTargetSize});
  ui::NewText(tapArea, "Hint", ScreenLabel("Tap anywhere!"), 56, {0, -340}, {800, 80});

  GameObject* stars = ui::NewStretched(canvas, "Stars");
  // StarTwinkle places stars symmetrically around this pivot. With a 1080 x 1920 canvas the aspect
  // is 0.5625, so they fall within about 304 units sideways and 540 up or down of the centre.
  stars->GetTransform().SetPivot({0.5f, 0.5f});
  for (int i = 0; i < kStarCount; ++i) {
    // Indexes 1, 4 and 7 hold "star_deco", drawn larger than the two sparkles.
    const float side = i % 3 == 1 ? 70.0f : 56.0f;
    engine::Image* star = ui::NewImage(stars, "Star" + std::to_string(i), kStarSprites[i % 3], {0, 0}, {side, side});
    star->GetGameObject().AddComponent<StarTwinkle>();
  }

  controller->goldenTime = BuildBadge(canvas);

  // Must cover the whole canvas: the texts anchor to its lower left corner, so a tap at canvas
  // point (540, 960) lands in the middle.
  GameObject* floats = ui::NewStretched(canvas, "FloatTexts");
  controller->container = floats;

  // Without an instance of the template the scene is still built, only without a money bar.
  if (GameObject* bar = engine::Templates::Instantiate(MoneyBar::kTemplatePath, canvas))
    bar->GetTransform().SetAnchoredPosition(kMoneyBarAt);

  // Four buttons share the 1080 width, 270 apart, each centred in its quarter: -405, -135, 135 and
  // 405. Their 240-wide names therefore keep a gap of 30.
  GameObject* row = ui::NewNode(canvas, "Buttons", {0, kButtonsY}, {1080, 240});
  engine::Button* back =
      ui::NewToolButton(row, "BackButton", "buttonPink_back", {-405, 0}, ScreenLabel("Back"), nullptr, kTool);
  // Back has no callback into the controller; this component is added to its object instead.
  back->GetGameObject().AddComponent<BackButton>();
  ui::NewToolButton(row, "GoldenTimeButton", "button_video", {-135, 0}, ScreenLabel("Golden Time"),
                    ui::Bind(controller, &MakeMoneyController::OnRewards), kTool);
  ui::NewToolButton(row, "ExchangeButton", "button_exchange", {135, 0}, ScreenLabel("Exchange"),
                    ui::Bind(controller, &MakeMoneyController::OnExchangeMoney), kTool);
  engine::Button* sound = ui::NewToolButton(row, "SoundButton", "sound", {405, 0}, ScreenLabel("Notes"),
                                            ui::Bind(controller, &MakeMoneyController::OnSoundFloatingText), kTool);
  // The icon is the Image on the button's own object, so the controller changes the button's
  // picture directly.
  controller->soundIcon = sound->GetGameObject().GetComponent<engine::Image>();
}

}  // namespace game
