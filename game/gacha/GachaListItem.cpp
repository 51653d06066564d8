/*
 * Fills one card from a sprite, whose cleaned name both renames the card's object and, through
 * ItemName, becomes the caption.
 */
#include "game/gacha/GachaListItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Helpers.h"
#include "game/localization/ItemNames.h"

namespace game {

void GachaListItem::SetIcon(SpritePtr x, bool isChecked) {
  if (engine::Image* mark = checkMask.Get()) mark->GetGameObject().SetActive(isChecked);
  if (x) GetGameObject().SetName(CleanedSpriteName(x->name));
  // A null sprite empties the caption and disables the picture below, while the object keeps the
  // name it had.
  if (engine::Text* label = nameLabel.Get()) label->SetText(x != nullptr ? ItemName(CleanedSpriteName(x->name)) : "");
  if (engine::Image* picture = icon.Get()) {
    FilledSquare(picture, x, kPictureSize, true);
    picture->GetTransform().SetLocalPosition({0, kPictureRaise, 1});
    picture->SetEnabled(x != nullptr);
  }
}

}  // namespace game
