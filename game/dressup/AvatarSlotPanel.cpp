/*
 * Lists save slots in a sliding panel and hands the tapped one to chooseItem along with the gender
 * the list was opened for. Show fills the scroll list before it slides the panel in, and each
 * button's click comes back through OnClickUnlockedItem, which runs the handler and then closes
 * the panel.
 */
#include "game/dressup/AvatarSlotPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/ExtensionMethods.h"
#include "game/dressup/AvatarSlotButton.h"

namespace game {

void AvatarSlotPanel::Start() {
  GetTransform().SetLocalPosition(initPositionForSlideAnimation);
  GetGameObject().SetActive(false);
}

void AvatarSlotPanel::Show(Gender g, const std::vector<AvatarSlot>& list, const std::string& displayLabel) {
  if (engine::Text* l = label.Get()) l->SetText(displayLabel);
  // Kept in the member because a click comes long after Show has returned, and OnClickUnlockedItem
  // reads it then.
  gender = g;
  CreateScrollList<AvatarSlot, AvatarSlotButton>(
      container.Get(), list, AvatarSlotButton::kPath, [this](const AvatarSlot& slot, AvatarSlotButton* button) {
        if (button == nullptr) return;
        button->GetGameObject().SetName("Slot" + std::to_string(slot.SlotId));
        button->SetContent(slot, [this](const AvatarSlot& chosen) { OnClickUnlockedItem(chosen); });
      });
  ScrollToLeft(scrollRect.Get(), true);
  ShowPanel(nullptr);
}

void AvatarSlotPanel::OnClickUnlockedItem(const AvatarSlot& item) {
  // A copy: the handler may save into the slot, which replaces the entry the button holds.
  const AvatarSlot chosen = item;
  if (chooseItem) chooseItem(gender, chosen);
  ClosePanel(nullptr);
}

}  // namespace game
