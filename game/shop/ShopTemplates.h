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

// NewGridScroll: a clipped scroll view of `size` whose content is a grid of `cell` cells,
// `lines` columns (vertical) or rows (horizontal), growing along the scroll direction.
engine::ScrollRect* NewGridScroll(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                                  engine::Vector2 size, bool vertical, engine::Vector2 cell, int lines);

}  // namespace game
