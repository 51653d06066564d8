/*
 * Loads the shop catalogue and answers what it holds and what is still for sale. The constructor
 * sorts the three item lists into maps keyed by category code, and later queries read those maps.
 * Purchases are not stored here: callers pass the bought names with each availability query. Those
 * queries build new lists of copies, while the plain lookups by category return references into
 * the model.
 */
#include "game/shop/ShopModel.h"

#include <algorithm>

#include "game/core/CatalogueMissing.h"
#include "game/core/NameOrder.h"
#include "game/dressup/Category.h"
#include "game/photo_booth/RoomModel.h"

namespace game {

namespace {

// Containment runs one way: a bought ha_01 does not hide ha_010. An empty name is contained in
// every string, so it counts as bought once purchasedIds has an entry.
bool IsBought(const std::vector<std::string>& purchasedIds, const std::string& name) {
  return std::any_of(purchasedIds.begin(), purchasedIds.end(),
                     [&](const std::string& bought) { return bought.find(name) != std::string::npos; });
}

}  // namespace

ShopModel::ShopModel() {
  master = LoadCatalogue<ShopMaster>(kMasterFile);
  const auto baseCategories = Category::getAllBaseCategories();
  SetCategories(master.FemaleItems, femaleCategoryItems, baseCategories);
  SetCategories(master.MaleItems, maleCategoryItems, baseCategories);
  SetCategories(master.RoomItems, roomCategoryItems, RoomModel::Categories());
}

// An item joins each category whose code begins its ImageName. It lands in two lists when one code
// is a prefix of another, and in none when no code fits.
void ShopModel::SetCategories(const std::vector<ShopItem>& items, CategoryItems& map,
                              const std::vector<std::string>& categories) {
  map = CategoryItems{};
  for (const auto& code : categories) {
    // A repeated code would only build the same list again.
    if (map.Contains(code)) continue;
    std::vector<ShopItem> list;
    for (const auto& item : items) {
      if (StartsWith(item.ImageName, code)) list.push_back(item);
    }
    // The stable sort keeps catalogue order between items whose names compare equal.
    std::stable_sort(list.begin(), list.end(),
                     [](const ShopItem& a, const ShopItem& b) { return NameLess(a.ImageName, b.ImageName); });
    map.Set(code, std::move(list));
  }
}

std::vector<std::string> ShopModel::NonEmpty(const CategoryItems& map) {
  std::vector<std::string> codes;
  // A category without items still has its key in the map, so it has to be filtered out here.
  for (const auto& [code, list] : map) {
    if (!list.empty()) codes.push_back(code);
  }
  return codes;
}

const std::vector<ShopItem>& ShopModel::ItemsOf(const CategoryItems& map, const std::string& category) {
  // Static storage keeps the returned reference valid after the call when the code is unknown.
  static const std::vector<ShopItem> kNone;
  const auto* list = map.Find(category);
  return list ? *list : kNone;
}

std::vector<ShopItem> ShopModel::Available(const CategoryItems& map, const std::vector<std::string>& purchasedIds,
                                           const std::string& category) {
  std::vector<ShopItem> available;
  for (const auto& item : ItemsOf(map, category)) {
    if (IsForSale(item.Price) && !IsBought(purchasedIds, item.ImageName)) available.push_back(item);
  }
  return available;
}

const ShopItemPack* ShopModel::GetPack(const std::string& identifier) const {
  for (const auto& pack : master.Packs) {
    // The pointer leads into master.Packs, so it must not be used after this model is gone.
    if (pack.Identifier == identifier) return &pack;
  }
  return nullptr;
}

const std::vector<ShopItem>& ShopModel::GetFemaleItemsBy(const std::string& category) const {
  return ItemsOf(femaleCategoryItems, category);
}
const std::vector<ShopItem>& ShopModel::GetMaleItemsBy(const std::string& category) const {
  return ItemsOf(maleCategoryItems, category);
}
const std::vector<ShopItem>& ShopModel::GetRoomItemsBy(const std::string& category) const {
  return ItemsOf(roomCategoryItems, category);
}

std::vector<ShopItem> ShopModel::AvailableFemaleItems(const std::vector<std::string>& purchasedIds,
                                                      const std::string& category) const {
  return Available(femaleCategoryItems, purchasedIds, category);
}
std::vector<ShopItem> ShopModel::AvailableMaleItems(const std::vector<std::string>& purchasedIds,
                                                    const std::string& category) const {
  return Available(maleCategoryItems, purchasedIds, category);
}
std::vector<ShopItem> ShopModel::AvailableRoomItems(const std::vector<std::string>& purchasedIds,
                                                    const std::string& category) const {
  return Available(roomCategoryItems, purchasedIds, category);
}

std::vector<ShopItemPack> ShopModel::AvailablePacks(const std::vector<std::string>& purchasedIds) const {
  std::vector<ShopItemPack> available;
  for (const auto& pack : master.Packs) {
    // The pack is judged by its own Identifier; the item lists inside it are not looked at.
    if (IsForSale(pack.Price) && !IsBought(purchasedIds, pack.Identifier)) available.push_back(pack);
  }
  return available;
}

}  // namespace game
