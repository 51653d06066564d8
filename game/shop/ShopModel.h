#pragma once
// ShopModel: the read-only shop catalogue, its single items grouped by category, and which
// items and packs are still for sale given the names the pocket says were bought.

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/shop/ShopMaster.h"

namespace game {

class ShopModel {
 public:
  using CategoryItems = engine::OrderedMap<std::string, std::vector<ShopItem>>;
  static constexpr const char* kMasterFile = "shopMaster.json";

  // Reads shopMaster.json and groups its items. Throws CatalogueMissing (after asking the
  // application to quit) when the catalogue cannot be read.
  ShopModel();

  std::vector<ShopItemPack> Packs() const { return master.Packs; }
  // GetPack: the first pack with exactly that identifier, or null.
  const ShopItemPack* GetPack(const std::string& identifier) const;

  // The model's own list for a category; an empty list for a code that is not a key.
  const std::vector<ShopItem>& GetFemaleItemsBy(const std::string& category) const;
  const std::vector<ShopItem>& GetMaleItemsBy(const std::string& category) const;
  const std::vector<ShopItem>& GetRoomItemsBy(const std::string& category) const;

  // The codes that have at least one item in the catalogue, bought or not, in list order.
  std::vector<std::string> FemaleItemsCategories() const { return NonEmpty(femaleCategoryItems); }
  std::vector<std::string> MaleItemsCategories() const { return NonEmpty(maleCategoryItems); }
  std::vector<std::string> RoomItemsCategories() const { return NonEmpty(roomCategoryItems); }

  // A category's items minus those bought and those not for sale: an item is hidden when a bought name contains
  // its ImageName (containment, as the shop always did: ha_010 also hides ha_01).
  std::vector<ShopItem> AvailableFemaleItems(const std::vector<std::string>& purchasedIds, const std::string& category) const;
  std::vector<ShopItem> AvailableMaleItems(const std::vector<std::string>& purchasedIds, const std::string& category) const;
  std::vector<ShopItem> AvailableRoomItems(const std::vector<std::string>& purchasedIds, const std::string& category) const;
  // IsForSale: a negative catalogue price is a fault of the catalogue, not a gift: such an
  // item or pack is never listed and never sold.
  static bool IsForSale(int price) { return price >= 0; }
  // AvailablePacks: the packs in file order minus those whose Identifier a bought one contains.
  std::vector<ShopItemPack> AvailablePacks(const std::vector<std::string>& purchasedIds) const;

  const ShopMaster& Master() const { return master; }

 private:
  static void SetCategories(const std::vector<ShopItem>& items, CategoryItems& map, const std::vector<std::string>& categories);
  static std::vector<std::string> NonEmpty(const CategoryItems& map);
  static const std::vector<ShopItem>& ItemsOf(const CategoryItems& map, const std::string& category);
  static std::vector<ShopItem> Available(const CategoryItems& map, const std::vector<std::string>& purchasedIds, const std::string& category);

  ShopMaster master;
  CategoryItems femaleCategoryItems;
  CategoryItems maleCategoryItems;
  CategoryItems roomCategoryItems;
};

}  // namespace game
