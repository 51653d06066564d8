#include "game/dressup/GamePlayScene.h"

#include <string>

#include "engine/ads/HouseAdsView.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/camera/ShareButton.h"
#include "game/core/GameServices.h"
#include "game/core/SpriteModel.h"
#include "game/dressup/AvatarController.h"
#include "game/dressup/AvatarSlotPanel.h"
#include "game/dressup/AvatarSlotPanelScreen.h"
#include "game/dressup/AvatarTemplate.h"
#include "game/dressup/ChoicePanelController.h"
#include "game/dressup/DressupMenuControl.h"
#include "game/dressup/DressupTemplates.h"
#include "game/dressup/GamePlayController.h"
#include "game/dressup/RunOutfits.h"
#include "game/localization/LocalizeTerms.h"
#include "game/localization/ScreenLabels.h"
#include "game/model/MainGameModel.h"
#include "game/ui/BackButton.h"
#include "game/ui/SlidingPanel.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

constexpr engine::Color kStrip = engine::Color::FromRgba8(0xF3, 0xDE, 0xC4);
constexpr engine::Color kSkinSwatch = engine::Color::FromRgba8(0xE9, 0xB4, 0x8C);

// The tool columns: six round buttons a side, evenly spaced from under the banner down to
// the menu card, each with its name under it and room to breathe before the next one.
// Silent, as every button of this screen.
constexpr ui::ToolLook kTool{130, 30, 18, {0, -88}, {200, 42}, {}, ui::ButtonFeel::Silent};
constexpr float kToolStep = 195;
// Where the avatar's canvas hangs from (centre 0, 0): the banner's height and a small gap
// below the canvas's top edge. The banner is the same height in canvas units at every
// window size, as every canvas is scaled and letter-boxed alike.
constexpr float kUnderBannerGap = 10;
constexpr float kAvatarTop = 960 - engine::ads::HouseAdsView::kBannerHeight - kUnderBannerGap;
constexpr float kToolsTop = 720;
constexpr float kToolsX = 430;

Vector2 ToolAt(int row) { return {0, kToolsTop - kToolStep * static_cast<float>(row) - 232}; }

// A tool whose picture sits on a plain round button (the skin tile, undo and redo).
engine::Button* IconTool(GameObject* parent, const std::string& name, const std::string& icon, Vector2 at,
                         const std::string& label, std::function<void()> action, bool mirrored = false) {
  engine::Button* button = ui::NewToolButton(parent, name, "button_round", at, label, std::move(action), kTool);
  engine::Image* picture = ui::NewImage(&button->GetGameObject(), "Icon", icon, {0, 2}, {78, 78});
  picture->GetTransform().SetLocalScale({mirrored ? -1.0f : 1.0f, 1, 1});
  picture->SetPreserveAspect(true);
  return button;
}

// The face's image of a tool, which the screen changes (the gender, the slot).
engine::Image* FaceOf(engine::Button* button) { return button->GetGameObject().GetComponent<engine::Image>(); }

ChoicePanelController* BuildChoicePanel(GameObject* canvas, DressupMenuControl* control) {
  GameObject* root = ui::NewSlidingPanelRoot(canvas, "ChoicePanel");
  auto* panel = root->AddComponent<ChoicePanelController>();
  panel->panelAnimation = root->GetComponent<engine::Animation>();
  panel->uiAtlas = GameServices::LoadAtlas(SpriteModel::kUIAtlasPath);
  GameObject* card = ui::NewPanelCard(root, 960);
  // From the top: the menu's name and the close button, the category buttons, the side
  // buttons, the item grid and the palette strip.
  panel->title = ui::NewText(card, "Title", "", 56, {30, 400}, {600, 90}, ui::kInk, ui::kKeepSize);
  ui::NewButton(card, "CloseButton", "buttonPink_close", {440, 400}, {120, 120},
                ui::Bind(panel, &ChoicePanelController::OnClosePanel), ui::ButtonFeel::Silent);
  // Undo and redo stay at hand while the panel covers the screen's own.
  for (bool redo : {false, true}) {
    engine::Button* b = ui::NewButton(
        card, redo ? "RedoButton" : "UndoButton", "button_round", {redo ? -330.0f : -450.0f, 400}, {100, 100},
        ui::Bind(control, redo ? &DressupMenuControl::OnRedo : &DressupMenuControl::OnUndo), ui::ButtonFeel::Silent);
    engine::Image* arrow = ui::NewImage(&b->GetGameObject(), "Icon", "glyph_reset", {0, 2}, {60, 52});
    arrow->GetTransform().SetLocalScale({redo ? -1.0f : 1.0f, 1, 1});
    (redo ? control->redoButtons : control->undoButtons).emplace_back(b);
  }

  GameObject* subMenu = ui::NewNode(card, "SubMenu", {0, 265}, {1040, 150});
  auto* row = subMenu->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 16;
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  panel->subMenu = subMenu;

  GameObject* sides = ui::NewNode(card, "SideButtons", {0, 140}, {1040, 130});
  const char* sideSprites[] = {"side_left", "side_right", "side_both"};
  const char* sideNames[] = {"Left", "Right", "Both"};
  for (int side = 0; side < 3; ++side) {
    engine::Button* b = ui::NewButton(
        sides, sideNames[side], "button_small", {-290.0f + 290.0f * side, 0}, {270, 112},
        [panel, side] { panel->OnChangePairEquipment(side); }, ui::ButtonFeel::Silent);
    ui::NewImage(&b->GetGameObject(), "Mark", sideSprites[side], {-86, 4}, {70, 71});
    ui::NewText(&b->GetGameObject(), "Label", ScreenLabel(sideNames[side]), 40, {38, 6}, {160, 70}, ui::kInk, 22);
    panel->sideButtons.emplace_back(b);
  }
  panel->sideButtonsMenu = sides;
  sides->SetActive(false);

  engine::ScrollRect* scroll =
      ui::NewScrollArea(card, "Grid", {0, -140}, {1040, 430}, true, ui::ScrollGrid{{190, 190}, 5, 14});
  panel->container = &scroll->content.Get()->GetGameObject();
  panel->scrollRect = scroll;

  engine::Image* stripFace = ui::NewImage(card, "PalleteContainer", "white", {0, -410}, {1000, 112});
  stripFace->SetColor(kStrip);
  stripFace->SetRaycastTarget(true);
  GameObject* strip = &stripFace->GetGameObject();
  GameObject* colours = ui::NewNode(strip, "Pallete", {}, {980, 112});
  auto* colourRow = colours->AddComponent<engine::HorizontalLayoutGroup>();
  colourRow->spacing = 22;
  colourRow->childAlignment = engine::TextAnchor::MiddleCenter;
  panel->palleteContainer = strip;
  return panel;
}

}  // namespace

void GamePlayScene::Register() { DressupTemplates::Register(); }

void GamePlayScene::PrefetchArt() {
  // Cached by the runtime: the screen's background finds it decoded (a 1080 x 1920 picture
  // decodes in about 40 ms, which the first dress-up frame would otherwise wait for).
  engine::Resources::LoadTexture(kBackground);
  // And the wardrobe it opens on, kept from now on: the screen finds its pages drawn.
  NeedWardrobes();
}

std::vector<std::string> GamePlayScene::OpeningWardrobes() {
  // The gender on screen keeps its pages (both genders with the small art set); the switch
  // trades them (DressupMenuControl::KeepsBothWardrobes).
  return DressupMenuControl::WardrobesWith(RunOutfits::LastGender().value_or(Gender::Female));
}

void GamePlayScene::NeedWardrobes() {
  for (const std::string& atlas : OpeningWardrobes()) GameServices::NeedAtlas(atlas);
}

void GamePlayScene::Build() {
  Register();
  // The model first: when the player's files cannot be read or written, this throws and the
  // screen the player is on stays (the way in, PlayerDataGate, has told why), so no half-built
  // dress-up screen ever shows.
  MainGameModel::Instance();
  NeedWardrobes();
  const LocalizeTerms& terms = LocalizeTerms::Instance();
  GameObject* canvas = ui::NewCanvas("Canvas");
  auto* control = canvas->AddComponent<DressupMenuControl>();
  auto* gamePlay = canvas->AddComponent<GamePlayController>();

  ui::NewBackground(canvas, kBackground);

  // The avatar hangs from the top of its canvas, so shrinking it for the panel keeps the
  // face in view; at full size its feet stand on the rug. The top of its canvas, which the
  // tallest hats and ribbons reach, is just under the banner.
  GameObject* avatarObject = engine::Templates::Instantiate(AvatarTemplate::kPath, canvas);
  if (avatarObject != nullptr) {
    engine::Transform& t = avatarObject->GetTransform();
    t.SetPivot({0.5f, 1});
    t.SetAnchoredPosition({0, kAvatarTop});
    control->avatar = avatarObject->GetComponent<AvatarController>();
  }

  GameObject* leftTools = ui::NewNode(canvas, "LeftTools", {-kToolsX, 232}, {200, 1180});
  engine::Button* gender = ui::NewToolButton(leftTools, "GenderButton", "femaleShop", ToolAt(0), ScreenLabel("Gender"),
                                             ui::Bind(control, &DressupMenuControl::ChangeGender), kTool);
  control->genderIcon = FaceOf(gender);
  // The skin tool: a swatch of skin on the round button, like its neighbours.
  engine::Button* skin = IconTool(leftTools, "SkinButton", "slider_knob", ToolAt(1), ScreenLabel("Skin"),
                                  ui::Bind(control, &DressupMenuControl::OnChangeSkin));
  skin->GetGameObject().FindChild("Icon")->GetComponent<engine::Image>()->SetColor(kSkinSwatch);
  ui::NewToolButton(leftTools, "SaveButton", "button_save", ToolAt(2), terms.Save(),
                    ui::Bind(control, &DressupMenuControl::OnSaveAvatar), kTool);
  engine::Button* load = ui::NewToolButton(leftTools, "LoadButton", "avatarIcon_female", ToolAt(3), terms.Load(),
                                           ui::Bind(control, &DressupMenuControl::OnLoadAvatar), kTool);
  control->loadIcon = FaceOf(load);
  ui::NewToolButton(leftTools, "ExportButton", "button_avatar", ToolAt(4), ScreenLabel("Export"),
                    ui::Bind(control, &DressupMenuControl::OnExport), kTool);
  control->undoButtons.emplace_back(IconTool(leftTools, "UndoButton", "glyph_reset", ToolAt(5), ScreenLabel("Undo"),
                                             ui::Bind(control, &DressupMenuControl::OnUndo)));

  GameObject* rightTools = ui::NewNode(canvas, "RightTools", {kToolsX, 232}, {200, 1180});
  engine::Button* camera =
      ui::NewToolButton(rightTools, "CameraButton", "button_camera", ToolAt(0), ScreenLabel("Camera"), nullptr, kTool);
  ui::NewToolButton(rightTools, "ShopButton", "button_shop", ToolAt(1), ScreenLabel("Shop"),
                    ui::Bind(gamePlay, &GamePlayController::OnPurchase), kTool);
  ui::NewToolButton(rightTools, "MoneyButton", "button_coins", ToolAt(2), ScreenLabel("Money"),
                    ui::Bind(gamePlay, &GamePlayController::OnMoney), kTool);
  ui::NewToolButton(rightTools, "PhotoButton", "button_background", ToolAt(3), ScreenLabel("Photo"),
                    ui::Bind(gamePlay, &GamePlayController::OnRoom), kTool);
  ui::NewToolButton(rightTools, "RandomButton", "button_star", ToolAt(4), ScreenLabel("Random"),
                    ui::Bind(control, &DressupMenuControl::OnRandomise), kTool);
  control->redoButtons.emplace_back(IconTool(rightTools, "RedoButton", "glyph_reset", ToolAt(5), ScreenLabel("Redo"),
                                             ui::Bind(control, &DressupMenuControl::OnRedo), true));
  gamePlay->shareButton = camera->GetGameObject().AddComponent<ShareButton>();

  GameObject* bottomMenu = ui::NewNode(canvas, "BottomMenu", {}, {1080, 560});
  bottomMenu->GetTransform().SetAnchors({0.5f, 0}, {0.5f, 0});
  bottomMenu->GetTransform().SetPivot({0.5f, 0});
  bottomMenu->GetTransform().SetAnchoredPosition({0, 0});
  GameObject* menuCard = ui::NewPanelCard(bottomMenu, 560);
  menuCard->SetName("MenuBackdrop");
  GameObject* menus = ui::NewNode(bottomMenu, "MenuButtons", {0, 0}, {1020, 500});
  auto* menuGrid = menus->AddComponent<engine::GridLayoutGroup>();
  menuGrid->cellSize = {300, 230};
  menuGrid->spacing = {30, 20};
  menuGrid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  menuGrid->constraintCount = 3;
  menuGrid->childAlignment = engine::TextAnchor::MiddleCenter;
  control->menuButtonContainer = menus;

  control->choicePanel = BuildChoicePanel(canvas, control);
  control->saveSlotPanel = AvatarSlotPanelScreen::Build(canvas);

  // "Saved": a short word over the avatar that blocks nothing.
  GameObject* cueCard = &ui::NewImage(canvas, "Cue", "button_pill", {0, 300}, {420, 120})->GetGameObject();
  control->cue = ui::NewText(cueCard, "Label", "", 46, {0, 6}, {380, 90}, ui::kInk, ui::kKeepSize);
  control->cueCard = cueCard;

  gamePlay->buttons = {leftTools, rightTools, bottomMenu};

  // Escape goes back to the title, as a phone's back key would.
  GameObject* back = ui::NewNode(canvas, "BackKey", {}, {0, 0});
  back->AddComponent<engine::Button>();
  back->AddComponent<BackButton>();
}

}  // namespace game
