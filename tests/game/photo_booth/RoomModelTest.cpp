// The room model: owned room items, text bubbles for everyone, and the background cycle.

#include <gtest/gtest.h>

#include "game/core/ModelTestWorld.h"
#include "game/core/SaveManager.h"
#include "game/model/MainGameModel.h"
#include "game/photo_booth/RoomModel.h"

namespace game::testing {
namespace {

using RoomTest = ModelTest;

// Ownership decides what a category lists, except for "txtB_", whose two entries come back
// although the owned list holds neither.
TEST_F(RoomTest, OwnedItemsByCategory) {
  auto model = world.Start();
  EXPECT_EQ(RoomModel::Categories(), (std::vector<std::string>{"bg", "obj", "emo", "txtB_", "pet"}));
  EXPECT_EQ(model->RoomItems().Room().AvailableItems, model->RoomItems().Master().Free);
  EXPECT_EQ(Names(model->GetRoomItemByCategory("bg")), (std::vector<std::string>{"bg_01", "bg_02"}));
  EXPECT_EQ(Names(model->GetRoomItemByCategory("txtB_")), (std::vector<std::string>{"txtB_01", "txtB_02"}));  // none owned
  // A known category with nothing owned and a name outside Categories() both give an empty list,
  // not an error.
  EXPECT_TRUE(model->GetRoomItemByCategory("pet").empty());
  EXPECT_TRUE(model->GetRoomItemByCategory("hat").empty());
  model->RoomItems().AddNewItem("pet_01");
  // Adding an item twice must leave one entry, both in the category and in the saved file.
  model->RoomItems().AddNewItem("pet_01");
  EXPECT_EQ(Names(model->GetRoomItemByCategory("pet")), (std::vector<std::string>{"pet_01"}));
  EXPECT_EQ(world.ReadPlayerFile("RoomJsonFileName.json"),
            R"({"AvailableItems":["bg_01","bg_02","obj_01","emo_01","pet_01"]})");
}

TEST_F(RoomTest, SaveDataMergesAndDropsOldDuplicates) {
  world.WritePlayerFile("RoomJsonFileName.json", R"({"AvailableItems":["bg_01","bg_01","obj_01"]})");
  auto model = world.Start();
  // Both names are already owned, so nothing is added, but the save still collapses the stored
  // bg_01, bg_01 to one and keeps the stored order, not the argument's.
  model->RoomItems().SaveData({"obj_01", "bg_01"});
  EXPECT_EQ(world.ReadPlayerFile("RoomJsonFileName.json"), R"({"AvailableItems":["bg_01","obj_01"]})");
  // New names go after the owned ones in order of first appearance, unsorted: emo_01, then bg_03,
  // with the second emo_01 dropped.
  model->RoomItems().SaveData({"emo_01", "bg_03", "emo_01"});
  EXPECT_EQ(model->RoomItems().Room().AvailableItems, (std::vector<std::string>{"bg_01", "obj_01", "emo_01", "bg_03"}));
}

TEST_F(RoomTest, BackgroundCycleStartsAtTheSecondEveryRun) {
  auto model = world.Start();
  EXPECT_EQ(model->GetLastTimeBackgroundName(), "");
  model->RoomItems().AddNewItem("bg_03");
  std::vector<std::string> cycle;
  // With three backgrounds owned, the four calls take positions 1, 2, 0, 1 counting from zero, so
  // the fourth shows the wrap.
  for (int i = 0; i < 4; ++i) {
    cycle.push_back(model->ChangeBackground());
    EXPECT_EQ(model->GetLastTimeBackgroundName(), cycle.back());
  }
  EXPECT_EQ(cycle, (std::vector<std::string>{"bg_02", "bg_03", "bg_01", "bg_02"}));
  // The last name survives the restart but the position does not, so bg_02 comes up twice running.
  auto again = world.Restart();
  EXPECT_EQ(again->GetLastTimeBackgroundName(), "bg_02");
  EXPECT_EQ(again->ChangeBackground(), "bg_02");  // the index is not stored
}

TEST_F(RoomTest, NoOwnedBackgroundKeepsTheLastOne) {
  world.WritePlayerFile("RoomJsonFileName.json", R"({"AvailableItems":["obj_01"]})");
  auto model = world.Start();
  EXPECT_EQ(model->ChangeBackground(), "");
  // With no background owned, ChangeBackground returns the name saved under this key, which was
  // empty until now.
  SaveManager::SaveIdString("kLastTimeAtBackground", "bg_02");
  EXPECT_EQ(model->ChangeBackground(), "bg_02");
  // With a single background, the second position wraps round to the first, so bg_01 replaces the
  // saved bg_02.
  model->RoomItems().AddNewItem("bg_01");
  EXPECT_EQ(model->ChangeBackground(), "bg_01");
}

}  // namespace
}  // namespace game::testing
