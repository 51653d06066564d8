#pragma once
// AvatarSlotButton: one save slot in the slot panel, with a small picture of the whole
// stored avatar (hair, face, clothes), so slots are told apart at a glance.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/dressup/AvatarSlot.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class AvatarPicture;

class AvatarSlotButton : public engine::Component {
 public:
  static constexpr const char* kPath = "Dressup/AvatarSlotButton";

  engine::Ref<engine::GameObject> dressContainer;  // the picture's object
  engine::Ref<AvatarPicture> picture;
  engine::Ref<engine::Image> background;
  AvatarSlot item;
  std::function<void(const AvatarSlot&)> clickAction;

  void SetContent(const AvatarSlot& x, std::function<void(const AvatarSlot&)> slotAction);
  void ChooseAvatar();

 protected:
  void Awake() override;
};

}  // namespace game
