/*
 * Fits an item's picture into its square and picks the background tile from the item's type.
 */
#include "game/shop/ItemListItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/Helpers.h"
#include "game/model/MainGameModel.h"
#include "game/core/SpriteModel.h"

namespace game {

void ItemListItem::SetIcon(SpritePtr x, const std::string& type) {
  // Without a sprite there is no name to take, so the object keeps the one it had.
  if (x) GetGameObject().SetName(CleanedSpriteName(x->name));
  if (engine::Image* picture = icon.Get()) {
    ResizedSquare(picture, x, kPictureSize, true);
    picture->GetTransform().SetLocalPosition({0, 0, 1});
    picture->SetEnabled(x != nullptr);  // a missing picture keeps its place, hidden
  }
  const char* tab = type == MainGameModel::Room ? "tab05"
                    : type == MainGameModel::Male ? "tab06"
                    : type == MainGameModel::Female ? "tab07"
                                                    : nullptr;
  // A type other than these three leaves the background sprite as it was.
  if (tab == nullptr) return;
  if (engine::Image* back = background.Get()) back->SetSprite(SpriteModel::Instance().GetUISpriteByName(tab));
}

}  // namespace game
