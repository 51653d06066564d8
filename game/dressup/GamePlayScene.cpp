#include "game/dressup/GamePlayScene.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/BackButton.h"
#include "game/core/GameServices.h"
#include "game/core/SpriteModel.h"
#include "game/dressup/AvatarController.h"
#include "game/dressup/AvatarSlotPanel.h"
#include "game/dressup/AvatarTemplate.h"
#include "game/dressup/ChoicePanelController.h"
#include "game/dressup/DressupMenuControl.h"
#include "game/dressup/DressupTemplates.h"
#include "game/dressup/DressupWidgets.h"
#include "game/localization/LocalizeTerms.h"
#include "game/localization/ScreenLabels.h"
#include "game/photo_booth/GamePlayController.h"
#include "game/photo_booth/ShareButton.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

constexpr engine::Color kStrip = engine::Color::FromRgba8(0xF3, 0xDE, 0xC4);

// A round tool button with its name under it.
GameObject* Tool(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 at,
                 const std::string& label, std::function<void()> action) {
  GameObject* button = widgets::MakeButton(parent, name, sprite, at, std::move(action));
  button->GetTransform().SetSizeDelta({150, 150});
  engine::Text* text = widgets::MakeLabel(button, "Label", ScreenLabel(label), 34, {0, -98}, {220, 48});
  text->SetBestFit(true, 20, 34);
  return button;
}

// A panel root fills the canvas, so its slide clips move it from below the screen to rest.
GameObject* PanelRoot(GameObject* parent, const std::string& name) {
  // The clips move the panel to local zero, which is the pivot of its parent: a holder
  // over the whole canvas, pivot in the middle, makes zero the resting place.
  GameObject* holder = GameObject::Create(name + "Holder", parent);
  holder->GetTransform().Stretch();
  holder->GetTransform().SetPivot({0.5f, 0.5f});
  GameObject* root = GameObject::Create(name, holder);
  root->GetTransform().Stretch();
  // While the panel is open only it takes taps: the screen's buttons behind it do not.
  auto* modal = root->AddComponent<engine::Image>();
  modal->SetColor({1, 1, 1, 0});
  auto* player = root->AddComponent<engine::Animation>();
  player->AddLibraryClips({"SlideUp", "SlideDown"});
  return root;
}

// The card of a panel, standing on the bottom edge.
GameObject* PanelCard(GameObject* root, float height) {
  GameObject* card = widgets::MakeImage(root, "Panel", "panel", {}, {1080, height});
  engine::Transform& t = card->GetTransform();
  t.SetAnchors({0.5f, 0}, {0.5f, 0});
  t.SetPivot({0.5f, 0});
  t.SetSizeDelta({1080, height});
  t.SetAnchoredPosition({0, 0});
  return card;
}

// A scroll view whose content grows with its children.
GameObject* ScrollView(GameObject* parent, const std::string& name, Vector2 size, Vector2 at, bool vertical,
                       engine::ScrollRect** scrollOut) {
  GameObject* view = widgets::MakeBox(parent, name, size, at);
  view->AddComponent<engine::RectMask2D>();
  auto* hit = view->AddComponent<engine::Image>();  // drags anywhere in the view scroll it
  hit->SetColor({1, 1, 1, 0});
  GameObject* content = GameObject::Create("Content", view);
  engine::Transform& t = content->GetTransform();
  auto* fitter = content->AddComponent<engine::ContentSizeFitter>();
  if (vertical) {
    t.SetAnchors({0, 1}, {1, 1});
    t.SetPivot({0.5f, 1});
    t.SetSizeDelta({0, 0});
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  } else {
    t.SetAnchors({0, 0}, {0, 1});
    t.SetPivot({0, 0.5f});
    t.SetSizeDelta({0, 0});
    fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  }
  t.SetAnchoredPosition({0, 0});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->content = &t;
  scroll->horizontal = !vertical;
  scroll->vertical = vertical;
  scroll->movementType = engine::ScrollRect::MovementType::Clamped;
  *scrollOut = scroll;
  return content;
}

ChoicePanelController* BuildChoicePanel(GameObject* canvas) {
  GameObject* root = PanelRoot(canvas, "ChoicePanel");
  auto* panel = root->AddComponent<ChoicePanelController>();
  panel->panelAnimation = root->GetComponent<engine::Animation>();
  panel->uiAtlas = GameServices::LoadAtlas(SpriteModel::kUIAtlasPath);
  GameObject* card = PanelCard(root, 960);
  // From the top: the menu's name and the close button, the category buttons, the side
  // buttons, the item grid and the palette strip.
  panel->title = widgets::MakeLabel(card, "Title", "", 56, {-40, 400}, {700, 90});
  widgets::MakeButton(card, "CloseButton", "buttonPink_close", {436, 372}, [panel] { panel->OnClosePanel(); });

  GameObject* subMenu = widgets::MakeBox(card, "SubMenu", {1040, 160}, {0, 290});
  auto* row = subMenu->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 18;
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  panel->subMenu = subMenu;

  GameObject* sides = widgets::MakeBox(card, "SideButtons", {1040, 130}, {0, 140});
  const char* sideSprites[] = {"side_left", "side_right", "side_both"};
  const char* sideNames[] = {"Left", "Right", "Both"};
  for (int side = 0; side < 3; ++side) {
    GameObject* b = widgets::MakeButton(sides, sideNames[side], sideSprites[side], {-170.0f + 170.0f * side, 0},
                                        [panel, side] { panel->OnChangePairEquipment(side); });
    panel->LRButtons.emplace_back(b->GetComponent<engine::Button>());
  }
  panel->sideButtonsMenu = sides;
  sides->SetActive(false);

  engine::ScrollRect* scroll = nullptr;
  GameObject* grid = ScrollView(card, "Grid", {1040, 430}, {0, -140}, true, &scroll);
  auto* cells = grid->AddComponent<engine::GridLayoutGroup>();
  cells->cellSize = {190, 190};
  cells->spacing = {18, 18};
  cells->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  cells->constraintCount = 5;
  cells->childAlignment = engine::TextAnchor::UpperCenter;
  cells->padding = {0, 0, 14, 14};
  panel->container = grid;
  panel->scrollRect = scroll;

  GameObject* strip = widgets::MakeImage(card, "PalleteContainer", "white", {0, -410}, {1000, 112});
  strip->GetTransform().SetSizeDelta({1000, 112});
  strip->GetComponent<engine::Image>()->SetColor(kStrip);
  GameObject* colours = widgets::MakeBox(strip, "Pallete", {980, 112});
  auto* colourRow = colours->AddComponent<engine::HorizontalLayoutGroup>();
  colourRow->spacing = 22;
  colourRow->childAlignment = engine::TextAnchor::MiddleCenter;
  panel->palleteContainer = strip;
  return panel;
}

AvatarSlotPanel* BuildSlotPanel(GameObject* canvas) {
  GameObject* root = PanelRoot(canvas, "SlotPanel");
  auto* panel = root->AddComponent<AvatarSlotPanel>();
  panel->panelAnimation = root->GetComponent<engine::Animation>();
  GameObject* card = PanelCard(root, 560);
  panel->label = widgets::MakeLabel(card, "Label", "", 56, {-40, 218}, {700, 90});
  widgets::MakeButton(card, "CloseButton", "buttonPink_close", {456, 210}, [panel] { panel->Close(); });
  engine::ScrollRect* scroll = nullptr;
  GameObject* list = ScrollView(card, "Slots", {1040, 310}, {0, -50}, false, &scroll);
  auto* row = list->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 20;
  row->padding = {16, 16, 0, 0};
  row->childAlignment = engine::TextAnchor::MiddleLeft;
  panel->container = list;
  panel->scrollRect = scroll;
  return panel;
}

}  // namespace

void GamePlayScene::Register() { DressupTemplates::Register(); }

void GamePlayScene::Build() {
  Register();
  const LocalizeTerms& terms = LocalizeTerms::Instance();
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* control = canvas->AddComponent<DressupMenuControl>();
  auto* gamePlay = canvas->AddComponent<GamePlayController>();

  GameObject* background = GameObject::Create("Background", canvas);
  background->GetTransform().Stretch();
  auto* backdrop = background->AddComponent<engine::RawImage>();
  backdrop->SetTexture(engine::Resources::LoadTexture("UI/Backgrounds/dressup"));
  backdrop->SetRaycastTarget(false);

  // The avatar hangs from the top of its canvas, so shrinking it for the panel keeps the
  // face in view; at full size its feet stand on the rug.
  GameObject* avatarObject = engine::Templates::Instantiate(AvatarTemplate::kPath, canvas);
  if (avatarObject != nullptr) {
    engine::Transform& t = avatarObject->GetTransform();
    t.SetPivot({0.5f, 1});
    t.SetAnchoredPosition({0, 840});
    control->avatar = avatarObject->GetComponent<AvatarController>();
  }

  GameObject* leftTools = widgets::MakeBox(canvas, "LeftTools", {200, 900}, {-430, 380});
  GameObject* gender = Tool(leftTools, "GenderButton", "femaleShop", {0, 330}, "Gender", [control] { control->ChangeGender(); });
  control->genderIcon = gender->GetComponent<engine::Image>();
  Tool(leftTools, "SkinButton", "icon_sk", {0, 120}, "Skin", [control] { control->OnChangeSkin(); });
  Tool(leftTools, "SaveButton", "button_save", {0, -90}, terms.Save(), [control] { control->OnSaveAvatar(); });
  GameObject* load = Tool(leftTools, "LoadButton", "avatarIcon_female", {0, -300}, terms.Load(), [control] { control->OnLoadAvatar(); });
  control->loadIcon = load->GetComponent<engine::Image>();

  GameObject* rightTools = widgets::MakeBox(canvas, "RightTools", {200, 900}, {430, 380});
  GameObject* camera = Tool(rightTools, "CameraButton", "button_camera", {0, 330}, "Camera", nullptr);
  Tool(rightTools, "ShopButton", "button_shop", {0, 90}, "Shop", [gamePlay] { gamePlay->OnPurchase(); });
  Tool(rightTools, "MoneyButton", "button_coins", {0, -100}, "Money", [gamePlay] { gamePlay->OnMoney(); });
  Tool(rightTools, "PhotoButton", "button_background", {0, -290}, "Photo", [gamePlay] { gamePlay->OnRoom(); });
  gamePlay->shareButton = camera->AddComponent<ShareButton>();

  GameObject* bottomMenu = widgets::MakeBox(canvas, "BottomMenu", {1080, 560});
  bottomMenu->GetTransform().SetAnchors({0.5f, 0}, {0.5f, 0});
  bottomMenu->GetTransform().SetPivot({0.5f, 0});
  bottomMenu->GetTransform().SetAnchoredPosition({0, 0});
  GameObject* menuCard = PanelCard(bottomMenu, 560);
  menuCard->SetName("MenuBackdrop");
  GameObject* menus = widgets::MakeBox(bottomMenu, "MenuButtons", {1020, 500}, {0, 0});
  auto* menuGrid = menus->AddComponent<engine::GridLayoutGroup>();
  menuGrid->cellSize = {300, 230};
  menuGrid->spacing = {30, 20};
  menuGrid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  menuGrid->constraintCount = 3;
  menuGrid->childAlignment = engine::TextAnchor::MiddleCenter;
  control->menuButtonContainer = menus;

  control->choicePanel = BuildChoicePanel(canvas);
  control->saveSlotPanel = BuildSlotPanel(canvas);

  gamePlay->buttons = {leftTools, rightTools, bottomMenu};

  // Escape goes back to the title, as a phone's back key would.
  GameObject* back = GameObject::Create("BackKey", canvas);
  back->GetTransform().SetSizeDelta({0, 0});
  back->AddComponent<engine::Button>();
  back->AddComponent<BackButton>();
}

}  // namespace game
