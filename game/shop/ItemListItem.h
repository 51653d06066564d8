#pragma once
// ItemListItem: one entry of a pack's content list ("Purchases/ItemListItem"): the item on
// a background that tells its kind (room, male, female). An item without a picture keeps
// its place with the picture hidden.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ExtensionMethods.h"

namespace engine {
class Image;
class Text;
}

namespace game {

class ItemListItem : public engine::Component {
 public:
  static constexpr const char* kTemplatePath = "Purchases/ItemListItem";
  static constexpr float kPictureSize = 116;
  // The picture sits above the centre, leaving room for the name under it.
  static constexpr float kPictureRaise = 16;

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> nameLabel;
  engine::Ref<engine::Image> background;

  void SetIcon(SpritePtr x, const std::string& type);
};

}  // namespace game
