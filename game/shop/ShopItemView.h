#pragma once
// ShopItemView: one item card of the item shop ("Purchases/ShopItemView"): the picture, the
// price in coins or diamonds, and a check mark while the card is in the cart. Cards of
// items the player owns already are marked "owned"; cards the player cannot afford show
// their price dimmed.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/ExtensionMethods.h"
#include "game/shop/ShopItem.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ShopItemView : public engine::Component {
 public:
  static constexpr const char* kTemplatePath = "Purchases/ShopItemView";
  static constexpr float kPictureSize = 130;

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Image> paymentIcon;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> priceBackground;
  std::function<void(const ShopItem&, bool)> clickCallback;
  ShopItem item;
  bool hasItem = false;
  bool isSelected = false;
  engine::Ref<engine::Image> checkedIcon;
  engine::Color diamondTextColor = engine::Color::FromRgba8(0xC5, 0x7B, 0xC4);
  engine::Ref<engine::GameObject> ownedMark;

  void SetData(SpritePtr x, const ShopItem& _item, std::function<void(const ShopItem&, bool)> callback);
  void OnClick();
  void ToggleCheckIcon();
  // MarkOwned / MarkAffordable: the player's own marks, beyond the price.
  void MarkOwned(bool owned);
  void MarkAffordable(bool affordable);
};

}  // namespace game
