/*
 * Shows one stored avatar as a button and reports a click with the slot it was given. SetContent
 * stores the slot and action, then picks the background and preview; ChooseAvatar later passes
 * them on.
 */
#include "game/dressup/AvatarSlotButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/dressup/AvatarPicture.h"
#include "game/core/SpriteModel.h"

namespace game {

void AvatarSlotButton::Awake() {
  if (!background) background = GetComponent<engine::Image>();
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddPersistentListener([this] { ChooseAvatar(); });
}

void AvatarSlotButton::SetContent(const AvatarSlot& x, std::function<void(const AvatarSlot&)> slotAction) {
  item = x;
  clickAction = std::move(slotAction);
  // Looked up here as well, so the content can be set before Awake has run.
  if (!background) background = GetComponent<engine::Image>();
  SpriteModel& ui = SpriteModel::Instance();
  ChangeSprite(background.Get(), ui.GetUISpriteByName(x.Cloth.Empty() ? "slotEmpty" : "slotOccupied"));
  engine::GameObject* shown = dressContainer.Get();
  if (shown != nullptr) shown->SetActive(!x.Cloth.Empty());
  if (AvatarPicture* p = picture.Get(); p != nullptr && !x.Cloth.Empty()) p->Show(x.gender, x.Cloth);
}

void AvatarSlotButton::ChooseAvatar() {
  // A click before any action is set does nothing.
  if (clickAction) clickAction(item);
}

}  // namespace game
