/*
 * Checks how SaveManager stores JSON records, ordered dictionaries, id lists and single values in
 * the data folder, and how it answers bad files and names. The fixture points the process-wide
 * data path, preference store and log sink at a temporary folder and a captured log, and puts them
 * back afterwards. Failure takes two forms throughout: a load gives back nothing, while a save
 * throws std::system_error. Tests of stored preferences reload the store before reading, so they
 * see what reached the disk and not what is in memory.
 */
#include "game/core/SaveManager.h"

#include <gtest/gtest.h>

#include <mutex>
#include <system_error>

#include "engine/io/PlayerPrefs.h"
#include "engine/io/ScopedTempDir.h"

namespace {

using game::SaveManager;
namespace fs = std::filesystem;

// A record with the layout of the pocket file. The member defaults are the balances that a new
// file is expected to hold.
struct WalletRecord {
  int Coin = 100000;
  int Diamond = 20000;
  std::vector<std::string> FemaleShopPurchasedItems;
  std::vector<std::string> MaleShopPurchasedItems;
  std::vector<std::string> RoomShopPurchasedItems;
  std::vector<std::string> PurchasedPackedIdentifiers;
  // Ties each key in the file to a member. The order here is the order of the keys in the written
  // text, which NewWalletFileHasExactText compares character by character.
  static constexpr auto kJsonFields = std::make_tuple(
      engine::JsonField("Coin", &WalletRecord::Coin), engine::JsonField("Diamond", &WalletRecord::Diamond),
      engine::JsonField("FemaleShopPurchasedItems", &WalletRecord::FemaleShopPurchasedItems),
      engine::JsonField("MaleShopPurchasedItems", &WalletRecord::MaleShopPurchasedItems),
      engine::JsonField("RoomShopPurchasedItems", &WalletRecord::RoomShopPurchasedItems),
      engine::JsonField("PurchasedPackedIdentifiers", &WalletRecord::PurchasedPackedIdentifiers));
};

// A fresh data folder per test, and every log line captured.
class SaveManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = engine::DataPaths::PersistentDataPath();
    engine::DataPaths::SetPersistentDataPath(dir_.path() / "data");
    // Reloaded after the path is switched, so that values an earlier test left in memory are
    // dropped.
    engine::PlayerPrefs::Reload();
    engine::SetLogSink([this](engine::LogLevel, std::string_view line) {
      std::lock_guard guard(lock_);
      log_.emplace_back(line);
    });
  }
  void TearDown() override {
    // The sink captures this, so it has to go before the fixture is destroyed.
    engine::SetLogSink({});
    engine::DataPaths::SetPersistentDataPath(previous_);
    engine::PlayerPrefs::Reload();
  }
  fs::path Data() const { return dir_.path() / "data"; }
  void WriteRaw(const std::string& name, const std::string& bytes) { engine::WriteFileAtomically(Data() / name, bytes); }
  std::vector<std::string> Log() {
    std::lock_guard guard(lock_);
    return log_;
  }

  testing_support::ScopedTempDir dir_;
  fs::path previous_;
  std::mutex lock_;
  std::vector<std::string> log_;
};

TEST_F(SaveManagerTest, NewWalletFileHasExactText) {
  SaveManager::SaveJsonToDisk(WalletRecord{}, "pocketSavedFileName.json");
  EXPECT_EQ(engine::ReadWholeFile(Data() / "pocketSavedFileName.json"),
            R"({"Coin":100000,"Diamond":20000,"FemaleShopPurchasedItems":[],"MaleShopPurchasedItems":[],)"
            R"("RoomShopPurchasedItems":[],"PurchasedPackedIdentifiers":[]})");
  WalletRecord changed;
  changed.Coin = 5;
  changed.RoomShopPurchasedItems = {"bg_01"};
  SaveManager::SaveJsonToDisk(changed, "pocketSavedFileName.json");
  auto back = SaveManager::LoadJsonFromDisk<WalletRecord>("pocketSavedFileName.json");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Coin, 5);
  EXPECT_EQ(back->RoomShopPurchasedItems, std::vector<std::string>{"bg_01"});
}

// A missing file is no error: nothing comes back and nothing is logged, unlike a damaged JSON
// file.
TEST_F(SaveManagerTest, MissingFileGivesNothingSilently) {
  EXPECT_FALSE(SaveManager::LoadJsonFromDisk<WalletRecord>("pocketSavedFileName.json"));
  EXPECT_FALSE(SaveManager::LoadDictionary("female_avatar_slot_id_00.bin"));
  EXPECT_TRUE(Log().empty());
}

// The cases are an unclosed object, an empty file, an array in place of an object, a text where a
// number belongs, and bytes that are not JSON. Each must add exactly one log line.
TEST_F(SaveManagerTest, DamagedJsonGivesNothingAndLogsWhy) {
  const char* damaged[] = {"{", "", "[]", "{\"Coin\":\"x\"}", "\x01\x02\x03\xff"};
  for (const char* text : damaged) {
    WriteRaw("pocketSavedFileName.json", text);
    const auto before = Log().size();
    EXPECT_FALSE(SaveManager::LoadJsonFromDisk<WalletRecord>("pocketSavedFileName.json")) << text;
    EXPECT_EQ(Log().size(), before + 1) << text;
  }
}

// Removing ey_1 frees the third place and the next Add takes it, so sh_1 ends up between ey_0 and
// ey_2 and not at the end. The saved file has to keep that order.
TEST_F(SaveManagerTest, DictionaryRoundTripsInStoredOrder) {
  engine::OrderedMap<std::string, std::string> outfit{{"in", "in_00"}, {"ey_0", "ey_03"}, {"ey_1", ""}, {"ey_2", "ey_03"}};
  outfit.Remove("ey_1");
  outfit.Add("sh_1", "sh_01");
  SaveManager::SaveDictionary(outfit, "female_avatar_slot_id_03.bin");
  auto back = SaveManager::LoadDictionary("female_avatar_slot_id_03.bin");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, outfit);
  EXPECT_EQ(back->Keys(), (std::vector<std::string>{"in", "ey_0", "sh_1", "ey_2"}));
}

TEST_F(SaveManagerTest, DictionaryThatIsNotBinaryGivesNothingWithoutLog) {
  for (const char* bytes : {"{\"in\":\"in_00\"}", "", "\0\1\0\0\0"}) {
    WriteRaw("male_avatar_slot_id_00.bin", bytes);
    EXPECT_FALSE(SaveManager::LoadDictionary("male_avatar_slot_id_00.bin"));
  }
  // A folder under the file's name cannot be read as a file and is also answered with nothing,
  // without a log line.
  fs::create_directories(Data() / "male_avatar_slot_id_01.bin");
  EXPECT_FALSE(SaveManager::LoadDictionary("male_avatar_slot_id_01.bin"));
  EXPECT_TRUE(Log().empty());
}

TEST_F(SaveManagerTest, DeleteRemovesOnlyThatFile) {
  SaveManager::SaveJsonToDisk(WalletRecord{}, "a.json");
  SaveManager::SaveJsonToDisk(WalletRecord{}, "b.json");
  SaveManager::DeleteFileFromDisk("a.json");
  SaveManager::DeleteFileFromDisk("a.json");  // already gone: nothing happens
  EXPECT_FALSE(fs::exists(Data() / "a.json"));
  EXPECT_TRUE(fs::exists(Data() / "b.json"));
}

// A name must be a plain file name: parent steps, subfolders, an empty name and absolute paths are
// refused. Saves throw, loads give nothing and a delete does nothing.
TEST_F(SaveManagerTest, NamesLeavingTheDataFolderAreRefused) {
  const fs::path outside = dir_.path() / "outside.json";
  // This is where "../outside.json" leads from the data folder. The file exists and holds valid
  // JSON, so a load or delete that followed the name would show.
  engine::WriteFileAtomically(outside, "{\"Coin\":1}");
  for (const char* name : {"../outside.json", "sub/x.json", "", "..", "/tmp/x.json"}) {
    EXPECT_THROW(SaveManager::SaveJsonToDisk(WalletRecord{}, name), std::system_error) << name;
    EXPECT_THROW(SaveManager::SaveDictionary({}, name), std::system_error) << name;
    EXPECT_FALSE(SaveManager::LoadJsonFromDisk<WalletRecord>(name)) << name;
    EXPECT_FALSE(SaveManager::LoadDictionary(name)) << name;
    SaveManager::DeleteFileFromDisk(name);
  }
  EXPECT_EQ(engine::ReadWholeFile(outside), "{\"Coin\":1}");
}

TEST_F(SaveManagerTest, FailedSaveReachesCallerAndKeepsOldFile) {
  SaveManager::SaveJsonToDisk(WalletRecord{}, "pocketSavedFileName.json");
  const auto before = engine::ReadWholeFile(Data() / "pocketSavedFileName.json");
  // The data folder turned into a file: nothing can be written into it.
  const fs::path moved = dir_.path() / "moved";
  // A plain file now stands at the folder's path, so writes below it fail whatever rights the user
  // has. The saved pocket waits unharmed in the moved folder.
  fs::rename(Data(), moved);
  engine::WriteFileAtomically(Data(), "not a folder");
  WalletRecord changed;
  changed.Coin = 1;
  EXPECT_THROW(SaveManager::SaveJsonToDisk(changed, "pocketSavedFileName.json"), std::system_error);
  EXPECT_THROW(SaveManager::SaveIdInt("kCountPromReview", 1), std::system_error);
  // The plain file has to be removed first, because a folder cannot be renamed onto it.
  fs::remove(Data());
  fs::rename(moved, Data());
  EXPECT_EQ(engine::ReadWholeFile(Data() / "pocketSavedFileName.json"), before);
}

// Ids are stored joined by commas and loaded as a set, so "a,b,a" keeps its order and duplicate on
// disk but loads as two ids. An empty id between commas survives, while an empty list loads as no
// ids, not as one empty id.
TEST_F(SaveManagerTest, IdListsAsTheyAreStored) {
  struct Case {
    std::vector<std::string> items;
    std::string stored;
    std::unordered_set<std::string> loaded;
  };
  const Case cases[] = {
      {{}, "", {}},
      {{"a", "b", "a"}, "a,b,a", {"a", "b"}},
      {{"a", "", "b"}, "a,,b", {"a", "", "b"}},
      {{"gacha_01"}, "gacha_01", {"gacha_01"}},
  };
  for (const auto& c : cases) {
    SaveManager::SaveIds("room_kAlreadyGotGachaKey", c.items);
    engine::PlayerPrefs::Reload();  // what was saved, not what is in memory
    // The default tells a key stored with an empty text from a key that was not stored.
    EXPECT_EQ(engine::PlayerPrefs::GetString("room_kAlreadyGotGachaKey", "absent"), c.stored);
    EXPECT_EQ(SaveManager::LoadIds("room_kAlreadyGotGachaKey"), c.loaded) << c.stored;
  }
  EXPECT_TRUE(SaveManager::LoadIds("never_written").empty());
}

// The given default comes back while a key is absent. After saving, the reload without any
// separate flush shows that each call writes to disk.
TEST_F(SaveManagerTest, SingleValuesAreSavedAtOnce) {
  EXPECT_EQ(SaveManager::LoadIdInt("kBonusDiamondOnReviewKey", -5), -5);
  EXPECT_EQ(SaveManager::LoadIdString("kDidGotoWriteReview", "none"), "none");
  SaveManager::SaveIdInt("kBonusDiamondOnReviewKey", 999);
  SaveManager::SaveIdString("kDidGotoWriteReview", "0.1.0");
  engine::PlayerPrefs::Reload();
  EXPECT_EQ(SaveManager::LoadIdInt("kBonusDiamondOnReviewKey", 0), 999);
  EXPECT_EQ(SaveManager::LoadIdString("kDidGotoWriteReview", ""), "0.1.0");
}

}  // namespace
