/*
 * Mirrors the catalogue as plain data, with a table that ties JSON keys to the lists. ShopModel
 * loads it in its constructor, then groups the item lists by category and reads Packs directly.
 */
#pragma once
// ShopMaster: the shop catalogue, root of shopMaster.json.

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopItemPack.h"

namespace game {

struct ShopMaster {
  std::vector<ShopItemPack> Packs;
  std::vector<ShopItem> FemaleItems;
  std::vector<ShopItem> MaleItems;
  std::vector<ShopItem> RoomItems;
  static constexpr auto kJsonFields = std::make_tuple(
      engine::JsonField("Packs", &ShopMaster::Packs),
      engine::JsonField("FemaleItems", &ShopMaster::FemaleItems),
      engine::JsonField("MaleItems", &ShopMaster::MaleItems),
      engine::JsonField("RoomItems", &ShopMaster::RoomItems));
};

}  // namespace game
