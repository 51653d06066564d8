// Money rules of the game model: balances, exchange, review bonus, the money-game pools,
// shop carts and packs, and the 32-bit limits.

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <numeric>

#include "game/core/ModelTestWorld.h"
#include "game/core/MoneyMath.h"
#include "game/core/SaveManager.h"
#include "game/dressup/DressupModel.h"
#include "game/model/MainGameModel.h"
#include "game/photo_booth/RoomModel.h"
#include "game/shop/ShopModel.h"

namespace game::testing {
namespace {

// Fixture whose tests either start on a written pocket file or on the defaults, which the
// expectations below put at 100000 coins and 20000 diamonds.
class MoneyTest : public ModelTest {
 protected:
  // SetBalances: writes a pocket file and starts the game on it.
  std::unique_ptr<MainGameModel> StartWith(int coins, int diamonds) {
    // The file has to exist before Start, as the balances are loaded during set-up.
    world.WritePlayerFile("pocketSavedFileName.json",
                          "{\"Coin\":" + std::to_string(coins) + ",\"Diamond\":" + std::to_string(diamonds) + "}");
    return world.Start();
  }
  std::string PocketFile() { return world.ReadPlayerFile("pocketSavedFileName.json"); }
};

// One step trades 3000 coins for 10 diamonds or the reverse, however much more the pocket holds.
// Each case checks the status, the balances in memory, the file, and the coins after a restart.
TEST_F(MoneyTest, ExchangeTakesExactlyOneStep) {
  struct Case {
    int coins, diamonds;
    const char* desired;
    PurchaseStatus status;
    int coinsAfter, diamondsAfter;
  };
  // The limit cases sit one unit apart: INT_MAX - 3000 plus 3000 lands exactly on INT_MAX and
  // passes, while INT_MAX - 2999 would end one above it and is refused with both balances
  // untouched.
  const std::vector<Case> cases = {
      {3000, 0, "diamond", PurchaseStatus::OK, 0, 10},
      {2999, 5, "diamond", PurchaseStatus::NOT_ENOUGH_MONEY, 2999, 5},
      {0, 10, "coin", PurchaseStatus::OK, 3000, 0},
      {0, 9, "coin", PurchaseStatus::NOT_ENOUGH_MONEY, 0, 9},
      {0, 10, "anything else", PurchaseStatus::OK, 3000, 0},  // buys coins
      // A result past the 32-bit limit is refused, not clipped: the payment would be lost.
      {INT_MAX - 2999, 10, "coin", PurchaseStatus::POCKET_FULL, INT_MAX - 2999, 10},
      {INT_MAX - 3000, 10, "coin", PurchaseStatus::OK, INT_MAX, 0},
      {3000, INT_MAX - 9, "diamond", PurchaseStatus::POCKET_FULL, 3000, INT_MAX - 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.coins) + "/" + std::to_string(c.diamonds) + " " + c.desired);
    // A world per case keeps one case's saves out of the next. It takes over the global paths, so
    // the fixture's own world is not used in this test.
    ModelTestWorld fresh;
    fresh.WritePlayerFile("pocketSavedFileName.json",
                          "{\"Coin\":" + std::to_string(c.coins) + ",\"Diamond\":" + std::to_string(c.diamonds) + "}");
    auto model = fresh.Start();
    // Read after Start, so that anything set-up itself writes is not mistaken for a change made by
    // the exchange.
    const std::string before = fresh.ReadPlayerFile("pocketSavedFileName.json");
    EXPECT_EQ(model->ExchangeMoney(c.desired), c.status);
    EXPECT_EQ(model->GetPocket().Coin, c.coinsAfter);
    EXPECT_EQ(model->GetPocket().Diamond, c.diamondsAfter);
    const bool changed = fresh.ReadPlayerFile("pocketSavedFileName.json") != before;
    EXPECT_EQ(changed, c.status == PurchaseStatus::OK);  // a refusal saves nothing
    // Reloading from disk shows that the coin balance was saved and not just changed in memory.
    auto again = fresh.Restart();
    EXPECT_EQ(again->GetPocket().Coin, c.coinsAfter);
  }
}

// Unlike ExchangeMoney, which refuses an overflowing result, AddMoney clamps it: INT_MAX - 5 plus
// 100 stops at INT_MAX, and INT_MIN + 5 minus 100 stops at INT_MIN.
TEST_F(MoneyTest, AddMoneySaturatesAtThe32BitLimits) {
  auto model = StartWith(INT_MAX - 5, INT_MIN + 5);
  model->AddMoney("coin", 100);
  EXPECT_EQ(model->GetPocket().Coin, INT_MAX);
  model->AddMoney("diamond", -100);
  EXPECT_EQ(model->GetPocket().Diamond, INT_MIN);
  model->AddMoney("ruby", 7);  // anything but "coin" is diamonds
  EXPECT_EQ(model->GetPocket().Diamond, INT_MIN + 7);
  // Subtracting starts from the clamped value: the 95 coins cut off earlier are not remembered.
  model->AddMoney("coin", -10);
  EXPECT_EQ(model->GetPocket().Coin, INT_MAX - 10);
  EXPECT_NE(PocketFile().find("\"Coin\":" + std::to_string(INT_MAX - 10)), std::string::npos);
  EXPECT_EQ(SaturatingAdd(INT_MAX, INT_MAX), INT_MAX);
  EXPECT_EQ(SaturatingAdd(5, -3), 2);
}

// The pocket holds exactly the price of one draw, 500 coins, so the check passes once and fails
// right after.
TEST_F(MoneyTest, GachaPriceAndPaidDraw) {
  auto model = StartWith(500, 0);
  EXPECT_EQ(model->CheckGachaMoney(), PurchaseStatus::OK);
  model->DoGacha();
  EXPECT_EQ(model->GetPocket().Coin, 0);  // won or missed, the price is taken
  EXPECT_EQ(model->CheckGachaMoney(), PurchaseStatus::NOT_ENOUGH_MONEY);
  // The trailing comma pins the whole number, and it also requires another field to follow Coin in
  // the saved file.
  EXPECT_NE(PocketFile().find("\"Coin\":0,"), std::string::npos);
}

// The bonus is 50000 diamonds on top of the starting 20000. A second payment would show as 120000,
// both within one run and after a restart.
TEST_F(MoneyTest, ReviewBonusIsPaidOnce) {
  auto model = world.Start();
  EXPECT_FALSE(model->IsFinishedBonusReview());
  model->BonusOnReview();
  model->BonusOnReview();
  EXPECT_EQ(model->GetPocket().Diamond, 70000);
  EXPECT_TRUE(model->IsFinishedBonusReview());
  auto again = world.Restart();
  again->BonusOnReview();
  EXPECT_EQ(again->GetPocket().Diamond, 70000);
  // Pins the stored key and value themselves, so changing either in the game fails here even if
  // the bonus still works within a run.
  EXPECT_EQ(SaveManager::LoadIdInt("kBonusDiamondOnReviewKey", 0), 999);
}

// The pools express weights by repetition. The coin counts fit 60 copies each of 10 to 42, then
// one copy fewer per step from 59 at 43 to 2 at 100: 33 * 60 + 1769 = 3749 entries.
TEST_F(MoneyTest, MoneyGamePoolsHoldTheWeightedAmounts) {
  auto model = world.Start();
  auto tally = [](const std::vector<int>& pool) {
    std::map<int, int> counts;
    for (int v : pool) ++counts[v];
    return counts;
  };
  const auto coins = tally(model->CoinPool());
  EXPECT_EQ(model->CoinPool().size(), 3749u);
  // The tally is an ordered map, so its first and last keys are the smallest and largest amounts
  // in the pool.
  EXPECT_EQ(coins.begin()->first, 10);
  EXPECT_EQ(coins.rbegin()->first, 100);
  // Samples the flat part, the point where the counts begin to fall, and the tail. A missing
  // amount makes at() throw, which fails the test.
  for (const auto& [value, count] : std::map<int, int>{{10, 60}, {42, 60}, {43, 59}, {99, 3}, {100, 2}}) {
    EXPECT_EQ(coins.at(value), count) << value;
  }
  // The 0.0 start value makes the sum a double; with an int the mean would be cut to a whole
  // number.
  const double coinMean = std::accumulate(model->CoinPool().begin(), model->CoinPool().end(), 0.0) / 3749;
  EXPECT_NEAR(coinMean, 43.1, 0.05);

  const auto diamonds = tally(model->DiamondPool());
  EXPECT_EQ(model->DiamondPool().size(), 489u);
  // Same shape as the coins: 28 copies each of 1 to 4, then 27 at 5 down to 2 at 30, which gives
  // 112 + 377 = 489 entries.
  for (const auto& [value, count] : std::map<int, int>{{1, 28}, {4, 28}, {5, 27}, {30, 2}}) {
    EXPECT_EQ(diamonds.at(value), count) << value;
  }
  const double diamondMean = std::accumulate(model->DiamondPool().begin(), model->DiamondPool().end(), 0.0) / 489;
  EXPECT_NEAR(diamondMean, 11.1, 0.05);
  // The pools are shuffled, not left in ascending order.
  EXPECT_FALSE(std::is_sorted(model->CoinPool().begin(), model->CoinPool().end()));
}

// Draws many times and checks the currency split, the range of amounts and the coin mean. Of 9000
// draws about 2000 should be diamonds, and the bound accepts roughly 1775 to 2225.
TEST_F(MoneyTest, RandomMoneyGivesDiamondsTwoTimesInNine) {
  auto model = world.Start();
  const int draws = 9000;  // each draw shuffles a pool of 3,749 five times
  int diamonds = 0;
  double coinSum = 0;
  for (int i = 0; i < draws; ++i) {
    auto [currency, amount] = model->GetRandomMoney();
    if (currency == "diamond") {
      ++diamonds;
      // ASSERT ends the test at the first bad draw, where EXPECT could repeat the same failure
      // thousands of times.
      ASSERT_GE(amount, 1);
      ASSERT_LE(amount, 30);
    } else {
      ASSERT_EQ(currency, "coin");
      ASSERT_GE(amount, 10);
      ASSERT_LE(amount, 100);
      coinSum += amount;
    }
  }
  // 2/9 with a standard deviation of 0.0044 over these draws (the bound is over five of
  // them); the seed makes the run repeatable.
  EXPECT_NEAR(static_cast<double>(diamonds) / draws, 2.0 / 9, 0.025);
  // About 7000 coin draws remain, and their mean should come near the pool's own 43.1; the wider
  // tolerance leaves room for sampling noise.
  EXPECT_NEAR(coinSum / (draws - diamonds), 43.1, 1.5);
  EXPECT_EQ(model->GetPocket().Coin, 100000);  // nothing is added by the draw itself
}

// A mixed cart is all or nothing: covering only the coin total or only the diamond total buys
// neither item and takes no money.
TEST_F(MoneyTest, CartNeedsBothTotalsCovered) {
  struct Case {
    int coins, diamonds;
    PurchaseStatus status;
    int coinsAfter, diamondsAfter;
  };
  const ShopItem hat{"ha_01", "ha", 300, "coin", "female"};
  const ShopItem skin{"sk_02", "sk", 5, "diamond", "female"};
  // The two refusals each miss by a single unit in one currency, and the last case pays both
  // totals exactly.
  const std::vector<Case> cases = {
      {300, 4, PurchaseStatus::NOT_ENOUGH_MONEY, 300, 4},
      {299, 5, PurchaseStatus::NOT_ENOUGH_MONEY, 299, 5},
      {300, 5, PurchaseStatus::OK, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.coins) + "/" + std::to_string(c.diamonds));
    ModelTestWorld fresh;
    fresh.WritePlayerFile("pocketSavedFileName.json",
                          "{\"Coin\":" + std::to_string(c.coins) + ",\"Diamond\":" + std::to_string(c.diamonds) + "}");
    auto model = fresh.Start();
    // Taken after Start for the same reason as the pocket file in the exchange test; the closet
    // file may differ later only if the purchase went through.
    const std::string closetBefore = fresh.ReadPlayerFile("female_UserClosetJsonFileName.json");
    EXPECT_EQ(model->BuyShopItems({hat, skin}), c.status);
    EXPECT_EQ(model->GetPocket().Coin, c.coinsAfter);
    EXPECT_EQ(model->GetPocket().Diamond, c.diamondsAfter);
    const bool bought = c.status == PurchaseStatus::OK;
    EXPECT_EQ(model->Dressup(Gender::Female).IsOwned("ha_01"), bought);
    EXPECT_EQ(model->Dressup(Gender::Female).IsOwned("sk_02"), bought);
    EXPECT_EQ(fresh.ReadPlayerFile("female_UserClosetJsonFileName.json") != closetBefore, bought);
    // ha_01 is the only hat on sale in the default shop, so buying it empties that category.
    EXPECT_EQ(model->AvailableShopItems("female", "ha").empty(), bought);
  }
}

// The first item is a female one, so the room background behind it is recorded and owned on the
// female side too, and the room model never receives it. Reordering the cart would change the
// outcome.
TEST_F(MoneyTest, CartKindIsDecidedByTheFirstItem) {
  auto model = world.Start();
  const ShopItem hat{"ha_01", "ha", 300, "coin", "female"};
  const ShopItem background{"bg_03", "bg", 500, "coin", "room"};
  EXPECT_EQ(model->BuyShopItems({hat, background}), PurchaseStatus::OK);
  EXPECT_EQ(model->GetPocket().FemaleShopPurchasedItems, (std::vector<std::string>{"ha_01", "bg_03"}));
  EXPECT_TRUE(model->GetPocket().RoomShopPurchasedItems.empty());
  EXPECT_TRUE(model->Dressup(Gender::Female).IsOwned("bg_03"));
  EXPECT_FALSE(model->RoomItems().IsOwned("bg_03"));
  EXPECT_EQ(model->GetPocket().Coin, 100000 - 800);
  // Buying again: nothing changes, and the status says why.
  EXPECT_EQ(model->BuyShopItems({hat}), PurchaseStatus::ALREADY_PURCHASED);
  EXPECT_EQ(model->GetPocket().Coin, 100000 - 800);
  // An empty cart has no first item to decide the kind, and is answered with a status instead of a
  // crash.
  EXPECT_EQ(model->BuyShopItems({}), PurchaseStatus::ITEM_NOT_FOUND);
}

// INT_MAX + INT_MAX + 2 equals 2 to the power 32, so the totals must be summed in a wider type
// than int for the refusal to hold.
TEST_F(MoneyTest, CraftedPricesCannotWrapTheTotals) {
  auto model = StartWith(INT_MAX, INT_MAX);
  const ShopItem a{"ha_01", "ha", INT_MAX, "coin", "female"};
  const ShopItem b{"in_01", "in", INT_MAX, "coin", "female"};
  const ShopItem c{"sk_02", "sk", 2, "coin", "female"};
  // In 32 bits these three would sum to 0 and look affordable.
  EXPECT_EQ(model->BuyShopItems({a, b, c}), PurchaseStatus::NOT_ENOUGH_MONEY);
  EXPECT_EQ(model->GetPocket().Coin, INT_MAX);
}

// Paying a negative price would add money to the pocket, so such entries are filtered from the
// lists and also refused when handed directly to the buying calls.
TEST_F(MoneyTest, ANegativePriceIsNotForSale) {
  // Replaces the default shop, and has to come before Start so that set-up reads this version.
  world.WriteCatalogue(
      "shopMaster.json",
      R"({"Packs":[{"Identifier":"gift","ImageName":"pack1","FemaleClosetItems":["dr_03"],"MaleClosetItems":[],)"
      R"("RoomItems":[],"Price":-50,"PaymentType":"coin","PackName":"Gift"}],)"
      R"("FemaleItems":[{"ImageName":"bo_01","Category":"bo","Price":-5,"PaymentType":"diamond","ItemType":"female"},)"
      R"({"ImageName":"bo_02","Category":"bo","Price":0,"PaymentType":"coin","ItemType":"female"}],)"
      R"("MaleItems":[],"RoomItems":[]})");
  auto model = world.Start();
  // Listed: only the free item; the negative ones are neither shown nor sold.
  ASSERT_EQ(model->AvailableShopItems("female", "bo").size(), 1u);
  EXPECT_EQ(model->AvailableShopItems("female", "bo")[0].ImageName, "bo_02");
  EXPECT_TRUE(model->AvailablePacks(PackType::ALL).empty());
  const ShopItem gift{"bo_01", "bo", -5, "diamond", "female"};
  const ShopItem freeOne{"bo_02", "bo", 0, "coin", "female"};
  // The sellable item comes first, so the refusal shows that the whole cart is checked and not
  // just its leading item.
  EXPECT_EQ(model->BuyShopItems({freeOne, gift}), PurchaseStatus::ITEM_NOT_FOUND);
  // Packs() still contains the entry that AvailablePacks hides, which lets the test try to buy it
  // anyway.
  EXPECT_EQ(model->BuyPack(model->Shop().Packs().at(0)), PurchaseStatus::ITEM_NOT_FOUND);
  // Had the price of -5 been applied, this would read 20005.
  EXPECT_EQ(model->GetPocket().Diamond, 20000);
  EXPECT_FALSE(model->Dressup(Gender::Female).IsOwned("bo_01"));
  EXPECT_FALSE(model->Dressup(Gender::Female).IsOwned("dr_03"));
  // OK rather than ALREADY_PURCHASED also proves that the refused cart above did not quietly grant
  // its free item.
  EXPECT_EQ(model->BuyShopItems({freeOne}), PurchaseStatus::OK);
}

TEST_F(MoneyTest, PacksAreBoughtOnceAndGrantEverything) {
  auto model = world.Start();
  // Kept as a copy, because the pack leaves the available list once bought and is needed again for
  // the second attempt.
  const ShopItemPack coinPack = model->AvailablePacks(PackType::COIN).at(0);
  EXPECT_EQ(coinPack.Identifier, "pack_coin");
  EXPECT_EQ(model->AvailablePacks(PackType::DIAMOND).at(0).Identifier, "pack_dia");
  EXPECT_EQ(model->AvailablePacks(PackType::ALL).size(), 2u);
  // A value outside the enum lists the same number of packs as ALL.
  EXPECT_EQ(model->AvailablePacks(static_cast<PackType>(7)).size(), 2u);

  EXPECT_EQ(model->BuyPack(coinPack), PurchaseStatus::OK);
  EXPECT_EQ(model->GetPocket().Coin, 99000);
  EXPECT_TRUE(model->Dressup(Gender::Female).IsOwned("sk_02"));
  EXPECT_TRUE(model->Dressup(Gender::Female).IsOwned("dr_03"));
  EXPECT_TRUE(model->RoomItems().IsOwned("bg_02"));
  EXPECT_TRUE(model->AvailablePacks(PackType::COIN).empty());
  // The status comes from the recorded purchase, not from the balance: 99000 coins would easily
  // pay for the pack again.
  EXPECT_EQ(model->BuyPack(coinPack), PurchaseStatus::ALREADY_PURCHASED);
  EXPECT_EQ(model->GetPocket().Coin, 99000);
  // The pack's items stay for sale as single items: the shop only hides what it sold alone.
  EXPECT_EQ(model->AvailableShopItems("female", "sk").size(), 1u);
  // Not enough diamonds: nothing is granted.
  ModelTestWorld poor;
  // One diamond short of the price of 50. From here on the global paths belong to this world, so
  // the first model is no longer used.
  poor.WritePlayerFile("pocketSavedFileName.json", R"({"Coin":0,"Diamond":49})");
  auto other = poor.Start();
  EXPECT_EQ(other->BuyPack(other->AvailablePacks(PackType::DIAMOND).at(0)), PurchaseStatus::NOT_ENOUGH_MONEY);
  EXPECT_FALSE(other->RoomItems().IsOwned("pet_01"));
  EXPECT_TRUE(other->GetPocket().PurchasedPackedIdentifiers.empty());
}

}  // namespace
}  // namespace game::testing
