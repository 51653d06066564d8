// MainGameModel: the money rules — pocket, exchange, review bonus, money-game pools,
// shop purchases and the paid gacha draw.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/DataPaths.h"
#include "engine/io/FileTransaction.h"
#include "engine/io/PlayerPrefs.h"

#include "game/core/Helpers.h"
#include "game/core/MoneyMath.h"
#include "game/core/PutBackRecord.h"
#include "game/core/SaveFailure.h"
#include "game/core/SaveManager.h"
#include "game/core/Shuffle.h"
#include "game/dressup/DressupModel.h"
#include "game/gacha/GachaManager.h"
#include "game/model/MainGameModel.h"
#include "game/photo_booth/RoomModel.h"
#include "game/shop/ShopModel.h"

namespace game {

namespace {

// The sum is made in 64 bits, because in int it could overflow before the comparison. A balance of
// 2147483640 plus 10 gives 2147483650, which is above 2147483647, so the answer is true. A sum
// that lands exactly on the limit still fits.
bool PassesLimit(int balance, std::int64_t delta) {
  return static_cast<std::int64_t>(balance) + delta > std::numeric_limits<int>::max();
}

}  // namespace

// Called from inside a Guarded operation, so that the pocket file belongs to the same transaction
// as the closets, room and preferences changed with it.
void MainGameModel::SavePocket() { SaveManager::SaveJsonToDisk(pocket, PocketSavedFileName); }

// --- Failed saves -----------------------------------------------------------------------

struct MainGameModel::PlayerDataSnapshot {
  // The fields are copies held by value, so changes made by the operation do not reach them. An
  // operation that starts to change another kind of player data needs a field here and a matching
  // put-back in Guarded, or a failed save would leave memory ahead of the disk.
  Pocket pocket;
  UserCloset female;
  UserCloset male;
  UserRoom room;
  std::vector<std::string> femaleWon;
  std::vector<std::string> maleWon;
  std::vector<std::string> roomWon;
  engine::PlayerPrefs::Snapshot preferences;
};

// Takes a copy of the player's data, runs the operation inside a transaction and commits. An
// operation that merely returns early still counts as a success: the commit goes through and the
// result is true. Callers therefore carry a refusal or a miss out through a captured variable, as
// BuyKind and DrawGacha do.
bool MainGameModel::Guarded(const std::function<void()>& operation) {
  // The values are matched to the fields by position. The three won lists share one type, so
  // swapping two of them would still compile and would put back the wrong list after a failure.
  const PlayerDataSnapshot before{pocket,
                                  femaleModel->Closet(),
                                  maleModel->Closet(),
                                  roomModel->Room(),
                                  femaleGacha->AlreadyGotIds(),
                                  maleGacha->AlreadyGotIds(),
                                  roomGacha->AlreadyGotIds(),
                                  engine::PlayerPrefs::TakeSnapshot()};
  try {
    // Every file the operation saves lands together or not at all: the pocket that pays,
    // the closets and room that receive, the won lists and the review mark.
    engine::FileTransaction transaction(engine::DataPaths::PersistentDataPath());
    // The transaction lives in the try block, so when the operation or the commit throws, it has
    // already been destroyed by the time the handler and the put-backs below run.
    operation();
    transaction.Commit();
    return true;
  } catch (const std::system_error& error) {
    engine::LogError(std::string("A purchase could not be saved and was undone: ") + error.what());
    SaveFailures::Note(SaveFailure::From(error));  // the screen tells why
  }
  // Nothing reached the disk: memory goes back to what the files hold.
  femaleGacha->PutBackWon(before.femaleWon);
  maleGacha->PutBackWon(before.maleWon);
  roomGacha->PutBackWon(before.roomWon);
  engine::PlayerPrefs::PutBack(before.preferences);
  femaleModel->PutBackCloset(before.female);
  maleModel->PutBackCloset(before.male);
  roomModel->PutBackRoom(before.room);
  PutBackRecord(pocket, before.pocket, PocketSavedFileName);
  return false;
}

std::string MainGameModel::CurrentCoins() const { return ToCommaFormat(pocket.Coin); }
std::string MainGameModel::CurrentDiamonds() const { return ToCommaFormat(pocket.Diamond); }

// Any type other than "coin" is credited to the diamonds, so callers pass one of the two currency
// names, such as the one returned by GetRandomMoney.
PurchaseStatus MainGameModel::AddMoney(const std::string& type, int amount) {
  const bool saved = Guarded([&] {
    int& balance = type == Coin ? pocket.Coin : pocket.Diamond;
    balance = SaturatingAdd(balance, amount);
    SavePocket();
  });
  return saved ? PurchaseStatus::OK : PurchaseStatus::UNKNOWN_ERROR;
}

// One step trades 3000 coins for 10 diamonds, or 10 diamonds for 3000 coins; any desired type
// other than "diamond" means coins. With 3500 coins and 4 diamonds, asking for "diamond" leaves
// 500 coins and 14 diamonds. Both refusals come before Guarded, so they write no file.
PurchaseStatus MainGameModel::ExchangeMoney(const std::string& desiredType) {
  const bool forDiamonds = desiredType == Diamond;
  if (forDiamonds ? pocket.Coin < RateCoinPerDia : pocket.Diamond < RateDiaPerCoin) {
    return PurchaseStatus::NOT_ENOUGH_MONEY;
  }
  // Saturating would swallow the payment: refuse instead, and change nothing.
  if (forDiamonds ? PassesLimit(pocket.Diamond, RateDiaPerCoin) : PassesLimit(pocket.Coin, RateCoinPerDia)) {
    return PurchaseStatus::POCKET_FULL;
  }
  const bool saved = Guarded([&] {
    pocket.Coin = SaturatingAdd(pocket.Coin, forDiamonds ? -RateCoinPerDia : RateCoinPerDia);
    pocket.Diamond = SaturatingAdd(pocket.Diamond, forDiamonds ? RateDiaPerCoin : -RateDiaPerCoin);
    SavePocket();
  });
  return saved ? PurchaseStatus::OK : PurchaseStatus::UNKNOWN_ERROR;
}

PurchaseStatus MainGameModel::CheckGachaMoney() const {
  return pocket.Coin >= GachaPriceInCoin ? PurchaseStatus::OK : PurchaseStatus::NOT_ENOUGH_MONEY;
}

bool MainGameModel::IsFinishedBonusReview() const {
  // A player without the mark reads as 0, which differs from 999, so the bonus is still open.
  return SaveManager::LoadIdInt(bonusDiamondOnReviewKey, 0) == finishedReceiveBonusReviewCode;
}

// A second call after a paid bonus returns at the first line. When the save fails, Guarded puts
// the preferences back too, so the mark is gone again and a later call can still pay.
void MainGameModel::BonusOnReview() {
  if (IsFinishedBonusReview()) return;
  // The mark and the diamonds are saved as one: a bonus is never marked received unpaid.
  Guarded([&] {
    SaveManager::SaveIdInt(bonusDiamondOnReviewKey, finishedReceiveBonusReviewCode);
    pocket.Diamond = SaturatingAdd(pocket.Diamond, BonusDiamond);
    SavePocket();
  });
}

// --- Money-game pools -------------------------------------------------------------------

void MainGameModel::InitTakeMoneyAvailable() {
  // For coins, amounts 10 to 42 get the full 60 entries, 43 gets 59, and the count falls by one
  // per step down to 2 for 100. For diamonds, 1 to 4 get 28 entries, 5 gets 27, and 30 gets 2.
  SetMoneyAmountList(coinRandomAmountList, 10, 100, 60);
  SetMoneyAmountList(diamondRandomAmountList, 1, 30, 28);
}

void MainGameModel::SetMoneyAmountList(std::vector<int>& list, int start, int end, int maxLoop) {
  // Smaller amounts get more entries, so they come up more often.
  std::vector<int> pool;
  for (int value = start; value <= end; ++value) {
    // The + 2 leaves the largest amount with two entries instead of none or one, while maxLoop
    // caps the small ones: for 10 coins, 100 - 10 + 2 = 92 is cut to 60.
    const int times = std::min(maxLoop, end - value + 2);
    // The lower bound of 0 matters for a negative maxLoop, which would turn into a huge count when
    // converted to size_t.
    pool.insert(pool.end(), static_cast<std::size_t>(std::max(times, 0)), value);
  }
  Shuffle::ShuffleList(pool);
  // The old list is replaced, not extended, so filling the pools again does not change the odds.
  list = std::move(pool);
}

// Picks a currency, then an amount from that currency's pool, each by shuffling and reading the
// first entry. Nothing is removed, so the odds stay the same from call to call. The currency list
// must not be empty, since front() has no fallback there; an empty amount pool gives 0.
std::pair<std::string, int> MainGameModel::GetRandomMoney() {
  for (int i = 0; i < 5; ++i) Shuffle::ShuffleList(randomMoneyTypeList);
  const std::string currency = randomMoneyTypeList.front();
  // A reference, so the shuffles reorder the member pool itself and no copy of a long list is made
  // per tap.
  std::vector<int>& amounts = currency == Diamond ? diamondRandomAmountList : coinRandomAmountList;
  for (int i = 0; i < 5; ++i) Shuffle::ShuffleList(amounts);
  return {currency, amounts.empty() ? 0 : amounts.front()};
}

// --- Shop -------------------------------------------------------------------------------

bool MainGameModel::IsOwnedItem(const std::string& type, const std::string& item) const {
  if (type == Female) return femaleModel->IsOwned(item);
  if (type == Male) return maleModel->IsOwned(item);
  if (type == Room) return roomModel->IsOwned(item);
  return false;
}

std::vector<ShopItem> MainGameModel::AvailableFemaleItems(const std::string& category) {
  // The shop is given the record of shop purchases, not the closet. Items from packs and draws go
  // to the closet without being added to this record.
  return shopModel->AvailableFemaleItems(pocket.FemaleShopPurchasedItems, category);
}
std::vector<ShopItem> MainGameModel::AvailableMaleItems(const std::string& category) {
  return shopModel->AvailableMaleItems(pocket.MaleShopPurchasedItems, category);
}
std::vector<ShopItem> MainGameModel::AvailableRoomItems(const std::string& category) {
  return shopModel->AvailableRoomItems(pocket.RoomShopPurchasedItems, category);
}

std::vector<ShopItem> MainGameModel::AvailableShopItems(const std::string& type, const std::string& category) {
  if (type == Female) return AvailableFemaleItems(category);
  if (type == Male) return AvailableMaleItems(category);
  if (type == Room) return AvailableRoomItems(category);
  return {};
}

std::vector<std::string> MainGameModel::GetShopItemCategory(const std::string& type) {
  if (type == Female) return shopModel->FemaleItemsCategories();
  if (type == Male) return shopModel->MaleItemsCategories();
  if (type == Room) return shopModel->RoomItemsCategories();
  return {};
}

std::vector<ShopItemPack> MainGameModel::AvailablePacks(PackType type) {
  std::vector<ShopItemPack> packs = shopModel->AvailablePacks(pocket.PurchasedPackedIdentifiers);
  // For a pack type other than COIN and DIAMOND the list is returned unfiltered, whatever currency
  // each pack costs.
  if (type != PackType::COIN && type != PackType::DIAMOND) return packs;
  const std::string& wanted = type == PackType::COIN ? Coin : Diamond;
  std::vector<ShopItemPack> filtered;
  for (auto& pack : packs) {
    if (pack.PaymentType == wanted) filtered.push_back(std::move(pack));
  }
  return filtered;
}

// The tests run before Guarded, so a refused pack touches neither memory nor disk. Their order
// decides the answer: a pack already bought reports ALREADY_PURCHASED even when the player could
// not pay for it.
PurchaseStatus MainGameModel::BuyPack(const ShopItemPack& pack) {
  const auto& bought = pocket.PurchasedPackedIdentifiers;
  if (std::find(bought.begin(), bought.end(), pack.Identifier) != bought.end()) {
    return PurchaseStatus::ALREADY_PURCHASED;
  }
  if (!ShopModel::IsForSale(pack.Price)) return PurchaseStatus::ITEM_NOT_FOUND;
  // A reference into the pocket, so the subtraction below changes the balance that SavePocket
  // writes and that Guarded can put back.
  int& funds = pack.PaymentType == Diamond ? pocket.Diamond : pocket.Coin;
  if (funds < pack.Price) return PurchaseStatus::NOT_ENOUGH_MONEY;
  const bool saved = Guarded([&] {
    pocket.PurchasedPackedIdentifiers.push_back(pack.Identifier);
    femaleModel->AddClosetItems(pack.FemaleClosetItems);
    maleModel->AddClosetItems(pack.MaleClosetItems);
    roomModel->SaveData(pack.RoomItems);
    // The price is widened before the minus sign, since negating the lowest int would overflow.
    funds = SaturatingAdd(funds, -static_cast<std::int64_t>(pack.Price));
    SavePocket();
  });
  return saved ? PurchaseStatus::OK : PurchaseStatus::UNKNOWN_ERROR;
}

// Items after the first are not compared with its kind, so the caller must not mix kinds in a
// cart. An unknown kind is answered like an empty cart.
PurchaseStatus MainGameModel::BuyShopItems(const std::vector<ShopItem>& list) {
  if (list.empty()) return PurchaseStatus::ITEM_NOT_FOUND;
  const std::string& kind = list.front().ItemType;
  if (kind == Female) return BuyFemaleShopItems(list);
  if (kind == Male) return BuyMaleShopItems(list);
  if (kind == Room) return BuyRoomShopItems(list);
  return PurchaseStatus::ITEM_NOT_FOUND;
}

PurchaseStatus MainGameModel::BuyFemaleShopItems(const std::vector<ShopItem>& list) {
  // The purchase record is passed by reference and the closet as a callback, which lets BuyKind
  // serve the three kinds with one set of rules.
  return BuyKind(list, pocket.FemaleShopPurchasedItems,
                 [this](const std::vector<std::string>& names) { femaleModel->AddClosetItems(names); });
}
PurchaseStatus MainGameModel::BuyMaleShopItems(const std::vector<ShopItem>& list) {
  return BuyKind(list, pocket.MaleShopPurchasedItems,
                 [this](const std::vector<std::string>& names) { maleModel->AddClosetItems(names); });
}
PurchaseStatus MainGameModel::BuyRoomShopItems(const std::vector<ShopItem>& list) {
  return BuyKind(list, pocket.RoomShopPurchasedItems,
                 [this](const std::vector<std::string>& names) { roomModel->SaveData(names); });
}

// Pricing, payment, record and grant run in one Guarded call. The status leaves through the
// captured variable and is returned when the commit worked; after a failed save it may already
// hold OK, so UNKNOWN_ERROR replaces it.
PurchaseStatus MainGameModel::BuyKind(const std::vector<ShopItem>& list, std::vector<std::string>& purchased,
                                      const std::function<void(const std::vector<std::string>&)>& grant) {
  PurchaseStatus status = PurchaseStatus::OK;
  const bool saved = Guarded([&] {
    auto [checked, names] = CalCoinDiamondFromPurchases(list, purchased);
    status = checked;
    // A refused cart has no names and has taken no money, so the commit that follows has nothing
    // to write.
    if (!names) return;
    // Readers treat the bought list as a set: the old names first, each new one once.
    purchased = MergedUnique(purchased, *names);
    grant(*names);
    SavePocket();
  });
  return saved ? status : PurchaseStatus::UNKNOWN_ERROR;
}

// Checks and prices the cart, then takes the money from the pocket in memory without saving it. It
// must therefore run inside Guarded, with SavePocket after it. The refusals return before the
// first balance changes, so one bad item stops the whole cart unpaid.
std::pair<PurchaseStatus, std::optional<std::vector<std::string>>> MainGameModel::CalCoinDiamondFromPurchases(
    const std::vector<ShopItem>& list, const std::vector<std::string>& purchased) {
  // 64-bit totals: a cart of crafted prices must not wrap around into something affordable.
  std::int64_t coinTotal = 0;
  std::int64_t diamondTotal = 0;
  std::vector<std::string> names;
  for (const auto& item : list) {
    if (std::find(purchased.begin(), purchased.end(), item.ImageName) != purchased.end()) {
      return {PurchaseStatus::ALREADY_PURCHASED, std::nullopt};
    }
    if (!ShopModel::IsForSale(item.Price)) return {PurchaseStatus::ITEM_NOT_FOUND, std::nullopt};
    (item.PaymentType == Coin ? coinTotal : diamondTotal) += item.Price;
    names.push_back(item.ImageName);
  }
  // Both currencies must cover their totals; being short in one refuses the cart. Two items at
  // 2000000000 coins total 4000000000 here, while a 32-bit sum would wrap to -294967296 and pass
  // this test.
  if (pocket.Coin < coinTotal || pocket.Diamond < diamondTotal) return {PurchaseStatus::NOT_ENOUGH_MONEY, std::nullopt};
  // The test above has shown that each balance covers its total, so neither falls below zero.
  pocket.Diamond = SaturatingAdd(pocket.Diamond, -diamondTotal);
  pocket.Coin = SaturatingAdd(pocket.Coin, -coinTotal);
  return {PurchaseStatus::OK, std::move(names)};
}

// --- Paid gacha draw --------------------------------------------------------------------

std::string MainGameModel::NextGachaType() {
  // With the five weighted entries, a fair shuffle gives "female" and "male" 40% each and "room"
  // 20%. The list must not be empty when front() is read.
  Shuffle::ShuffleList(gachaTypePotentialDraw);
  return gachaTypePotentialDraw.front();
}

// Runs in two stages: price, draw, grant and won record inside Guarded, then the ads, review
// prompt and sprite lookup after the commit.
MainGameModel::GachaDraw MainGameModel::DrawGacha() {
  GachaDraw draw;
  if (CheckGachaMoney() != PurchaseStatus::OK) {
    draw.status = PurchaseStatus::NOT_ENOUGH_MONEY;
    return draw;
  }
  const bool saved = Guarded([&] {
    pocket.Coin = SaturatingAdd(pocket.Coin, -GachaPriceInCoin);
    // Saved before the draw, so that the early return of a miss still commits the price.
    SavePocket();
    draw.type = NextGachaType();
    GachaManager* manager = GachaOf(draw.type);
    const Gacha* entry = manager ? manager->DrawNew() : nullptr;
    // No new entry to give: a miss. The type is already filled in, but won stays false, and the
    // 500 coins stay paid.
    if (!entry) return;
    // The price, the grant and the won list are committed together by Guarded.
    if (draw.type == Female) {
      femaleModel->AddNewCloset(entry->ImageName);
    } else if (draw.type == Male) {
      maleModel->AddNewCloset(entry->ImageName);
    } else {
      roomModel->AddNewItem(entry->ImageName);
    }
    manager->RecordWon(entry);
    draw.won = true;
    draw.itemName = entry->ImageName;
  });
  // A fresh result is returned because the operation may have set won, the type and the name
  // before the save failed.
  if (!saved) return GachaDraw{PurchaseStatus::UNKNOWN_ERROR, false, {}, {}, nullptr};
  // The manager found above was local to the operation, so it is looked up again by type. It
  // cannot be null here, as won is set only after a manager gave an entry.
  if (draw.won) {
    // Ads and the review prompt come only once the win is on disk with its grant and price.
    GachaOf(draw.type)->AutoShowAdsAndReview();
    draw.sprite = GetSpriteBy(draw.type, draw.itemName);
  }
  return draw;
}

SpritePtr MainGameModel::DoGacha() {
  // The screen has tested the price; the draw itself never goes below it.
  return DrawGacha().sprite;
}

}  // namespace game
