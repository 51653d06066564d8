#pragma once
// ShopPopup: the item shop of one shop type in a popup ("Purchases/ShopPopup"): categories
// in a row, the items in name order, and a cart that keeps its items across categories.
// No screen of the game opens it; it is offered for screens that want a shop on top.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/shop/ShopItem.h"
#include "game/ui/BasePopup.h"

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class ShopPopup : public BasePopup {
 public:
  static constexpr const char* kTemplatePath = "Purchases/ShopPopup";

  engine::Ref<engine::Text> totalCoins;
  engine::Ref<engine::Text> totalDiamonds;
  engine::Ref<engine::Text> soldOutLabel;
  engine::Ref<engine::ScrollRect> categoryScroll;
  std::vector<ShopItem> purchasedItems;
  std::string shopType;

  static ShopPopup* Show(const std::string& type);
  // Setup: lists the type's categories and its first category; a type without any
  // category closes the popup.
  void Setup(const std::string& type);
  void SetItems(const std::string& category);
  void OnPurchase();

 private:
  void OnSelection(const ShopItem& item, bool selected);
  void UpdateTotals();
};

}  // namespace game
