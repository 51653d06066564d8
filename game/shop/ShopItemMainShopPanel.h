#pragma once
// ShopItemMainShopPanel: the item shop page. The player picks a shop type (female, male,
// room) and a category, and taps item cards into a cart; the cart's coin and diamond
// totals are shown, and one buy button buys the whole cart through the game model.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shop/ShopItem.h"

namespace engine {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class ButtonSound;
class ShopItemView;

class ShopItemMainShopPanel : public engine::Component {
 public:
  static constexpr const char* kCategoryButtonTemplate = "Dressup/DressBigCategoryButton";
  static constexpr float kCategoryTileSize = 150;
  // What the empty page says when it could not be filled for want of a connection.
  static constexpr const char* kOfflineLabel = "Offline: connect to the internet to see the shop.";

  engine::Ref<engine::Text> totalCoins;
  engine::Ref<engine::Text> totalDiamonds;
  engine::Ref<engine::Text> soldOutLabel;
  engine::Ref<engine::ScrollRect> categoryScroll;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::Image> femaleIcon;
  engine::Ref<engine::Image> maleIcon;
  engine::Ref<engine::Image> roomIcon;
  std::vector<ShopItem> purchasedItems;
  std::string shopType;
  engine::Ref<engine::Button> currentCategoryButton;
  std::string currentCategory;
  // The chime of a successful purchase (set by the scene; may be empty).
  engine::Ref<ButtonSound> purchaseSound;

  void OnFemaleShopItems();
  void OnMaleShopItems();
  void OnRoomShopItems();
  void Setup(const std::string& type);
  void SetItems(const std::string& category);
  void OnPurchase();
  void OnEmptyCart();
  void UpdateTotalMoney();
  void SwitchButtonColors(const std::string& type);

  // The cart's totals in 64 bits: a cart of dear items can pass what an int holds.
  std::int64_t CoinTotal() const;
  std::int64_t DiamondTotal() const;

 protected:
  void Start() override;

 private:
  void SetupIfOnline(const std::string& type);
  void OnCategory(engine::Button* button, const std::string& code);
  void OnSelection(const ShopItem& item, bool selected);
  void MarkCard(ShopItemView& card) const;
};

}  // namespace game
