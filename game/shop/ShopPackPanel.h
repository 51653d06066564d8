#pragma once
// ShopPackPanel: the pack page. It lists the packs not bought yet as cards, all of them,
// only the diamond packs or only the coin packs; a card's buy button buys the pack at once.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/PackType.h"
#include "game/shop/ShopItemPack.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
}  // namespace engine

namespace game {

class ShopPackPanel : public engine::Component {
 public:
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::GameObject> emptyListMessage;
  PackType currentType = PackType::ALL;
  // The three filter tabs (All, Diamonds, Coins), shown selected for the filter in use.
  std::vector<engine::Ref<engine::Image>> filterTabs;

  void OnAllType() { Setup(PackType::ALL); }
  void OnDiamondType() { Setup(PackType::DIAMOND); }
  void OnCoinType() { Setup(PackType::COIN); }
  void Setup(PackType type);
  void OnPurchase(const ShopItemPack& pack);

 protected:
  void Start() override { Setup(PackType::ALL); }
};

}  // namespace game
