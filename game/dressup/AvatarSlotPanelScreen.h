#pragma once
// AvatarSlotPanelScreen: builds the sliding panel of a gender's save slots, the same on
// the dress-up screen (save and load) and in the photo booth (bring an avatar in).
// Objects: <Name>Holder/<Name>/Panel/{Label, CloseButton, Slots/Content/Slot<n>}.

#include <string>

namespace engine {
class GameObject;
}

namespace game {

class AvatarSlotPanel;

class AvatarSlotPanelScreen {
 public:
  static constexpr float kCardHeight = 560;

  // Build: the panel as the last child of `canvas`, hidden until shown.
  static AvatarSlotPanel* Build(engine::GameObject* canvas, const std::string& name = "SlotPanel");
};

}  // namespace game
