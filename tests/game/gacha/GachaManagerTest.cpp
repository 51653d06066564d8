// The gacha: lots and the race to five, misses, the won lists, the paid draw's order of
// grant and record, and the advertising and review cadence.

#include <gtest/gtest.h>

#include <map>

#include "engine/io/PlayerPrefs.h"
#include "game/core/GameServices.h"
#include "game/core/ModelTestWorld.h"
#include "game/core/Random.h"
#include "game/core/SaveManager.h"
#include "game/dressup/DressupModel.h"
#include "game/gacha/GachaManager.h"
#include "game/model/MainGameModel.h"
#include "game/photo_booth/RoomModel.h"

namespace game::testing {
namespace {

using GachaTest = ModelTest;

std::string Entry(const std::string& name, const std::string& weight) {
  return R"({"ImageName":")" + name + R"(","Category":"x","DropPercent":)" + weight + "}";
}

std::string Catalogue(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string text = R"({"Gachas":[)";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i) text += ",";
    text += Entry(entries[i].first, entries[i].second);
  }
  return text + R"(],"Samples":[]})";
}

TEST(GachaLots, TenTimesTheWeightRounded) {
  const std::vector<std::pair<float, int>> cases = {{0.1f, 1}, {0.04f, 0}, {0.05f, 1}, {2.5f, 25}, {0.0f, 0},
                                                    {-3.0f, 0}, {0.14f, 1}, {0.15f, 2}, {1.0f, 10}};
  for (const auto& [weight, lots] : cases) {
    Gacha entry;
    entry.DropPercent = weight;
    EXPECT_EQ(GachaManager::LotsOf(entry), lots) << weight;
  }
}

TEST_F(GachaTest, SingleLotWinsFirstThenMisses) {
  world.WriteCatalogue("female_gacha.json", Catalogue({{"dr_02", "0.1"}}));
  auto model = world.Start();
  GachaManager& gacha = *model->GachaOf("female");
  const Gacha* first = gacha.GetGacha();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ImageName, "dr_02");
  EXPECT_EQ(gacha.GetGacha(), nullptr);  // already won: a miss
  EXPECT_EQ(gacha.AlreadyGotIds(), (std::vector<std::string>{"dr_02"}));
  EXPECT_EQ(SaveManager::LoadIds("female_kAlreadyGotGachaKey"), (std::unordered_set<std::string>{"dr_02"}));
}

TEST_F(GachaTest, EntriesWithoutALotAreNeverDrawn) {
  world.WriteCatalogue("male_gacha.json", Catalogue({{"to_01", "0.04"}, {"to_02", "0.05"}}));
  auto model = world.Start();
  GachaManager& gacha = *model->GachaOf("male");
  const Gacha* won = gacha.GetGacha();
  ASSERT_NE(won, nullptr);
  EXPECT_EQ(won->ImageName, "to_02");
  for (int i = 0; i < 50; ++i) EXPECT_EQ(gacha.GetGacha(), nullptr);
  EXPECT_EQ(gacha.AlreadyGotIds(), (std::vector<std::string>{"to_02"}));
}

TEST_F(GachaTest, EmptyPoolIsAMissNotAHang) {
  for (const std::string& text : {Catalogue({}), Catalogue({{"dr_02", "0.01"}, {"dr_03", "0"}})}) {
    ModelTestWorld fresh;
    fresh.WriteCatalogue("female_gacha.json", text);
    fresh.WriteCatalogue("male_gacha.json", text);
    fresh.WriteCatalogue("room_gacha.json", text);
    auto model = fresh.Start();
    EXPECT_EQ(model->GachaOf("female")->GetGacha(), nullptr);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(model->DoGacha(), nullptr);
    EXPECT_EQ(model->GetPocket().Coin, 100000 - 20 * 500);
  }
}

TEST_F(GachaTest, HeavyEntryWinsAlmostEveryRace) {
  // Nine lots against one: the race to five draws is won by the heavy one about 99.91 %
  // of the time (a single weighted pick would give 90 %).
  world.WriteCatalogue("female_gacha.json", Catalogue({{"dr_02", "0.9"}, {"dr_03", "0.1"}}));
  auto model = world.Start();
  GachaManager& gacha = *model->GachaOf("female");
  Random random(7);
  const int races = 40000;
  int heavy = 0;
  for (int i = 0; i < races; ++i) {
    if (gacha.Rand(gacha.Master().Gachas, random)->ImageName == "dr_02") ++heavy;
  }
  const double share = static_cast<double>(heavy) / races;
  EXPECT_GT(share, 0.9975);  // 0.9991 expected; 0.9 would be far outside
  EXPECT_LT(share, 1.0);     // the light one does win now and then
}

TEST_F(GachaTest, PaidDrawPicksFemaleMaleRoomTwoTwoOne) {
  auto model = world.Start();
  std::map<std::string, int> counts;
  const int draws = 50000;
  for (int i = 0; i < draws; ++i) ++counts[model->NextGachaType()];
  ASSERT_EQ(counts.size(), 3u);
  EXPECT_NEAR(counts["female"] / double(draws), 0.4, 0.01);
  EXPECT_NEAR(counts["male"] / double(draws), 0.4, 0.01);
  EXPECT_NEAR(counts["room"] / double(draws), 0.2, 0.01);
}

TEST_F(GachaTest, PaidDrawsGrantEveryKindAndMissOnceAllAreWon) {
  auto model = world.Start();
  int wins = 0;
  for (int i = 0; i < 200; ++i) {
    if (auto sprite = model->DoGacha()) ++wins;
  }
  EXPECT_EQ(wins, 5);  // two female, one male, two room entries; the rest are misses
  EXPECT_EQ(model->GetPocket().Coin, 0);
  EXPECT_TRUE(model->Dressup(Gender::Female).IsOwned("dr_02"));
  EXPECT_TRUE(model->Dressup(Gender::Female).IsOwned("dr_03"));
  EXPECT_TRUE(model->Dressup(Gender::Male).IsOwned("to_02"));
  EXPECT_TRUE(model->RoomItems().IsOwned("bg_03"));
  EXPECT_TRUE(model->RoomItems().IsOwned("obj_02"));
  EXPECT_EQ(model->AlreadyGotGachaIds("room"), (std::vector<std::string>{"bg_03", "obj_02"}));
  // The shop does not learn of gacha wins: the items stay for sale.
  EXPECT_EQ(model->AvailableShopItems("room", "bg").size(), 1u);
}

TEST_F(GachaTest, WinIsGrantedAndSavedBeforeItIsRecorded) {
  // The review prompt comes with the third new item: by then the closet file on disk must
  // already hold it, and so must the won list.
  world.WriteCatalogue("female_gacha.json", Catalogue({{"dr_01", "1"}, {"dr_02", "1"}, {"dr_03", "1"}}));
  world.WriteCatalogue("male_gacha.json", Catalogue({}));
  world.WriteCatalogue("room_gacha.json", Catalogue({}));
  auto model = world.Start();
  bool checked = false;
  GameServices::Current().promptReview = [&] {
    const std::string closet = world.ReadPlayerFile("female_UserClosetJsonFileName.json");
    const auto won = SaveManager::LoadIds("female_kAlreadyGotGachaKey");
    EXPECT_EQ(won.size(), 3u);
    for (const char* item : {"dr_01", "dr_02", "dr_03"}) {
      EXPECT_NE(closet.find(item), std::string::npos) << item;
    }
    checked = true;
  };
  for (int i = 0; i < 300 && !checked; ++i) model->DoGacha();
  EXPECT_TRUE(checked);
}

TEST_F(GachaTest, AdsAndReviewCadenceCountsNewItemsPerRun) {
  std::vector<std::pair<std::string, std::string>> many;
  for (int i = 0; i < 40; ++i) many.push_back({"dr_" + std::to_string(100 + i), "1"});
  world.WriteCatalogue("female_gacha.json", Catalogue(many));
  auto model = world.Start();
  GachaManager& gacha = *model->GachaOf("female");
  std::vector<int> adsAt, reviewsAt;
  int won = 0;
  while (won < 16) {
    const int ads = world.interstitials, reviews = world.reviewPrompts;
    if (!gacha.GetGacha()) {
      EXPECT_EQ(world.interstitials, ads);  // a miss counts for nothing
      continue;
    }
    ++won;
    if (world.interstitials > ads) adsAt.push_back(won);
    if (world.reviewPrompts > reviews) reviewsAt.push_back(won);
  }
  EXPECT_EQ(reviewsAt, (std::vector<int>{3, 6, 9, 15}));
  EXPECT_EQ(adsAt, (std::vector<int>{4, 7, 10, 13, 16}));

  // A new run keeps the won list but counts again from zero.
  auto again = world.Restart();
  EXPECT_EQ(again->AlreadyGotGachaIds("female").size(), 16u);
  EXPECT_EQ(again->GachaOf("female")->CountDownToShowAds(), 0);
}

TEST_F(GachaTest, StoredNamesWithoutAnEntryAreDropped) {
  SaveManager::SaveIds("room_kAlreadyGotGachaKey", {"bg_03", "gone_01", ""});
  auto model = world.Restart();
  EXPECT_EQ(model->AlreadyGotGachaIds("room"), (std::vector<std::string>{"bg_03"}));
  const Gacha* won = nullptr;
  for (int i = 0; i < 200 && !won; ++i) won = model->GachaOf("room")->GetGacha();
  ASSERT_NE(won, nullptr);
  EXPECT_EQ(won->ImageName, "obj_02");
  EXPECT_EQ(SaveManager::LoadIds("room_kAlreadyGotGachaKey"), (std::unordered_set<std::string>{"bg_03", "obj_02"}));
}

}  // namespace
}  // namespace game::testing
