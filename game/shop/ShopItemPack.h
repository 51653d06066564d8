/*
 * Plain data for one pack, with a table that ties JSON keys to the members. The shop model matches
 * Identifier against bought names, and the pack card shows the picture, price and currency.
 */
#pragma once
// ShopItemPack: one pack of the shop catalogue. PackName is not consulted.

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace game {

struct ShopItemPack {
  std::string Identifier;
  std::string ImageName;
  std::vector<std::string> FemaleClosetItems;
  std::vector<std::string> MaleClosetItems;
  std::vector<std::string> RoomItems;
  // Zero still counts as for sale; a negative price keeps the pack out of
  // ShopModel::AvailablePacks.
  int Price = 0;
  std::string PaymentType;
  std::string PackName;
  static constexpr auto kJsonFields = std::make_tuple(
      engine::JsonField("Identifier", &ShopItemPack::Identifier),
      engine::JsonField("ImageName", &ShopItemPack::ImageName),
      engine::JsonField("FemaleClosetItems", &ShopItemPack::FemaleClosetItems),
      engine::JsonField("MaleClosetItems", &ShopItemPack::MaleClosetItems),
      engine::JsonField("RoomItems", &ShopItemPack::RoomItems),
      engine::JsonField("Price", &ShopItemPack::Price),
      engine::JsonField("PaymentType", &ShopItemPack::PaymentType),
      engine::JsonField("PackName", &ShopItemPack::PackName));
};

}  // namespace game
