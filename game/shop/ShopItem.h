#pragma once
// ShopItem: one single item of the shop catalogue. Category is not consulted.

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace game {

struct ShopItem {
  std::string ImageName;
  std::string Category;
  int Price = 0;
  std::string PaymentType;
  std::string ItemType;
  static constexpr auto kJsonFields = std::make_tuple(
      engine::JsonField("ImageName", &ShopItem::ImageName),
      engine::JsonField("Category", &ShopItem::Category),
      engine::JsonField("Price", &ShopItem::Price),
      engine::JsonField("PaymentType", &ShopItem::PaymentType),
      engine::JsonField("ItemType", &ShopItem::ItemType));
};

}  // namespace game
