/*
 * Shows one item in the choice grid and passes its click on with the button itself, so the handler
 * can read the item's name and category. The worn state is not stored apart: the check mark's
 * active flag holds it, and Selected and IsSelected both work through that flag.
 */
#include "game/dressup/ChoiceButton.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Helpers.h"
#include "game/core/SpriteModel.h"

namespace game {
void ChoiceButton::SetData(SpritePtr spriteIcon, const std::string& category, bool didEquip,
                           float /*spaceBetweenDressItemInPanel*/) {
  spriteName = spriteIcon ? CleanedSpriteName(spriteIcon->name) : "";
  categoryName = category;
  ResizedSquare(dress.Get(), spriteIcon, kIconSize, true);
  Selected(didEquip);
}

void ChoiceButton::SetAction(Gender gender, std::function<void(Gender, ChoiceButton*)> action) {
  engine::Button* b = button.Get();
  if (b == nullptr) return;
  // Clears earlier listeners first, or a second SetAction would make one click run both actions.
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener([this, gender, action = std::move(action)] {
    if (action) action(gender, this);
  });
}

void ChoiceButton::Selected(bool state) {
  if (engine::Image* mark = checkmark.Get()) mark->GetGameObject().SetActive(state);
  if (engine::Image* tile = cell.Get()) {
    // A missing sprite leaves the tile's present look in place.
    if (SpritePtr look = SpriteModel::Instance().GetUISpriteByName(state ? "cell_selected" : "cell")) tile->SetSprite(look);
  }
}

bool ChoiceButton::IsSelected() const {
  engine::Image* mark = checkmark.Get();
  return mark != nullptr && mark->GetGameObject().IsActiveSelf();
}

}  // namespace game
