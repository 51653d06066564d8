#pragma once
// ShopPackItemView: one pack card of the pack page ("Purchases/ShopPackItemView"): the
// pack's picture, its price and currency, a buy button and a button that lists what is
// inside.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shop/ShopItemPack.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ShopPackItemView : public engine::Component {
 public:
  static constexpr const char* kTemplatePath = "Purchases/ShopPackItemView";

  engine::Ref<engine::Text> label;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> paymentIcon;
  ShopItemPack item;
  bool hasItem = false;
  std::function<void(const ShopItemPack&)> purchaseCallback;

  void SetContent(const ShopItemPack& paid, std::function<void(const ShopItemPack&)> _purchaseCallback);
  // OnChooseItem: buys at once (no confirmation step). OnDetail: lists the pack's items.
  void OnChooseItem();
  void OnDetail();
};

}  // namespace game
