#pragma once
// ChoicePanelController: the item choice panel that slides up under the avatar — the
// category buttons of one menu, the grid of owned items of the chosen category, the
// left/right/both buttons of pair categories and the palette strip of colour families.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/BaseSpriteModel.h"
#include "game/core/Gender.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class SpriteAtlas;
class Text;
}  // namespace engine

namespace game {

class ChoiceButton;

class ChoicePanelController : public BasePanel {
 public:
  static constexpr const char* kMenuButtonPath = "Prefabs/MenuButton";

  std::vector<engine::Ref<engine::Button>> sideButtons;
  engine::Ref<engine::GameObject> sideButtonsMenu;
  engine::Ref<engine::GameObject> subMenu;
  std::shared_ptr<engine::SpriteAtlas> uiAtlas;
  engine::Ref<ChoiceButton> currentSelectedButton;
  engine::Ref<engine::GameObject> palleteContainer;
  engine::Ref<engine::Text> title;  // the open menu's name
  engine::Color selectedColor;
  engine::Color idleColor;
  int currentPairEquipedMode = 2;
  std::string currentCategory;
  Gender currentGender = Gender::Female;
  int countDownForAutoPopup = 0;
  std::vector<int> showReviewPopupAt{5, 8, 15, 20, 25, 35};
  float spaceBetweenDressItemInPanel = 0;
  std::function<void()> closeCallback;
  std::function<void(const std::string&, const std::string&, int)> selectedCallback;
  // Run when the player picks a side button (a change the screen can undo).
  std::function<void()> sideChangedCallback;
  std::vector<engine::Ref<engine::Button>> currentSubMenuButtons;

  void CreateSubMenu(Gender gender, const std::string& menu);
  void OnSelectCategory(Gender gender, const std::string& category);
  void Create(Gender gender, const std::string& category, const SpriteList& spriteList,
              const std::string& equippedSpriteName);
  engine::GameObject* CreateChild(Gender gender, const std::string& category, const SpritePtr& spriteIcon,
                                  bool isEquipped);
  void OnSelectDress(Gender gender, ChoiceButton* selectedButton);
  void OnPairEquipMode(Gender gender, int side);
  void OnChangePairEquipment(int side);
  void OnSelectPallete(Gender gender, const std::string& spriteName, const std::string& category);
  void OnClosePanel() { ClosePanel(closeCallback); }
  // Refresh: lists the open category again, so its marks follow an avatar changed from
  // outside the panel (undo, redo, a random outfit). Nothing while the panel is hidden.
  void Refresh();

 protected:
  void Start() override;

 private:
  bool IsPair(Gender gender, const std::string& category) const;
  void TintButton(engine::Button* button, bool selected) const;
};

}  // namespace game
