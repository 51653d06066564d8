#pragma once
// AvatarSlotButton: one save slot in the slot panel, with a small preview of the stored
// dress, or of the stored inner and bottom.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/dressup/AvatarSlot.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class AvatarSlotButton : public engine::Component {
 public:
  static constexpr const char* kPath = "Dressup/AvatarSlotButton";

  engine::Ref<engine::GameObject> dressContainer;
  engine::Ref<engine::Image> innerOrDress;
  engine::Ref<engine::Image> bottom;
  engine::Ref<engine::Image> background;
  AvatarSlot item;
  std::function<void(const AvatarSlot&)> clickAction;

  void SetContent(const AvatarSlot& x, std::function<void(const AvatarSlot&)> slotAction);
  void ChooseAvatar();

 protected:
  void Awake() override;
};

}  // namespace game
