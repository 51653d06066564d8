/*
 * Fills one list entry from a sprite and its item type: object name, caption, picture and a
 * background tab chosen by type.
 */
#include "game/shop/ItemListItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Helpers.h"
#include "game/localization/ItemNames.h"
#include "game/model/MainGameModel.h"
#include "game/core/SpriteModel.h"

namespace game {

void ItemListItem::SetIcon(SpritePtr x, const std::string& type) {
  // Without a sprite the object keeps its previous name, while the caption is emptied.
  if (x) GetGameObject().SetName(CleanedSpriteName(x->name));
  if (engine::Text* label = nameLabel.Get()) label->SetText(x != nullptr ? ItemName(CleanedSpriteName(x->name)) : "");
  if (engine::Image* picture = icon.Get()) {
    FilledSquare(picture, x, kPictureSize, true);
    picture->GetTransform().SetLocalPosition({0, kPictureRaise, 1});
    picture->SetEnabled(x != nullptr);  // a missing picture keeps its place, hidden
  }
  const char* tab = type == MainGameModel::Room ? "tab05"
                    : type == MainGameModel::Male ? "tab06"
                    : type == MainGameModel::Female ? "tab07"
                                                    : nullptr;
  // A type other than room, male or female leaves the background as it was, so a reused entry
  // would keep its earlier tab.
  if (tab == nullptr) return;
  if (engine::Image* back = background.Get()) back->SetSprite(SpriteModel::Instance().GetUISpriteByName(tab));
}

}  // namespace game
