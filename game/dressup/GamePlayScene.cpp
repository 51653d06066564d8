#include "game/dressup/GamePlayScene.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameServices.h"
#include "game/model/MainGameModel.h"
#include "game/core/SpriteModel.h"
#include "game/dressup/AvatarController.h"
#include "game/dressup/AvatarSlotPanel.h"
#include "game/dressup/AvatarSlotPanelScreen.h"
#include "game/dressup/AvatarTemplate.h"
#include "game/dressup/ChoicePanelController.h"
#include "game/dressup/DressupMenuControl.h"
#include "game/dressup/DressupTemplates.h"
#include "game/localization/LocalizeTerms.h"
#include "game/localization/ScreenLabels.h"
#include "game/photo_booth/GamePlayController.h"
#include "game/photo_booth/ShareButton.h"
#include "game/ui/BackButton.h"
#include "game/ui/SlidingPanel.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

constexpr engine::Color kStrip = engine::Color::FromRgba8(0xF3, 0xDE, 0xC4);

// A round tool button with its name under it.
GameObject* Tool(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 at,
                 const std::string& label, std::function<void()> action) {
  GameObject* button = ui::NewCardButton(parent, name, sprite, at, std::move(action));
  button->GetTransform().SetSizeDelta({150, 150});
  engine::Text* text = ui::NewLabel(button, "Label", ScreenLabel(label), 34, {0, -98}, {220, 48});
  text->SetBestFit(true, 20, 34);
  return button;
}


ChoicePanelController* BuildChoicePanel(GameObject* canvas) {
  GameObject* root = ui::NewSlidingPanelRoot(canvas, "ChoicePanel");
  auto* panel = root->AddComponent<ChoicePanelController>();
  panel->panelAnimation = root->GetComponent<engine::Animation>();
  panel->uiAtlas = GameServices::LoadAtlas(SpriteModel::kUIAtlasPath);
  GameObject* card = ui::NewPanelCard(root, 960);
  // From the top: the menu's name and the close button, the category buttons, the side
  // buttons, the item grid and the palette strip.
  panel->title = ui::NewLabel(card, "Title", "", 56, {-40, 400}, {700, 90});
  ui::NewCardButton(card, "CloseButton", "buttonPink_close", {436, 372}, [panel] { panel->OnClosePanel(); });

  GameObject* subMenu = ui::NewNode(card, "SubMenu", {0, 290}, {1040, 160});
  auto* row = subMenu->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 18;
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  panel->subMenu = subMenu;

  GameObject* sides = ui::NewNode(card, "SideButtons", {0, 140}, {1040, 130});
  const char* sideSprites[] = {"side_left", "side_right", "side_both"};
  const char* sideNames[] = {"Left", "Right", "Both"};
  for (int side = 0; side < 3; ++side) {
    GameObject* b = ui::NewCardButton(sides, sideNames[side], sideSprites[side], {-170.0f + 170.0f * side, 0},
                                        [panel, side] { panel->OnChangePairEquipment(side); });
    panel->sideButtons.emplace_back(b->GetComponent<engine::Button>());
  }
  panel->sideButtonsMenu = sides;
  sides->SetActive(false);

  engine::ScrollRect* scroll = ui::NewScrollArea(card, "Grid", {0, -140}, {1040, 430}, true);
  GameObject* grid = &scroll->content.Get()->GetGameObject();
  auto* cells = grid->AddComponent<engine::GridLayoutGroup>();
  cells->cellSize = {190, 190};
  cells->spacing = {18, 18};
  cells->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  cells->constraintCount = 5;
  cells->childAlignment = engine::TextAnchor::UpperCenter;
  cells->padding = {0, 0, 14, 14};
  panel->container = grid;
  panel->scrollRect = scroll;

  GameObject* strip = ui::NewCard(card, "PalleteContainer", "white", {0, -410}, {1000, 112});
  strip->GetTransform().SetSizeDelta({1000, 112});
  strip->GetComponent<engine::Image>()->SetColor(kStrip);
  GameObject* colours = ui::NewNode(strip, "Pallete", {}, {980, 112});
  auto* colourRow = colours->AddComponent<engine::HorizontalLayoutGroup>();
  colourRow->spacing = 22;
  colourRow->childAlignment = engine::TextAnchor::MiddleCenter;
  panel->palleteContainer = strip;
  return panel;
}

}  // namespace

void GamePlayScene::Register() { DressupTemplates::Register(); }

void GamePlayScene::Build() {
  Register();
  // The model first: when the player's files cannot be read or written, this throws and the
  // screen the player is on stays (the way in, PlayerDataGate, has told why), so no half-built
  // dress-up screen ever shows.
  MainGameModel::Instance();
  const LocalizeTerms& terms = LocalizeTerms::Instance();
  GameObject* canvas = ui::NewCanvas("Canvas");
  auto* control = canvas->AddComponent<DressupMenuControl>();
  auto* gamePlay = canvas->AddComponent<GamePlayController>();

  ui::NewBackground(canvas, "UI/Backgrounds/dressup");

  // The avatar hangs from the top of its canvas, so shrinking it for the panel keeps the
  // face in view; at full size its feet stand on the rug.
  GameObject* avatarObject = engine::Templates::Instantiate(AvatarTemplate::kPath, canvas);
  if (avatarObject != nullptr) {
    engine::Transform& t = avatarObject->GetTransform();
    t.SetPivot({0.5f, 1});
    t.SetAnchoredPosition({0, 840});
    control->avatar = avatarObject->GetComponent<AvatarController>();
  }

  GameObject* leftTools = ui::NewNode(canvas, "LeftTools", {-430, 380}, {200, 900});
  GameObject* gender = Tool(leftTools, "GenderButton", "femaleShop", {0, 330}, "Gender", [control] { control->ChangeGender(); });
  control->genderIcon = gender->GetComponent<engine::Image>();
  Tool(leftTools, "SkinButton", "icon_sk", {0, 120}, "Skin", [control] { control->OnChangeSkin(); });
  Tool(leftTools, "SaveButton", "button_save", {0, -90}, terms.Save(), [control] { control->OnSaveAvatar(); });
  GameObject* load = Tool(leftTools, "LoadButton", "avatarIcon_female", {0, -300}, terms.Load(), [control] { control->OnLoadAvatar(); });
  control->loadIcon = load->GetComponent<engine::Image>();

  GameObject* rightTools = ui::NewNode(canvas, "RightTools", {430, 380}, {200, 900});
  GameObject* camera = Tool(rightTools, "CameraButton", "button_camera", {0, 330}, "Camera", nullptr);
  Tool(rightTools, "ShopButton", "button_shop", {0, 90}, "Shop", [gamePlay] { gamePlay->OnPurchase(); });
  Tool(rightTools, "MoneyButton", "button_coins", {0, -100}, "Money", [gamePlay] { gamePlay->OnMoney(); });
  Tool(rightTools, "PhotoButton", "button_background", {0, -290}, "Photo", [gamePlay] { gamePlay->OnRoom(); });
  gamePlay->shareButton = camera->AddComponent<ShareButton>();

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

  control->choicePanel = BuildChoicePanel(canvas);
  control->saveSlotPanel = AvatarSlotPanelScreen::Build(canvas);

  gamePlay->buttons = {leftTools, rightTools, bottomMenu};

  // Escape goes back to the title, as a phone's back key would.
  GameObject* back = ui::NewNode(canvas, "BackKey", {}, {0, 0});
  back->AddComponent<engine::Button>();
  back->AddComponent<BackButton>();
}

}  // namespace game
