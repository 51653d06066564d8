#pragma once
// ChoiceButton: one item of the choice panel's grid — the item's picture, and a check mark
// while the avatar wears it.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/BaseSpriteModel.h"
#include "game/core/Gender.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class ChoiceButton : public engine::Component {
 public:
  static constexpr const char* kPath = "Dressup/ChoiceButton";
  // The longer side of an item's picture in the grid, in the picture's own units.
  static constexpr float kIconSize = 100;

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> checkmark;
  engine::Ref<engine::Image> dress;
  engine::Ref<engine::Image> cell;  // the tile behind the picture, pink while worn

  const std::string& SpriteName() const { return spriteName; }
  const std::string& CategoryName() const { return categoryName; }

  void SetData(SpritePtr spriteIcon, const std::string& category, bool didEquip, float spaceBetweenDressItemInPanel);
  // SetAction: the button's click runs action(gender, this) and nothing else code added.
  void SetAction(Gender gender, std::function<void(Gender, ChoiceButton*)> action);
  void Selected(bool state);
  bool IsSelected() const;

 private:
  std::string spriteName;
  std::string categoryName;
};

}  // namespace game
