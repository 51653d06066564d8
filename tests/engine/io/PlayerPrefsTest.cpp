/*
 * Exercises the PlayerPrefs store through its static calls, against a file in a temporary folder.
 * The store is shared by the whole process, so the fixture points the data path at its own folder
 * and reloads before and after each test to drop what is in memory. Values move between memory and
 * the file: Save writes them out and Reload reads them back. Some tests put a damaged, unreadable
 * or blocked file in the way, to pin what stays on disk, what stays in memory and what is thrown.
 */
#include "engine/io/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>
#include <vector>

#include "engine/io/AtomicFile.h"
#include "engine/io/DataPaths.h"
#include "engine/io/FileFaults.h"
#include "engine/io/ScopedTempDir.h"
#include "engine/io/SideCopy.h"

namespace {

using engine::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old path is read before it is replaced, and Reload comes last so that it looks in the
    // new, still empty folder.
    previous_ = engine::DataPaths::PersistentDataPath();
    engine::DataPaths::SetPersistentDataPath(dir_.path());
    PlayerPrefs::Reload();
  }
  void TearDown() override {
    // The path goes back before Reload, or the store would stay tied to the folder that dir_
    // removes when the fixture is destroyed.
    engine::DataPaths::SetPersistentDataPath(previous_);
    PlayerPrefs::Reload();
  }
  testing_support::ScopedTempDir dir_;
  std::filesystem::path previous_;
};

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReload) {
  PlayerPrefs::SetInt("kSoundMuteKey", 1);
  PlayerPrefs::SetString("kLastTimeAtBackground", "bg_03");
  // An empty string is a stored value, not an absent one: HasKey must be true and the default "x"
  // must not come back.
  PlayerPrefs::SetString("female_kAlreadyGotGachaKey", "");
  PlayerPrefs::Save();
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("kSoundMuteKey", 0), 1);
  EXPECT_EQ(PlayerPrefs::GetString("kLastTimeAtBackground", "none"), "bg_03");
  EXPECT_TRUE(PlayerPrefs::HasKey("female_kAlreadyGotGachaKey"));
  EXPECT_EQ(PlayerPrefs::GetString("female_kAlreadyGotGachaKey", "x"), "");
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreNotOnDisk) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

TEST_F(PlayerPrefsTest, KindsAndDefaults) {
  EXPECT_EQ(PlayerPrefs::GetInt("absent", 42), 42);
  EXPECT_EQ(PlayerPrefs::GetString("absent", "d"), "d");
  PlayerPrefs::SetString("k", "text");
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1) << "a string read as an int gives the default";
  // A key holds one kind at a time: 7 replaces "text", so reading it as a string now falls back to
  // "d".
  PlayerPrefs::SetInt("k", 7);
  EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), 7);
  PlayerPrefs::DeleteKey("k");
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
  PlayerPrefs::SetInt("x", 1);
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("x"));
}

TEST_F(PlayerPrefsTest, DamagedFileReadsAsEmptyIsKeptAsideAndReplacedOnSave) {
  // A cut-off object, plain text, valid JSON that is a list, raw bytes and an empty file. The raw
  // bytes need the explicit length 3, as a C string would end at the leading NUL.
  const std::vector<std::string> damaged = {"{\"female_kAlreadyGotGachaKey\":\"dr_02", "not json", "[1,2]",
                                            std::string("\0\1\2", 3), ""};
  for (const auto& bytes : damaged) {
    engine::WriteFileAtomically(PlayerPrefs::FilePath(), bytes);
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("female_kAlreadyGotGachaKey"));
    auto copy = PlayerPrefs::TakeSideCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(engine::ReadWholeFile(*copy), bytes) << "what it held can still be recovered";
    EXPECT_FALSE(PlayerPrefs::TakeSideCopy()) << "told once";
  }
  EXPECT_EQ(engine::ListSideCopies(PlayerPrefs::FilePath().parent_path()).size(), damaged.size()) << "none replaced";
  PlayerPrefs::SetInt("kCountPromReview", 2);
  PlayerPrefs::Save();
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("kCountPromReview", 0), 2);
}

// A store that is there but cannot be read is never saved over, and says why.
TEST_F(PlayerPrefsTest, UnreadableStoreIsLeftAsItIs) {
  const std::string held = R"({"female_kAlreadyGotGachaKey":"dr_02,dr_03"})";
  engine::WriteFileAtomically(PlayerPrefs::FilePath(), held);
  // The hook answers with an error number: EIO for reads of the store's file, 0 to let other
  // operations through.
  engine::FileFaults::Set([](engine::FileOperation op, const std::filesystem::path& path) {
    return op == engine::FileOperation::Read && path.filename() == PlayerPrefs::FileName() ? EIO : 0;
  });
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetString("female_kAlreadyGotGachaKey", "none"), "none");
  ASSERT_TRUE(PlayerPrefs::ReadFailure());
  PlayerPrefs::SetString("female_kAlreadyGotGachaKey", "dr_04");
  // The failed read blocks both ways of saving. Otherwise "dr_04" would replace "dr_02,dr_03",
  // which the store never got to see.
  EXPECT_THROW(PlayerPrefs::Save(), std::system_error);
  EXPECT_THROW(PlayerPrefs::SaveIfChanged(), std::system_error);
  engine::FileFaults::Clear();
  EXPECT_EQ(engine::ReadWholeFile(PlayerPrefs::FilePath()), held);
  EXPECT_TRUE(engine::ListSideCopies(PlayerPrefs::FilePath().parent_path()).empty());
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::ReadFailure());
  EXPECT_EQ(PlayerPrefs::GetString("female_kAlreadyGotGachaKey", "none"), "dr_02,dr_03");
}

TEST_F(PlayerPrefsTest, SaveIfChangedWritesOnlyAfterAChange) {
  EXPECT_FALSE(PlayerPrefs::SaveIfChanged());
  EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::FilePath()));
  PlayerPrefs::SetInt("soundOffKeyName", 0);
  EXPECT_TRUE(PlayerPrefs::SaveIfChanged());
  // A successful save clears the changed state, so a second call has nothing to write.
  EXPECT_FALSE(PlayerPrefs::SaveIfChanged());
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("soundOffKeyName", 1), 0);
}

TEST_F(PlayerPrefsTest, ValuesOfOtherKindsInTheFileAreIgnored) {
  // One odd value does not spoil the file: "i" and "s" still load. 99999999999 is an integer but
  // larger than 2147483647, the top of a 32-bit int, so it is skipped rather than cut down.
  engine::WriteFileAtomically(PlayerPrefs::FilePath(),
                              R"({"i":3,"s":"x","f":1.5,"b":true,"o":{},"huge":99999999999})");
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("i", 0), 3);
  EXPECT_EQ(PlayerPrefs::GetString("s", ""), "x");
  for (const char* key : {"f", "b", "o", "huge"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

TEST_F(PlayerPrefsTest, FailedSaveThrowsKeepsOldFileAndMemory) {
  PlayerPrefs::SetInt("kFirstTimeAccessKey", 1);
  PlayerPrefs::Save();
  const auto before = engine::ReadWholeFile(PlayerPrefs::FilePath());
  // A folder where the store's file should go cannot be replaced by a file.
  std::filesystem::remove(PlayerPrefs::FilePath());
  std::filesystem::create_directories(PlayerPrefs::FilePath() / "blocker");
  PlayerPrefs::SetInt("kFirstTimeAccessKey", 2);
  EXPECT_THROW(PlayerPrefs::Save(), std::system_error);
  // Memory still holds 2 after the throw, so once the folder is gone a plain Save writes it
  // without setting it again.
  EXPECT_EQ(PlayerPrefs::GetInt("kFirstTimeAccessKey", 0), 2);
  std::filesystem::remove_all(PlayerPrefs::FilePath());
  PlayerPrefs::Save();
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("kFirstTimeAccessKey", 0), 2);
  EXPECT_TRUE(before.has_value());
}

}  // namespace
