#include "game/dressup/DressupTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "game/dressup/AvatarSlotButton.h"
#include "game/dressup/AvatarPicture.h"
#include "game/dressup/AvatarTemplate.h"
#include "game/dressup/ChoiceButton.h"
#include "game/dressup/ChoicePanelController.h"
#include "game/dressup/DressupMenuControl.h"
#include "game/dressup/PalleteButton.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

using engine::GameObject;

engine::Image* ImageOf(GameObject* object) { return object->GetComponent<engine::Image>(); }

void Passive(GameObject* object) {
  if (auto* image = ImageOf(object)) image->SetRaycastTarget(false);
}

// An item of the grid: a white tile, the item's picture, and the worn mark top right.
GameObject* BuildChoiceButton(GameObject* parent) {
  engine::Button* button =
      ui::NewButton(parent, "ChoiceButton", "cell", {}, {190, 190}, nullptr, ui::ButtonFeel::Silent);
  GameObject* root = &button->GetGameObject();
  auto* choice = root->AddComponent<ChoiceButton>();
  choice->button = button;
  choice->cell = ImageOf(root);
  GameObject* dress = ui::NewNode(root, "Dress", {}, {100, 100});
  // Pictures are fitted into 100 units; shown half as big again they fill the tile.
  dress->GetTransform().SetLocalScale({1.55f, 1.55f, 1});
  choice->dress = dress->AddComponent<engine::Image>();
  Passive(dress);
  engine::Image* check = ui::NewImage(root, "Checkmark", "check_badge", {62, 62}, {70, 70});
  check->GetGameObject().SetActive(false);
  choice->checkmark = check;
  return root;
}

// A colour of the palette strip: a framed swatch.
GameObject* BuildPalleteButton(GameObject* parent) {
  GameObject* root =
      &ui::NewButton(parent, "PalleteButton", "cell", {}, {96, 96}, nullptr, ui::ButtonFeel::Silent)->GetGameObject();
  auto* pallete = root->AddComponent<PalleteButton>();
  pallete->icon = ui::NewImage(root, "Icon", "cell", {}, {74, 74});
  return root;
}

// A save slot: the card, and the whole stored avatar drawn small on it.
GameObject* BuildAvatarSlotButton(GameObject* parent) {
  GameObject* root =
      &ui::NewButton(parent, "AvatarSlotButton", "slotEmpty", {}, {220, 290}, nullptr, ui::ButtonFeel::Silent)
           ->GetGameObject();
  root->AddComponent<engine::RectMask2D>();
  auto* slot = root->AddComponent<AvatarSlotButton>();
  slot->background = ImageOf(root);
  // Head to toe inside the card's frame.
  GameObject* picture = engine::Templates::Instantiate(AvatarTemplate::kPicturePath, root);
  if (picture != nullptr) {
    picture->SetName("DressContainer");
    picture->GetTransform().SetLocalScale({0.215f, 0.215f, 1});
    picture->GetTransform().SetAnchoredPosition({0, 4});
    slot->dressContainer = picture;
    slot->picture = picture->GetComponent<AvatarPicture>();
    picture->SetActive(false);
  }
  return root;
}

// A big menu button: a card with the menu's picture and name.
GameObject* BuildBigCategoryButton(GameObject* parent) {
  GameObject* root = ui::NewNode(parent, "DressBigCategoryButton", {}, {300, 230});
  ui::NewImage(root, "Card", "button_menu", {0, 0}, {300, 220});
  auto* hit = root->AddComponent<engine::Image>();  // the whole card answers the finger
  hit->SetColor({1, 1, 1, 0});
  root->AddComponent<engine::Button>();
  GameObject* icon = ui::NewNode(root, "Icon", {0, 28}, {180, 180});
  icon->GetTransform().SetLocalScale({0.72f, 0.72f, 1});
  icon->AddComponent<engine::Image>();
  Passive(icon);
  ui::NewText(root, "Label", "", 40, {0, -66}, {280, 60}, ui::kInk, 24);
  return root;
}

// A category button of the open menu: the category's tile, tinted idle or selected.
GameObject* BuildMenuButton(GameObject* parent) {
  GameObject* root = ui::NewNode(parent, "MenuButton", {}, {150, 150});
  root->AddComponent<engine::Image>();
  root->AddComponent<engine::Button>();
  return root;
}

}  // namespace

void DressupTemplates::Register() {
  AvatarTemplate::Register();
  engine::Templates::Register(ChoiceButton::kPath, BuildChoiceButton);
  engine::Templates::Register(PalleteButton::kPath, BuildPalleteButton);
  engine::Templates::Register(AvatarSlotButton::kPath, BuildAvatarSlotButton);
  engine::Templates::Register(DressupMenuControl::kBigButtonPath, BuildBigCategoryButton);
  engine::Templates::Register(ChoicePanelController::kMenuButtonPath, BuildMenuButton);
}

}  // namespace game
