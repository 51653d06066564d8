/*
 * Fills one list entry with its picture and its won mark.
 */
#include "game/gacha/GachaListItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/Helpers.h"

namespace game {

void GachaListItem::SetIcon(SpritePtr x, bool isChecked) {
  if (engine::Image* mark = checkMask.Get()) mark->GetGameObject().SetActive(isChecked);
  // A null sprite leaves the object's name unchanged, and the picture is disabled below so the
  // entry shows no item.
  if (x) GetGameObject().SetName(CleanedSpriteName(x->name));
  if (engine::Image* picture = icon.Get()) {
    ResizedSquare(picture, x, kPictureSize, true);
    picture->GetTransform().SetLocalPosition({0, 0, 1});
    picture->SetEnabled(x != nullptr);
  }
}

}  // namespace game
