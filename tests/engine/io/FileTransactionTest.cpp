// Several files that must land together: a commit under a fault or a kill at each of its
// system calls leaves the old files or, after the next start's recovery, the new ones;
// never a mix, never a leftover. A journal cut anywhere is never applied.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileFaults.h"
#include "engine/io/FileTransaction.h"
#include "engine/io/ScopedTempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::FileFaults;
using engine::FileOperation;
using engine::FileTransaction;
using engine::JournalRecovery;
using Files = std::map<std::string, std::string>;

const Files kOld = {{"pocket.json", "{\"Coin\":100000}"}, {"closet.json", "{\"Items\":[]}"}};
const Files kNew = {{"pocket.json", "{\"Coin\":93000}"}, {"closet.json", "{\"Items\":[\"ha_01\",\"ha_05\"]}"},
                    {"PlayerPrefs.json", "{\"won\":\"ha_01\"}"}};

class FileTransactionTest : public ::testing::Test {
 protected:
  FileTransactionTest() {
    engine::SetLogSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    for (const auto& [name, bytes] : kOld) engine::WriteFileAtomically(folder() / name, bytes);
  }
  ~FileTransactionTest() override {
    FileFaults::Clear();
    engine::SetLogSink({});
  }
  const fs::path& folder() const { return dir.path(); }

  // Everything in the folder, by name.
  Files OnDisk() const {
    Files files;
    for (const auto& entry : fs::directory_iterator(folder())) {
      files[entry.path().filename().string()] = engine::ReadWholeFile(entry.path()).value_or("<unreadable>");
    }
    return files;
  }
  void CommitNew() {
    FileTransaction transaction(folder());
    for (const auto& [name, bytes] : kNew) engine::WriteFileAtomically(folder() / name, bytes);
    transaction.Commit();
  }
  // The next start: a journal rolled forward or dropped, stale temporaries removed.
  void Restart() {
    engine::RecoverFileTransaction(folder());
    engine::RemoveStaleTemporaryFiles(folder());
  }
  // Counts the file layer's guarded calls of a clean commit, into a fresh folder's copy.
  int OperationsOfACommit() {
    auto count = std::make_shared<std::atomic<int>>(0);
    FileFaults::Set([count](FileOperation, const fs::path&) {
      ++*count;
      return 0;
    });
    CommitNew();
    FileFaults::Clear();
    for (const auto& [name, bytes] : kOld) engine::WriteFileAtomically(folder() / name, bytes);
    fs::remove(folder() / "PlayerPrefs.json");
    return count->load();
  }

  testing_support::ScopedTempDir dir;
  std::vector<std::string> log;
};

TEST_F(FileTransactionTest, CommitWritesEveryFileAndLeavesNothingElse) {
  CommitNew();
  EXPECT_EQ(OnDisk(), kNew);
}

TEST_F(FileTransactionTest, WithoutCommitNothingIsWrittenAndLaterWritesGoStraightToDisk) {
  {
    FileTransaction transaction(folder());
    engine::WriteFileAtomically(folder() / "pocket.json", "held");
    EXPECT_EQ(OnDisk(), kOld);
  }
  EXPECT_EQ(OnDisk(), kOld);
  engine::WriteFileAtomically(folder() / "pocket.json", "direct");
  EXPECT_EQ(OnDisk().at("pocket.json"), "direct");
}

TEST_F(FileTransactionTest, WritesOutsideTheFolderAndInnerTransactionsGoWithTheOuter) {
  testing_support::ScopedTempDir other;
  {
    FileTransaction outer(folder());
    engine::WriteFileAtomically(other.path() / "photo.png", "pixels");  // not the transaction's folder
    EXPECT_EQ(engine::ReadWholeFile(other.path() / "photo.png"), "pixels");
    {
      FileTransaction inner(folder());
      engine::WriteFileAtomically(folder() / "closet.json", "inner");
      inner.Commit();  // joined: the outer one decides
    }
    EXPECT_EQ(OnDisk(), kOld);
    engine::WriteFileAtomically(folder() / "pocket.json", "outer");
    outer.Commit();
  }
  EXPECT_EQ(OnDisk(), (Files{{"pocket.json", "outer"}, {"closet.json", "inner"}}));
}

// A fault at any one call: the commit throws with the old files whole, or it returns and
// the new files are there once the journal is completed (at once or at the next start).
TEST_F(FileTransactionTest, AFaultAtEachCallLeavesTheOldOrTheNewFiles) {
  const int operations = OperationsOfACommit();
  ASSERT_GT(operations, 8);
  for (int failing = 1; failing <= operations; ++failing) {
    for (int error : {EIO, ENOSPC}) {
      SCOPED_TRACE("fault " + std::to_string(failing) + " of " + std::to_string(operations) + ", errno " +
                   std::to_string(error));
      auto count = std::make_shared<std::atomic<int>>(0);
      FileFaults::Set([=](FileOperation, const fs::path&) { return ++*count == failing ? error : 0; });
      bool committed = true;
      try {
        CommitNew();
      } catch (const std::system_error&) {
        committed = false;
      }
      FileFaults::Clear();
      Restart();
      EXPECT_EQ(OnDisk(), committed ? kNew : kOld);
      for (const auto& [name, bytes] : kOld) engine::WriteFileAtomically(folder() / name, bytes);
      fs::remove(folder() / "PlayerPrefs.json");
    }
  }
}

// A kill at any one call: a child process commits and dies there; the next start finds
// the old files or completes the new ones.
TEST_F(FileTransactionTest, AKillAtEachCallLeavesTheOldOrTheNewFilesAfterTheNextStart) {
  const int operations = OperationsOfACommit();
  bool sawOld = false;
  bool sawNew = false;
  for (int dying = 1; dying <= operations + 1; ++dying) {
    SCOPED_TRACE("killed at call " + std::to_string(dying));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto count = std::make_shared<int>(0);
      FileFaults::Set([=](FileOperation, const fs::path&) {
        if (++*count == dying) ::_exit(0);
        return 0;
      });
      CommitNew();
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    Restart();
    const Files after = OnDisk();
    EXPECT_TRUE(after == kOld || after == kNew) << "a mix after the kill";
    sawOld |= after == kOld;
    sawNew |= after == kNew;
    for (const auto& [name, bytes] : kOld) engine::WriteFileAtomically(folder() / name, bytes);
    fs::remove(folder() / "PlayerPrefs.json");
  }
  EXPECT_TRUE(sawOld && sawNew) << "the kills never fell on both sides of the journal";
}

// A file that cannot be replaced: the ones replaced before it get their old contents back.
// When even that fails, the journal stays, and the next save completes it first, so no
// save ever lands behind the operation it follows.
TEST_F(FileTransactionTest, AFileThatCannotBeReplacedPutsBackTheOthersOrIsCompletedBeforeTheNextSave) {
  // Files are replaced in name order: PlayerPrefs.json, closet.json, pocket.json.
  auto failRenames = [](std::vector<int> failing) {
    auto renames = std::make_shared<std::atomic<int>>(0);
    FileFaults::Set([=](FileOperation operation, const fs::path& path) {
      if (operation != FileOperation::Rename || path.filename() == FileTransaction::kJournalName) return 0;
      const int n = ++*renames;
      return std::find(failing.begin(), failing.end(), n) != failing.end() ? EIO : 0;
    });
  };
  failRenames({3});  // the pocket
  EXPECT_THROW(CommitNew(), std::system_error);
  EXPECT_EQ(OnDisk(), kOld);

  failRenames({3, 4});  // the pocket, then the closet's old content
  EXPECT_NO_THROW(CommitNew());
  EXPECT_TRUE(fs::exists(folder() / FileTransaction::kJournalName));
  FileFaults::Clear();
  engine::WriteFileAtomically(folder() / "pocket.json", "{\"Coin\":93050}");
  Files expected = kNew;
  expected["pocket.json"] = "{\"Coin\":93050}";
  EXPECT_EQ(OnDisk(), expected);
}

TEST_F(FileTransactionTest, RecoveryTellsWhatItFoundInOneLine) {
  const std::vector<engine::JournalEntry> entries{{"pocket.json", "new", kOld.at("pocket.json")},
                                                  {"closet.json", "also new", kOld.at("closet.json")}};
  const std::string journal = engine::FormatJournal(entries);
  const fs::path path = folder() / FileTransaction::kJournalName;

  EXPECT_EQ(engine::RecoverFileTransaction(folder()).outcome, JournalRecovery::Outcome::None);
  EXPECT_TRUE(log.empty());

  engine::WriteFileAtomically(path, journal);
  JournalRecovery completed = engine::RecoverFileTransaction(folder());
  EXPECT_EQ(completed.outcome, JournalRecovery::Outcome::Completed);
  EXPECT_EQ(completed.files, (std::vector<std::string>{"pocket.json", "closet.json"}));
  EXPECT_EQ(OnDisk(), (Files{{"pocket.json", "new"}, {"closet.json", "also new"}}));
  EXPECT_EQ(log.size(), 1u);

  engine::WriteFileAtomically(path, journal.substr(0, journal.size() / 2));
  EXPECT_EQ(engine::RecoverFileTransaction(folder()).outcome, JournalRecovery::Outcome::Dropped);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(log.size(), 2u);

  // A journal that cannot be applied puts the old contents back.
  engine::WriteFileAtomically(path, journal);
  fs::remove(folder() / "closet.json");
  fs::create_directory(folder() / "closet.json");  // nothing can be renamed over a folder
  EXPECT_EQ(engine::RecoverFileTransaction(folder()).outcome, JournalRecovery::Outcome::RolledBack);
  EXPECT_EQ(engine::ReadWholeFile(folder() / "pocket.json"), kOld.at("pocket.json"));
  EXPECT_FALSE(fs::exists(path));
  fs::remove(folder() / "closet.json");

  // A link in the journal's place is never followed.
  fs::create_symlink(folder() / "pocket.json", path);
  EXPECT_EQ(engine::RecoverFileTransaction(folder()).outcome, JournalRecovery::Outcome::Dropped);
  EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
  EXPECT_EQ(OnDisk().at("pocket.json"), kOld.at("pocket.json"));
}

TEST(JournalFormat, OnlyAWholeJournalOfPlainNamesParses) {
  const std::vector<engine::JournalEntry> entries{
      {"a.json", "line\nwith newlines\n", "old\n"}, {"b", "", std::nullopt}, {"c", std::string("\0x", 2), ""}};
  const std::string journal = engine::FormatJournal(entries);
  auto parsed = engine::ParseJournal(journal);
  ASSERT_TRUE(parsed);
  ASSERT_EQ(parsed->size(), 3u);
  EXPECT_EQ((*parsed)[0].bytes, "line\nwith newlines\n");
  EXPECT_EQ((*parsed)[1].bytes, "");
  EXPECT_EQ((*parsed)[0].before, "old\n");
  EXPECT_EQ((*parsed)[1].before, std::nullopt);
  EXPECT_EQ((*parsed)[2].before, "");
  for (std::size_t cut = 0; cut < journal.size(); ++cut) {
    EXPECT_FALSE(engine::ParseJournal(journal.substr(0, cut))) << "cut at " << cut;
  }
  std::string flipped = journal;
  flipped[flipped.find("newlines")] = 'N';
  EXPECT_FALSE(engine::ParseJournal(flipped));
  for (const char* name : {"../escape", "/etc/passwd", "sub/file", "..", ".", "", "transaction.journal"}) {
    std::string error;
    EXPECT_FALSE(engine::ParseJournal(engine::FormatJournal({{name, "x", std::nullopt}}), &error)) << name;
  }
  EXPECT_FALSE(engine::ParseJournal(engine::FormatJournal({{"twice", "1", std::nullopt}, {"twice", "2", std::nullopt}})));
}

}  // namespace
