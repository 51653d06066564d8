/*
 * Fills a pack card and handles its two buttons. SetContent copies the pack and keeps the
 * callback; until it has run, hasItem holds both buttons back. Buying is left to the callback's
 * owner, while the detail button opens the list popup itself, using the pack's Identifier to find
 * the sprites.
 */
#include "game/shop/ShopPackItemView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Helpers.h"
#include "game/model/MainGameModel.h"
#include "game/core/SpriteModel.h"
#include "game/localization/LocalizeTerms.h"
#include "game/shop/ItemListPopup.h"

namespace game {

void ShopPackItemView::SetContent(const ShopItemPack& paid, std::function<void(const ShopItemPack&)> _purchaseCallback) {
  item = paid;
  hasItem = true;
  purchaseCallback = std::move(_purchaseCallback);
  SpriteModel& sprites = SpriteModel::Instance();
  if (engine::Image* picture = bg.Get()) picture->SetSprite(sprites.GetUISpriteByName(item.ImageName));
  if (engine::Text* price = label.Get()) price->SetText(ToCommaFormat(item.Price));
  if (engine::Image* currency = paymentIcon.Get()) {
    // A payment type other than Diamond gets the coin picture.
    currency->SetSprite(sprites.GetUISpriteByName(item.PaymentType == MainGameModel::Diamond ? "diamond" : "coin"));
  }
  GetGameObject().SetName(item.Identifier);
}

void ShopPackItemView::OnChooseItem() {
  if (hasItem && purchaseCallback) purchaseCallback(item);
}

void ShopPackItemView::OnDetail() {
  if (!hasItem) return;
  ItemListPopup::Show(MainGameModel::Instance().GetShopPackSpriteListBy(item.Identifier),
                      LocalizeTerms::Instance().PackContents());
}

}  // namespace game
