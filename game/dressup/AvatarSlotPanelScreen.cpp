/*
 * Builds the slot panel's objects and stores the parts its AvatarSlotPanel component works with:
 * animation, label, container and scroll area. The slots themselves are not made here.
 */
#include "game/dressup/AvatarSlotPanelScreen.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/dressup/AvatarSlotPanel.h"
#include "game/ui/SlidingPanel.h"
#include "game/ui/UiFactory.h"

namespace game {

AvatarSlotPanel* AvatarSlotPanelScreen::Build(engine::GameObject* canvas, const std::string& name) {
  engine::GameObject* root = ui::NewSlidingPanelRoot(canvas, name);
  auto* panel = root->AddComponent<AvatarSlotPanel>();
  // The animation is fetched, not added, so the root has to come from NewSlidingPanelRoot first.
  panel->panelAnimation = root->GetComponent<engine::Animation>();
  engine::GameObject* card = ui::NewPanelCard(root, kCardHeight);
  panel->label = ui::NewText(card, "Label", "", 56, {-40, 218}, {700, 90}, ui::kInk, ui::kKeepSize);
  ui::NewButton(card, "CloseButton", "buttonPink_close", {456, 210}, {120, 120},
                ui::Bind(panel, &AvatarSlotPanel::Close), ui::ButtonFeel::Silent);
  engine::ScrollRect* scroll = ui::NewPanelRow(card, "Slots", 310, 20);
  // The container is the scroll area's content object, not the scroll area itself, so what is
  // placed in it moves with scrolling.
  panel->container = &scroll->content.Get()->GetGameObject();
  panel->scrollRect = scroll;
  return panel;
}

}  // namespace game
