/*
 * Fills the won-item card from a sprite and a name, then starts its opening animation. The
 * overload without a name derives one from the sprite and passes both on.
 */
#include "game/shop/GotItemPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Helpers.h"
#include "game/localization/ItemNames.h"
#include "game/ui/UiFactory.h"

namespace game {

GotItemPopup* GotItemPopup::Show(SpritePtr spriteIcon) {
  // Read before the sprite is moved from below. A null sprite gives an empty name, which leads to
  // the capsule picture and a hidden label.
  const std::string id = spriteIcon != nullptr ? CleanedSpriteName(spriteIcon->name) : "";
  return Show(std::move(spriteIcon), id);
}

GotItemPopup* GotItemPopup::Show(SpritePtr spriteIcon, const std::string& name) {
  auto* popup = Create<GotItemPopup>(kTemplatePath);
  if (popup == nullptr) return nullptr;
  const bool placeholder = spriteIcon == nullptr;
  if (engine::Image* image = popup->itemImage.Get()) {
    FilledSquare(image, placeholder ? ui::UiSprite(kPlaceholderSprite) : spriteIcon, kPictureSize, true);
    image->GetTransform().SetLocalPosition({0, 0, 1});
  }
  if (engine::Text* label = popup->itemName.Get()) {
    label->SetText(ItemName(name));
    label->GetGameObject().SetActive(!name.empty());
  }
  popup->ShowWithAnimation(nullptr);
  return popup;
}

}  // namespace game
