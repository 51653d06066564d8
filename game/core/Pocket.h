#pragma once
// Pocket: the player's money and what the shop has sold them. Saved whole after every change.

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace game {

struct Pocket {
  int Coin = 100000;
  int Diamond = 20000;
  // Single shop items only: these lists say what is no longer for sale, not what is owned.
  std::vector<std::string> FemaleShopPurchasedItems;
  std::vector<std::string> MaleShopPurchasedItems;
  std::vector<std::string> RoomShopPurchasedItems;
  std::vector<std::string> PurchasedPackedIdentifiers;

  static constexpr auto kJsonFields = std::make_tuple(
      engine::JsonField("Coin", &Pocket::Coin), engine::JsonField("Diamond", &Pocket::Diamond),
      engine::JsonField("FemaleShopPurchasedItems", &Pocket::FemaleShopPurchasedItems),
      engine::JsonField("MaleShopPurchasedItems", &Pocket::MaleShopPurchasedItems),
      engine::JsonField("RoomShopPurchasedItems", &Pocket::RoomShopPurchasedItems),
      engine::JsonField("PurchasedPackedIdentifiers", &Pocket::PurchasedPackedIdentifiers));
};

}  // namespace game
