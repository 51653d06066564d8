/*
 * Fills an item card and turns taps into selection changes. SetData has to come first, because it
 * stores the item and the callback through which OnClick reports the new state. An owner can also
 * set isSelected itself and call ToggleCheckIcon, which redraws the mark without firing the
 * callback. Widget references are tested for null before use, so a card may lack some of them.
 */
#include "game/shop/ShopItemView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Helpers.h"
#include "game/model/MainGameModel.h"
#include "game/core/SpriteModel.h"

namespace game {
namespace {

constexpr float kUnaffordableAlpha = 0.45f;

}  // namespace

void ShopItemView::SetData(SpritePtr x, const ShopItem& _item, std::function<void(const ShopItem&, bool)> callback) {
  item = _item;
  hasItem = true;
  clickCallback = std::move(callback);
  if (engine::Text* price = label.Get()) price->SetText(ToCommaFormat(item.Price));
  // A card with another payment type keeps the sprites and text colour it already has.
  if (item.PaymentType == MainGameModel::Diamond) {
    SpriteModel& sprites = SpriteModel::Instance();
    if (engine::Image* i = paymentIcon.Get()) i->SetSprite(sprites.GetUISpriteByName("diamond"));
    if (engine::Image* i = background.Get()) i->SetSprite(sprites.GetUISpriteByName("button_02aa"));
    if (engine::Image* i = priceBackground.Get()) i->SetSprite(sprites.GetUISpriteByName("button_02aa"));
    if (engine::Text* price = label.Get()) price->SetColor(diamondTextColor);
  }
  GetGameObject().SetName(x ? CleanedSpriteName(x->name) : item.ImageName);
  if (engine::Image* picture = icon.Get()) {
    ResizedSquare(picture, x, kPictureSize, true);
    picture->GetTransform().SetLocalPosition({0, 0, 1});
  }
  ToggleCheckIcon();
}

void ShopItemView::OnClick() {
  // The flag flips before the callback runs, so the owner gets the new state: from unselected, the
  // first tap sends true and the second false.
  isSelected = !isSelected;
  ToggleCheckIcon();
  if (clickCallback && hasItem) clickCallback(item, isSelected);
}

void ShopItemView::ToggleCheckIcon() {
  if (engine::Image* check = checkedIcon.Get()) check->GetGameObject().SetActive(isSelected);
}

void ShopItemView::MarkOwned(bool owned) {
  if (engine::GameObject* mark = ownedMark.Get()) mark->SetActive(owned);
}

void ShopItemView::MarkAffordable(bool affordable) {
  const float alpha = affordable ? 1.0f : kUnaffordableAlpha;
  auto fade = [alpha](engine::Graphic* graphic) {
    if (graphic == nullptr) return;
    // Changing alpha alone keeps the diamond text colour through dimming, and a later call with
    // true restores full opacity.
    engine::Color c = graphic->GetColor();
    c.a = alpha;
    graphic->SetColor(c);
  };
  fade(label.Get());
  fade(paymentIcon.Get());
}

}  // namespace game
