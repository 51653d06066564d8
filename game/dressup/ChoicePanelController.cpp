/*
 * Runs the item choice panel from menu to tap. CreateSubMenu builds the category buttons and opens
 * the first category, OnSelectCategory asks the model for its items and the worn one, and Create
 * rebuilds the grid from them. A tap on an item or a palette colour is reported through
 * selectedCallback as category, sprite name and side. The current gender, category, side and
 * marked button are shared by these steps, so they must be set in that order.
 */
#include "game/dressup/ChoicePanelController.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameServices.h"
#include "game/dressup/Category.h"
#include "game/dressup/ChoiceButton.h"
#include "game/dressup/DressupMenuControl.h"
#include "game/dressup/PalleteButton.h"
#include "game/model/MainGameModel.h"
#include "game/ui/OnlineCheck.h"

namespace game {

void ChoicePanelController::Start() {
  spaceBetweenDressItemInPanel = 40;
  backAction = [this] { OnClosePanel(); };
  MainGameModel& model = MainGameModel::Instance();
  selectedColor = model.CategorySelectedColor();
  idleColor = model.CategoryIdleColor();
  if (engine::GameObject* strip = palleteContainer.Get()) strip->SetActive(false);
  engine::Animation* player = panelAnimation.Get();
  // The slide moves the object that carries the animation, which may differ from the panel's own,
  // so the starting position is set on that one when it exists.
  engine::Transform& moved = player != nullptr ? player->GetTransform() : GetTransform();
  moved.SetLocalPosition(initPositionForSlideAnimation);
  GetGameObject().SetActive(false);
}

void ChoicePanelController::TintButton(engine::Button* button, bool selected) const {
  if (button == nullptr) return;
  if (auto* image = button->GetComponent<engine::Image>()) image->SetColor(selected ? selectedColor : idleColor);
}

// Asks the model for this gender's pairs instead of using Category::IsPairCategory, so the answer
// can depend on the gender.
bool ChoicePanelController::IsPair(Gender gender, const std::string& category) const {
  const auto& pairs = MainGameModel::Instance().PairedCategories(gender);
  return std::find(pairs.begin(), pairs.end(), category) != pairs.end();
}

void ChoicePanelController::CreateSubMenu(Gender gender, const std::string& menu) {
  currentGender = gender;
  // When the requirement is not met the panel stays as it was, apart from the gender already
  // stored above.
  if (!OnlineCheck::DidMeetRequirementToPlay()) return;
  GetGameObject().SetActive(true);
  if (engine::Text* t = title.Get()) t->SetText(DressupMenuControl::MenuLabel(menu));
  ClearContainer(subMenu.Get());
  // The old buttons have just been cleared from the container, so their references go too, before
  // the new ones are collected.
  currentSubMenuButtons.clear();
  const std::vector<std::string> codes = Category::getCategoriesByMenu(menu);
  for (const std::string& code : codes) {
    engine::GameObject* object = engine::Templates::Instantiate(kMenuButtonPath, subMenu.Get());
    if (object == nullptr) continue;
    auto* button = object->GetComponent<engine::Button>();
    if (auto* image = object->GetComponent<engine::Image>()) {
      if (uiAtlas) {
        // The icon's name is built from the code, so "ha" looks up "icon_ha". Without such a
        // sprite the button keeps the template's picture.
        if (auto sprite = uiAtlas->GetSprite("icon_" + code)) {
          image->SetSprite(sprite);
          image->SetNativeSize();
        }
      }
    }
    if (button != nullptr) button->onClick.AddListener([this, gender, code] { OnSelectCategory(gender, code); });
    // The object's name carries the category code, and OnSelectCategory compares against it to
    // tint the chosen button. Renaming these objects would break the highlight.
    object->SetName(code);
    currentSubMenuButtons.emplace_back(button);
  }
  // An unknown menu gives no codes, so no category is selected and the grid keeps its contents.
  if (!codes.empty()) OnSelectCategory(gender, codes.front());
  ShowPanel(nullptr);
}

void ChoicePanelController::OnSelectCategory(Gender gender, const std::string& category) {
  for (const auto& ref : currentSubMenuButtons) {
    engine::Button* button = ref.Get();
    if (button != nullptr) TintButton(button, button->GetGameObject().GetName() == category);
  }
  MainGameModel& model = MainGameModel::Instance();
  SpriteList items = model.GetItemsByCategoryWithColorFilter(gender, category);
  // Must be set before Create, because for a pair category OnPairEquipMode saves the side under
  // currentCategory. Set later, the side would be stored for the category shown before.
  currentCategory = category;
  Create(gender, category, items, model.GetCurrentEquippedItems(gender, category));
}

void ChoicePanelController::Create(Gender gender, const std::string& category, const SpriteList& spriteList,
                                   const std::string& equippedSpriteName) {
  if (engine::GameObject* strip = palleteContainer.Get()) strip->SetActive(false);
  ClearContainer(container.Get());
  // The button it pointed to belonged to the grid just cleared. CreateChild sets it again if the
  // worn item is in the new list.
  currentSelectedButton.Reset();
  for (const SpritePtr& sprite : spriteList) {
    if (!sprite) continue;
    const bool equipped = equippedSpriteName == sprite->name;
    engine::GameObject* item = CreateChild(gender, category, sprite, equipped);
    if (item == nullptr) continue;
    item->SetName(sprite->name);
  }
  MainGameModel& model = MainGameModel::Instance();
  if (IsPair(gender, category)) {
    if (engine::GameObject* sides = sideButtonsMenu.Get()) sides->SetActive(true);
    // Brings back the side last stored for this category, which tints the side buttons and writes
    // the same value to the model again.
    OnPairEquipMode(gender, model.GetCurrentPairMode(gender, category));
  } else if (engine::GameObject* sides = sideButtonsMenu.Get()) {
    sides->SetActive(false);
  }
  ScrollToTop(scrollRect.Get(), true);
}

engine::GameObject* ChoicePanelController::CreateChild(Gender gender, const std::string& category,
                                                       const SpritePtr& spriteIcon, bool isEquipped) {
  auto* item = AddToParent<ChoiceButton>(container.Get(), ChoiceButton::kPath);
  if (item == nullptr) return nullptr;
  item->SetData(spriteIcon, category, isEquipped, spaceBetweenDressItemInPanel);
  // Remembered so that a tap on this button counts as taking the item off, and a tap on another
  // one clears this mark.
  if (isEquipped) currentSelectedButton = item;
  item->SetAction(gender, [this](Gender g, ChoiceButton* b) { OnSelectDress(g, b); });
  return &item->GetGameObject();
}

// The player's own choice of side. Create calls OnPairEquipMode directly instead, so reopening a
// category does not run sideChangedCallback.
void ChoicePanelController::OnChangePairEquipment(int side) {
  OnPairEquipMode(currentGender, side);
  if (sideChangedCallback) sideChangedCallback();
}

// Going through OnSelectCategory reads the worn item from the model again and rebuilds the grid,
// which also scrolls it back to the top.
void ChoicePanelController::Refresh() {
  if (!GetGameObject().IsActiveSelf() || currentCategory.empty()) return;
  OnSelectCategory(currentGender, currentCategory);
}

void ChoicePanelController::OnPairEquipMode(Gender gender, int side) {
  currentPairEquipedMode = side;
  // A button's place in sideButtons is its side number: 0 left, 1 right, 2 both. With side 2 the
  // third button gets the selected colour and the others the idle one.
  for (std::size_t i = 0; i < sideButtons.size(); ++i) TintButton(sideButtons[i].Get(), static_cast<int>(i) == side);
  MainGameModel::Instance().UpdateCurrentPairMode(gender, currentCategory, side);
}

void ChoicePanelController::OnSelectDress(Gender gender, ChoiceButton* selectedButton) {
  if (selectedButton == nullptr) return;
  if (!OnlineCheck::DidMeetRequirementToPlay()) return;
  // The counter is compared before it goes up. Starting from 0, the first tap sees 0 and the sixth
  // sees 5, the first value in the list. Taps that take an item off count as well, and after the
  // last value in the list no more prompts come from here.
  if (std::find(showReviewPopupAt.begin(), showReviewPopupAt.end(), countDownForAutoPopup) != showReviewPopupAt.end())
    GameServices::PromptReview();
  ++countDownForAutoPopup;
  ChoiceButton* current = currentSelectedButton.Get();
  if (current != nullptr) current->Selected(false);
  // Stays empty when the marked item is tapped again, so the callback receives an empty name for
  // an item taken off. Tapping a different item moves the mark and passes that item's name.
  std::string name;
  if (current != selectedButton) {
    selectedButton->Selected(true);
    name = selectedButton->SpriteName();
    currentSelectedButton = selectedButton;
  } else {
    currentSelectedButton.Reset();
  }
  const int side = IsPair(gender, selectedButton->CategoryName()) ? currentPairEquipedMode : Category::NoSide;
  // Copies: the callback may rebuild what the button's strings live in.
  const std::string category = selectedButton->CategoryName();
  const std::string tapped = selectedButton->SpriteName();
  if (selectedCallback) selectedCallback(category, name, side);

  // Looks up the tapped item, not the name sent to the callback, so the palette strip also appears
  // when the tap took the item off. An item without palettes hides the strip.
  const std::vector<PaletteInfo>* palettes = MainGameModel::Instance().GetPallete(gender, tapped);
  engine::GameObject* strip = palleteContainer.Get();
  if (palettes == nullptr || palettes->empty()) {
    if (strip != nullptr) strip->SetActive(false);
    return;
  }
  if (strip == nullptr) return;
  strip->SetActive(true);
  // A copy, so building the buttons does not depend on the list inside the model staying
  // unchanged.
  const std::vector<PaletteInfo> entries = *palettes;
  CreateScrollList<PaletteInfo, PalleteButton>(
      strip->FindChild("Pallete"), entries, PalleteButton::kPath, [this, gender](const PaletteInfo& p, PalleteButton* b) {
        if (b == nullptr) return;
        b->Setup(gender, p.SpriteName, p.HexColor, p.Category,
                 [this](Gender g, std::string s, std::string c) { OnSelectPallete(g, s, c); });
        b->GetGameObject().SetName(p.SpriteName);
      });
}

// A colour pick takes the same route as an item tap, using the side in force at the moment of the
// click. It leaves the grid's marked button as it is.
void ChoicePanelController::OnSelectPallete(Gender gender, const std::string& spriteName,
                                            const std::string& category) {
  const int side = IsPair(gender, category) ? currentPairEquipedMode : Category::NoSide;
  if (selectedCallback) selectedCallback(category, spriteName, side);
}

}  // namespace game
