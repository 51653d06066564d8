#pragma once
// GachaListItem: one entry of a gacha's content list ("Gacha/GachaListItem"): the item, and
// a check mark once it has been won.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ExtensionMethods.h"

namespace engine {
class Image;
class Text;
}

namespace game {

class GachaListItem : public engine::Component {
 public:
  static constexpr const char* kTemplatePath = "Gacha/GachaListItem";
  static constexpr float kPictureSize = 116;
  // The picture sits above the centre, leaving room for the name under it.
  static constexpr float kPictureRaise = 16;

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> nameLabel;
  engine::Ref<engine::Image> checkMask;

  void SetIcon(SpritePtr x, bool isChecked);
};

}  // namespace game
