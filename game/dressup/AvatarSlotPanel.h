#pragma once
// AvatarSlotPanel: the sliding panel listing a gender's save slots side by side; choosing
// one runs chooseItem (save into it, or load it) and closes the panel.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/Gender.h"
#include "game/dressup/AvatarSlot.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Text;
}

namespace game {

class AvatarSlotPanel : public BasePanel {
 public:
  engine::Ref<engine::Text> label;
  std::function<void(Gender gender, const AvatarSlot& slot)> chooseItem;

  void Show(Gender g, const std::vector<AvatarSlot>& list, const std::string& displayLabel);
  void OnClickUnlockedItem(const AvatarSlot& item);

 protected:
  void Start() override;

 private:
  Gender gender = Gender::Female;
};

}  // namespace game
