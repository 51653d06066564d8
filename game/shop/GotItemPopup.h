#pragma once
// GotItemPopup: presents an item the player has just won ("Rewards/GotItemPopup"): its
// picture scaled to fill the card, and its name under it. An item whose picture is
// missing from its atlas is still shown as won: a capsule stands in for the picture.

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
  engine::Ref<engine::Text> itemName;

  static GotItemPopup* Show(SpritePtr spriteIcon);
  // Show: the same for a won item (its identifier) that may have no sprite.
  static GotItemPopup* Show(SpritePtr spriteIcon, const std::string& name);
};

}  // namespace game
