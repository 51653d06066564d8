#pragma once
// GotItemPopup: presents an item the player has just won ("Rewards/GotItemPopup"). An item
// whose picture is missing from its atlas is still shown as won: a capsule stands in for
// the picture and the item's name is written under it.

#include <string>

#include "engine/core/Ref.h"
#include "game/core/ExtensionMethods.h"
#include "game/ui/BasePopup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class GotItemPopup : public BasePopup {
 public:
  static constexpr const char* kTemplatePath = "Rewards/GotItemPopup";
  static constexpr float kPictureSize = 300;
  static constexpr const char* kPlaceholderSprite = "capsule";

  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::Text> itemName;  // shown only for a placeholder

  static GotItemPopup* Show(SpritePtr spriteIcon);
  // Show: the same for a won item that may have no sprite (then its name is shown).
  static GotItemPopup* Show(SpritePtr spriteIcon, const std::string& name);
};

}  // namespace game
