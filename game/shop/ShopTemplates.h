#pragma once
// ShopTemplates: the templates the shop's pages fill their lists with: the item card
// ("Purchases/ShopItemView"), the pack card ("Purchases/ShopPackItemView"), the content
// list popup and its entries ("Purchases/ItemListPopup", "Purchases/ItemListItem",
// "Gacha/GachaListItem") and the preview picture ("Prefabs/SimpleImage", game/ui).

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace game {

void RegisterShopTemplates();

}  // namespace game
