// The player's files at start under read errors and repeated damage: a file that cannot be
// read now is never replaced, a damaged one is kept aside under a name of its own, and the
// player learns of both.

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/io/FileFaults.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SideCopy.h"
#include "game/core/ModelTestWorld.h"
#include "game/core/PlayerFiles.h"
#include "game/model/MainGameModel.h"
#include "game/title/PlayerDataGate.h"

namespace game::testing {
namespace {

using engine::FileFaults;
using engine::FileOperation;

constexpr const char* kRichPocket =
    R"({"Coin":4242,"Diamond":7,"FemaleShopPurchasedItems":["ha_01"],"MaleShopPurchasedItems":[],)"
    R"("RoomShopPurchasedItems":[],"PurchasedPackedIdentifiers":[]})";

class PlayerFileFaultsTest : public ModelTest {
 protected:
  PlayerFileFaultsTest() { PlayerFileRepairs::TakeAll(); }
  ~PlayerFileFaultsTest() override {
    FileFaults::Clear();
    PlayerFileRepairs::TakeAll();
  }
  // FailReads: reads (open or read) of the named file fail `times` times with `error`.
  void FailReads(const std::string& fileName, FileOperation operation, int error, int times) {
    auto left = std::make_shared<int>(times);
    FileFaults::Set([=](FileOperation op, const std::filesystem::path& path) {
      if (op != operation || path.filename() != fileName || *left <= 0) return 0;
      --*left;
      return error;
    });
  }
  // A returning player: every kind of file holds something worth keeping.
  void WriteReturningPlayer() {
    auto first = world.Start();
    Outfit outfit;
    outfit.Set("dr", "dr_01");
    ASSERT_TRUE(first->SaveAvatar(Gender::Female, 2, &outfit));
    SaveManager::SaveIds("female_kAlreadyGotGachaKey", {"dr_02"});
    first.reset();
    world.WritePlayerFile("pocketSavedFileName.json", kRichPocket);
    engine::PlayerPrefs::Reload();
  }
};

TEST_F(PlayerFileFaultsTest, AReadErrorThatPersistsReplacesNothingAndNamesTheFile) {
  WriteReturningPlayer();
  const std::vector<std::string> files = {"pocketSavedFileName.json", "female_UserClosetJsonFileName.json",
                                          "male_UserClosetJsonFileName.json", "RoomJsonFileName.json",
                                          "female_avatar_slot_id_02.bin", "PlayerPrefs.json"};
  for (FileOperation op : {FileOperation::Open, FileOperation::Read}) {
    for (const std::string& file : files) {
      SCOPED_TRACE(file);
      const std::vector<std::string> before = world.PlayerFiles();
      const std::string content = world.ReadPlayerFile(file);
      FailReads(file, op, EIO, 1000);
      engine::PlayerPrefs::Reload();
      try {
        world.Start();
        ADD_FAILURE() << "set-up went on without the file";
      } catch (const PlayerFileUnreadable& problem) {
        EXPECT_EQ(problem.FileName(), file);
        const std::string message = PlayerDataGate::UnreadableMessage(problem);
        EXPECT_NE(message.find((world.DataFolder() / file).string()), std::string::npos) << message;
        EXPECT_NE(message.find("Input/output error"), std::string::npos) << message;
      }
      FileFaults::Clear();
      EXPECT_EQ(world.PlayerFiles(), before) << "nothing moved aside, nothing new";
      EXPECT_EQ(world.ReadPlayerFile(file), content);
      EXPECT_TRUE(PlayerFileRepairs::TakeAll().empty());
    }
  }
  // Once the disk reads again, everything is there.
  engine::PlayerPrefs::Reload();
  auto model = world.Start();
  EXPECT_EQ(model->GetPocket().Coin, 4242);
  EXPECT_FALSE(model->GetAvatar(Gender::Female, 2).Empty());
  EXPECT_EQ(model->AlreadyGotGachaIds("female"), std::vector<std::string>{"dr_02"});
}

TEST_F(PlayerFileFaultsTest, AReadErrorThatPassesIsRetriedAndTheProgressKept) {
  WriteReturningPlayer();
  FailReads("pocketSavedFileName.json", FileOperation::Read, EIO, 2);
  auto model = world.Start();
  EXPECT_EQ(model->GetPocket().Coin, 4242);
  EXPECT_EQ(world.ReadPlayerFile("pocketSavedFileName.json"), kRichPocket);
  EXPECT_TRUE(world.SideCopiesOf("pocketSavedFileName.json").empty());
}

TEST_F(PlayerFileFaultsTest, TwoDamagedPocketsInARowAreBothKept) {
  const std::vector<std::string> damaged = {R"({"Coin":4242,"Diamond":)", "\xff\xfe garbage"};
  for (const std::string& bytes : damaged) {
    world.WritePlayerFile("pocketSavedFileName.json", bytes);
    auto model = world.Restart();
    EXPECT_EQ(model->GetPocket().Coin, 100000);
    const auto repairs = PlayerFileRepairs::TakeAll();
    ASSERT_EQ(repairs.size(), 1u);
    EXPECT_EQ(repairs[0].fileName, "pocketSavedFileName.json");
    const std::string message = PlayerDataGate::RepairedMessage(repairs);
    EXPECT_NE(message.find(repairs[0].sideCopyName), std::string::npos) << message;
    EXPECT_NE(message.find(world.DataFolder().string()), std::string::npos) << message;
  }
  EXPECT_EQ(world.SideCopiesOf("pocketSavedFileName.json"), damaged);
}

// What was in a damaged preference store (the won gacha lists) stays on disk.
TEST_F(PlayerFileFaultsTest, ADamagedPreferenceStoreIsKeptAsideNotSavedOver) {
  world.WritePlayerFile("PlayerPrefs.json", R"({"female_kAlreadyGotGachaKey":"dr_02,dr_03","room_kAlready)");
  engine::PlayerPrefs::Reload();
  auto model = world.Start();
  EXPECT_TRUE(model->AlreadyGotGachaIds("female").empty());
  SaveManager::SaveIds("male_kAlreadyGotGachaKey", {"to_02"});
  const auto repairs = PlayerFileRepairs::TakeAll();
  ASSERT_EQ(repairs.size(), 1u);
  EXPECT_EQ(repairs[0].fileName, "PlayerPrefs.json");
  EXPECT_EQ(world.SideCopiesOf("PlayerPrefs.json"),
            std::vector<std::string>{R"({"female_kAlreadyGotGachaKey":"dr_02,dr_03","room_kAlready)"});
}

// A first start on a full disk or a read-only folder: the model is not set up, the message
// names the folder and the cause, and a later try works once there is room.
TEST_F(PlayerFileFaultsTest, AFirstStartThatCannotWriteTellsWhyAndCanTryAgain) {
  struct Case {
    int error;
    const char* cause;
  };
  for (const Case& c : {Case{ENOSPC, "the disk is full"}, Case{EROFS, "read-only"}, Case{EACCES, "cannot be written"}}) {
    SCOPED_TRACE(c.cause);
    ModelTestWorld fresh;
    FileFaults::Set([&](FileOperation op, const std::filesystem::path&) { return op == FileOperation::Write ? c.error : 0; });
    try {
      fresh.Start();
      ADD_FAILURE() << "a model without its files was handed out";
    } catch (const std::system_error& problem) {
      const std::string message = PlayerDataGate::CannotWriteMessage(problem);
      EXPECT_NE(message.find(c.cause), std::string::npos) << message;
      EXPECT_NE(message.find(fresh.DataFolder().string()), std::string::npos) << message;
    }
    FileFaults::Clear();
    auto model = fresh.Start();
    EXPECT_TRUE(model->IsReady());
  }
}

}  // namespace
}  // namespace game::testing
