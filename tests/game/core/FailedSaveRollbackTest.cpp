// A money operation whose save fails must change nothing: the pocket, the closets, the room
// and the gacha win lists stay as they are on disk, and the operation reports the failure.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <map>

#include "engine/io/FileFaults.h"
#include "engine/io/FileTransaction.h"
#include "engine/io/JsonRecord.h"
#include "engine/io/PlayerPrefs.h"
#include "game/core/ModelTestWorld.h"
#include "game/dressup/DressupModel.h"
#include "game/gacha/GachaManager.h"
#include "game/model/MainGameModel.h"
#include "game/photo_booth/RoomModel.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

const std::string kPocket = "pocketSavedFileName.json";
const std::string kFemaleCloset = "female_UserClosetJsonFileName.json";
const std::string kMaleCloset = "male_UserClosetJsonFileName.json";
const std::string kRoom = "RoomJsonFileName.json";

// What the model holds in memory, in the form of its files.
std::map<std::string, std::string> InMemory(MainGameModel& model) {
  return {{kPocket, engine::ToJsonText(model.GetPocket())},
          {kFemaleCloset, engine::ToJsonText(model.Dressup(Gender::Female).Closet())},
          {kMaleCloset, engine::ToJsonText(model.Dressup(Gender::Male).Closet())},
          {kRoom, engine::ToJsonText(model.RoomItems().Room())}};
}

// PlayerFolder: the player files of one world, some of which can be made unwritable.
class PlayerFolder {
 public:
  explicit PlayerFolder(ModelTestWorld& world) : world_(world) {}
  ~PlayerFolder() { Unblock(); }

  // Block: the file cannot be replaced any more (a folder stands in its way); its last
  // content is kept aside and comes back with Unblock.
  void Block(const std::string& name) {
    const fs::path file = world_.DataFolder() / name;
    if (fs::exists(file)) fs::rename(file, fs::path(file) += ".kept");
    fs::create_directory(file);
    blocked_.push_back(file);
  }
  void BlockPreferenceStore() {
    const fs::path file = engine::PlayerPrefs::FilePath();
    if (fs::exists(file)) fs::rename(file, fs::path(file) += ".kept");
    fs::create_directory(file);
    blocked_.push_back(file);
  }
  void Unblock() {
    for (const auto& file : blocked_) {
      fs::remove(file);
      if (fs::exists(fs::path(file) += ".kept")) fs::rename(fs::path(file) += ".kept", file);
    }
    blocked_.clear();
  }
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& name : {kPocket, kFemaleCloset, kMaleCloset, kRoom}) {
      files[name] = fs::is_regular_file(world_.DataFolder() / name) ? world_.ReadPlayerFile(name) : "";
    }
    return files;
  }

 private:
  ModelTestWorld& world_;
  std::vector<fs::path> blocked_;
};

using FailedSaveTest = ModelTest;

TEST_F(FailedSaveTest, EveryMoneyOperationIsUndoneWhenASaveFails) {
  struct Case {
    const char* name;
    std::vector<std::string> blockedFiles;
    std::function<PurchaseStatus(MainGameModel&)> operation;
    PurchaseStatus outcome;
  };
  const ShopItem hat{"ha_01", "ha", 300, "coin", "female"};
  const ShopItem background{"bg_03", "bg", 500, "coin", "room"};
  const PurchaseStatus unknown = PurchaseStatus::UNKNOWN_ERROR;
  auto buy = [&](const ShopItem& item) {
    return [&, item](MainGameModel& m) { return m.BuyShopItems({item}); };
  };
  auto pack = [](PackType type) {
    return [type](MainGameModel& m) { return m.BuyPack(m.AvailablePacks(type).at(0)); };
  };
  const std::vector<Case> cases = {
      // The closet is written first, then the pocket fails: the closet is written back.
      {"item, pocket fails", {kPocket}, buy(hat), unknown},
      {"item, closet fails", {kFemaleCloset}, buy(hat), unknown},
      {"room item, room fails", {kRoom}, buy(background), unknown},
      // Both closets are written before the room fails.
      {"pack, room fails", {kRoom}, pack(PackType::DIAMOND), unknown},
      {"pack, pocket fails", {kPocket}, pack(PackType::COIN), unknown},
      {"exchange for diamonds", {kPocket}, [](MainGameModel& m) { return m.ExchangeMoney("diamond"); }, unknown},
      {"exchange for coins", {kPocket}, [](MainGameModel& m) { return m.ExchangeMoney("coin"); }, unknown},
      {"money game tap", {kPocket}, [](MainGameModel& m) { return m.AddMoney("coin", 40); }, unknown},
      {"gacha, pocket fails", {kPocket}, [](MainGameModel& m) { return m.DrawGacha().status; }, unknown},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ModelTestWorld fresh;
    PlayerFolder folder(fresh);
    auto model = fresh.Start();
    const auto before = folder.Files();
    for (const auto& name : c.blockedFiles) folder.Block(name);
    EXPECT_EQ(c.operation(*model), c.outcome);
    folder.Unblock();
    EXPECT_EQ(folder.Files(), before);  // what was written before the failure is written back
    EXPECT_EQ(InMemory(*model), before);
    // Once the folder can be written again, the same operation goes through.
    EXPECT_NE(c.operation(*model), c.outcome);
    EXPECT_NE(folder.Files(), before);
  }
}

TEST_F(FailedSaveTest, AGachaWinThatCannotBeGrantedCostsNothing) {
  PlayerFolder folder(world);
  auto model = world.Start();
  folder.Block(kFemaleCloset);
  folder.Block(kMaleCloset);
  folder.Block(kRoom);
  int failures = 0;
  for (int draw = 0; draw < 20; ++draw) {
    const auto before = folder.Files();
    const auto ids = model->AlreadyGotGachaIds("female").size() + model->AlreadyGotGachaIds("male").size() +
                     model->AlreadyGotGachaIds("room").size();
    const auto result = model->DrawGacha();
    if (result.status != PurchaseStatus::UNKNOWN_ERROR) {
      EXPECT_FALSE(result.won);  // a miss needs no grant and costs its price
      continue;
    }
    ++failures;
    EXPECT_FALSE(result.won);
    EXPECT_EQ(folder.Files(), before);  // the coins were saved, then written back
    EXPECT_EQ(model->AlreadyGotGachaIds("female").size() + model->AlreadyGotGachaIds("male").size() +
                  model->AlreadyGotGachaIds("room").size(),
              ids);
  }
  EXPECT_GT(failures, 0);
  folder.Unblock();
  auto again = world.Restart();
  EXPECT_EQ(InMemory(*again), InMemory(*model));
}

TEST_F(FailedSaveTest, AWinThatCannotBeRecordedIsNotGranted) {
  PlayerFolder folder(world);
  auto model = world.Start();
  const auto before = folder.Files();
  // Only the preference store, where the win lists live, cannot be written.
  folder.BlockPreferenceStore();
  MainGameModel::GachaDraw result;
  for (int draw = 0; draw < 20 && result.status != PurchaseStatus::UNKNOWN_ERROR; ++draw) {
    result = model->DrawGacha();
    if (result.status == PurchaseStatus::OK) {
      EXPECT_FALSE(result.won);
    }
  }
  EXPECT_EQ(result.status, PurchaseStatus::UNKNOWN_ERROR);
  for (const char* type : {"female", "male", "room"}) EXPECT_TRUE(model->AlreadyGotGachaIds(type).empty());
  folder.Unblock();
  // Misses spent their coins; nothing else changed.
  auto disk = folder.Files();
  EXPECT_EQ(disk[kFemaleCloset], before.at(kFemaleCloset));
  EXPECT_EQ(disk[kMaleCloset], before.at(kMaleCloset));
  EXPECT_EQ(disk[kRoom], before.at(kRoom));
  EXPECT_EQ(InMemory(*model), disk);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Each money operation under a fault, or killed, at each call of the file layer, then a
// restart: the player's files hold the operation whole or not at all, never a part of it.
TEST_F(FailedSaveTest, AFaultOrAKillAtAnyCallLeavesEachOperationWholeOrUndone) {
  struct Case {
    const char* name;
    std::function<void(MainGameModel&)> operation;
  };
  const ShopItem hat{"ha_01", "ha", 300, "coin", "female"};
  const ShopItem background{"bg_03", "bg", 500, "coin", "room"};
  const std::vector<Case> cases = {
      {"two items", [&](MainGameModel& m) { m.BuyShopItems({hat, {"ha_02", "ha", 300, "coin", "female"}}); }},
      {"room item", [&](MainGameModel& m) { m.BuyShopItems({background}); }},
      {"pack", [](MainGameModel& m) { m.BuyPack(m.AvailablePacks(PackType::DIAMOND).at(0)); }},
      {"exchange", [](MainGameModel& m) { m.ExchangeMoney("diamond"); }},
      {"review bonus", [](MainGameModel& m) { m.BonusOnReview(); }},
  };
  auto files = [](ModelTestWorld& players) {
    auto all = PlayerFolder(players).Files();
    all["PlayerPrefs.json"] =
        fs::exists(engine::PlayerPrefs::FilePath()) ? players.ReadPlayerFile("PlayerPrefs.json") : "";
    return all;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A clean run: the files before and after, and how many calls it makes.
    auto calls = std::make_shared<int>(0);
    std::map<std::string, std::string> before, after;
    {
      ModelTestWorld clean;
      auto model = clean.Start();
      before = files(clean);
      engine::FileFaults::Set([calls](engine::FileOperation, const fs::path&) { return ++*calls, 0; });
      c.operation(*model);
      engine::FileFaults::Clear();
      after = files(clean);
      ASSERT_NE(before, after);
    }
    for (int failing = 1; failing <= *calls; ++failing) {
      SCOPED_TRACE("fault at call " + std::to_string(failing));
      ModelTestWorld faulty;
      auto model = faulty.Start();
      auto count = std::make_shared<int>(0);
      engine::FileFaults::Set([=](engine::FileOperation, const fs::path&) { return ++*count == failing ? EIO : 0; });
      c.operation(*model);
      engine::FileFaults::Clear();
      engine::RecoverFileTransaction(faulty.DataFolder());
      auto again = faulty.Restart();
      const auto now = files(faulty);
      EXPECT_TRUE(now == before || now == after) << "a part of the operation was saved";
      EXPECT_EQ(InMemory(*model), InMemory(*again)) << "the screen shows what the disk does not hold";
    }
    for (int dying = 1; dying <= *calls; ++dying) {
      SCOPED_TRACE("killed at call " + std::to_string(dying));
      ModelTestWorld killed;
      auto model = killed.Start();
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        auto count = std::make_shared<int>(0);
        engine::FileFaults::Set([=](engine::FileOperation, const fs::path&) {
          if (++*count == dying) ::_exit(0);
          return 0;
        });
        c.operation(*model);
        ::_exit(0);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      engine::RecoverFileTransaction(killed.DataFolder());
      auto again = killed.Restart();
      const auto now = files(killed);
      EXPECT_TRUE(now == before || now == after) << "a part of the operation was saved";
    }
  }
}

}  // namespace
}  // namespace game::testing
