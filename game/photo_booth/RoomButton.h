#pragma once
// RoomButton: one entry of the photo booth's item panel: the item's picture, cut to its
// drawn part, in a box 300 high, handed out on the entry's first tap only.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace game {

class RoomButton : public engine::Component {
 public:
  static constexpr const char* kPath = "Room/RoomButton";
  static constexpr float spaceBetweenDressItemInPanel = 40.0f;
  static constexpr float kEntryHeight = 300.0f;

  engine::Ref<engine::Image> icon;
  std::shared_ptr<engine::Sprite> trimmedAlphaSprite;
  std::function<void(const std::shared_ptr<engine::Sprite>&)> clickAction;

  // SetContent: shows the sprite's drawn part and sizes the entry (see kEntryHeight).
  void SetContent(const std::shared_ptr<engine::Sprite>& spriteIcon,
                  std::function<void(const std::shared_ptr<engine::Sprite>&)> action);

  // CleanName: the item name without "_trim" and "(Clone)" and outer white space.
  static std::string CleanName(std::string name);

 protected:
  void Awake() override;
};

}  // namespace game
