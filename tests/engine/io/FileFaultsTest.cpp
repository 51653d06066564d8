// The file layer under faults a careful tester injects: read errors that pass or persist,
// odd files in place of a file, a full disk, a folder flush that fails after the rename,
// temporary files left by a kill, and side copies that must never overwrite each other.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <future>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FileFaults.h"
#include "engine/io/ScopedTempDir.h"
#include "engine/io/SideCopy.h"

namespace {

namespace fs = std::filesystem;
using engine::FileFaults;
using engine::FileOperation;
using engine::FileRead;

// Installs an injector for the test's lifetime and collects the log.
class FileFaultsTest : public ::testing::Test {
 protected:
  FileFaultsTest() {
    engine::SetLogSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  ~FileFaultsTest() override {
    FileFaults::Clear();
    engine::SetLogSink({});
  }
  // FailTimes: the operation on paths ending in `suffix` fails `times` times with `error`.
  void FailTimes(FileOperation operation, std::string suffix, int error, int times) {
    auto left = std::make_shared<std::atomic<int>>(times);
    FileFaults::Set([=](FileOperation op, const fs::path& path) {
      if (op != operation || !path.string().ends_with(suffix)) return 0;
      return left->fetch_sub(1) > 0 ? error : 0;
    });
  }
  // Within: runs the read on another thread, failing the test instead of hanging it.
  static FileRead Within(const fs::path& path) {
    auto read = std::async(std::launch::async, [path] { return engine::ReadFileChecked(path, 1 << 20); });
    if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "reading " << path << " hangs";
      std::_Exit(1);  // a blocked reader cannot be joined
    }
    return read.get();
  }

  testing_support::ScopedTempDir dir;
  std::vector<std::string> log;
};

TEST_F(FileFaultsTest, ReadTellsMissingOddOversizedAndUnreadableApart) {
  const fs::path file = dir.path() / "pocket.json";
  EXPECT_EQ(Within(file).status, FileRead::Status::Missing);
  engine::WriteFileAtomically(file, "{}");
  EXPECT_EQ(Within(file).status, FileRead::Status::Read);
  EXPECT_EQ(Within(file).bytes, "{}");
  EXPECT_EQ(engine::ReadFileChecked(file, 1).status, FileRead::Status::TooLarge);

  // Odd files: never opened for a blocking read, so none of them can hang the game.
  ASSERT_EQ(::mkfifo((dir.path() / "fifo").c_str(), 0644), 0);
  fs::create_directory(dir.path() / "folder");
  for (const fs::path& odd : {dir.path() / "fifo", dir.path() / "folder", fs::path("/dev/zero"), fs::path("/dev/tty")}) {
    if (!fs::exists(odd)) continue;
    EXPECT_EQ(Within(odd).status, FileRead::Status::NotRegular) << odd;
  }
  EXPECT_FALSE(engine::ReadWholeFile(dir.path() / "fifo"));

  FailTimes(FileOperation::Read, "pocket.json", EIO, 1000);
  FileRead failed = Within(file);
  EXPECT_EQ(failed.status, FileRead::Status::Unreadable);
  EXPECT_EQ(failed.error, EIO);
  EXPECT_EQ(failed.Reason(), std::strerror(EIO));
}

TEST_F(FileFaultsTest, AReadErrorThatPassesIsRetried) {
  const fs::path file = dir.path() / "room.json";
  engine::WriteFileAtomically(file, "intact");
  for (FileOperation op : {FileOperation::Open, FileOperation::Read}) {
    FailTimes(op, "room.json", EIO, 2);
    FileRead read = Within(file);
    EXPECT_EQ(read.status, FileRead::Status::Read) << "two failures, then the third try reads";
    EXPECT_EQ(read.bytes, "intact");
  }
  FailTimes(FileOperation::Open, "room.json", EACCES, 1);
  EXPECT_EQ(Within(file).status, FileRead::Status::Unreadable) << "no permission does not pass by waiting";
  EXPECT_EQ(engine::ReadWholeFile(file), "intact") << "the file itself is untouched";
}

TEST_F(FileFaultsTest, AFullDiskKeepsTheOldFileAndTellsTheCaller) {
  const fs::path file = dir.path() / "pocket.json";
  engine::WriteFileAtomically(file, "old");
  for (FileOperation op : {FileOperation::Open, FileOperation::Write, FileOperation::Sync, FileOperation::Rename}) {
    FileFaults::Set([op](FileOperation o, const fs::path&) { return o == op ? ENOSPC : 0; });
    try {
      engine::WriteFileAtomically(file, "new");
      ADD_FAILURE() << "a failed save was reported as made";
    } catch (const std::system_error& error) {
      EXPECT_EQ(error.code().value(), ENOSPC);
    }
    FileFaults::Clear();
    EXPECT_EQ(engine::ReadWholeFile(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1) << "no temporary left";
  }
}

TEST_F(FileFaultsTest, AFolderFlushThatFailsAfterTheRenameStillCountsAsSaved) {
  const fs::path file = dir.path() / "female_avatar_slot_id_00.bin";
  engine::WriteFileAtomically(file, "old");
  int tries = 0;
  FileFaults::Set([&](FileOperation op, const fs::path&) {
    if (op != FileOperation::SyncFolder) return 0;
    ++tries;
    return EIO;
  });
  EXPECT_NO_THROW(engine::WriteFileAtomically(file, "new"));
  EXPECT_EQ(engine::ReadWholeFile(file), "new");
  EXPECT_EQ(tries, 3) << "the flush is tried again";
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("could not be flushed"), std::string::npos) << log[0];
  // A flush that works on the second try is not worth a line.
  log.clear();
  FailTimes(FileOperation::SyncFolder, "", EIO, 1);
  EXPECT_NO_THROW(engine::WriteFileAtomically(file, "newer"));
  EXPECT_TRUE(log.empty());
}

TEST_F(FileFaultsTest, StaleTemporaryFilesOfOurPatternGoAndNothingElse) {
  const pid_t self = ::getpid();
  // A process that has ended: a child that exited at once.
  pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  int status = 0;
  ::waitpid(gone, &status, 0);
  const std::string dead = std::to_string(gone);
  const std::vector<std::string> stale = {"pocketSavedFileName.json.tmp-" + dead + "-0",
                                          "PlayerPrefs.json.tmp-" + dead + "-17",
                                          "female_avatar_slot_id_03.bin.tmp-" + std::to_string(self) + "-2"};
  const std::vector<std::string> kept = {"pocketSavedFileName.json", "notes.tmp", "x.tmp-12a-3", ".tmp-1-1",
                                         "pocketSavedFileName.json.damaged-20260101-000000",
                                         "room.json.tmp-1-0"};  // pid 1 is running
  for (const auto& name : stale) engine::WriteFileAtomically(dir.path() / name, "half");
  for (const auto& name : kept) engine::WriteFileAtomically(dir.path() / name, "keep");
  fs::create_directory(dir.path() / ("folder.tmp-" + dead + "-1"));
  EXPECT_EQ(engine::RemoveStaleTemporaryFiles(dir.path()), 3);
  for (const auto& name : stale) EXPECT_FALSE(fs::exists(dir.path() / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(dir.path() / name)) << name;
  EXPECT_TRUE(fs::exists(dir.path() / ("folder.tmp-" + dead + "-1"))) << "only files are ours";
  EXPECT_EQ(engine::RemoveStaleTemporaryFiles(dir.path() / "missing"), 0);
}

TEST_F(FileFaultsTest, SideCopiesNeverReplaceEachOther) {
  const fs::path file = dir.path() / "pocketSavedFileName.json";
  engine::WriteFileAtomically(dir.path() / "pocketSavedFileName.json.damaged", "oldest, from an earlier version");
  std::vector<fs::path> copies;
  for (const char* content : {"first", "second", "third"}) {
    engine::WriteFileAtomically(file, content);
    auto aside = engine::MoveFileAside(file);
    ASSERT_TRUE(aside);
    copies.push_back(*aside);
    EXPECT_FALSE(fs::exists(file));
  }
  EXPECT_EQ(engine::ReadWholeFile(copies[0]), "first");
  EXPECT_EQ(engine::ReadWholeFile(copies[1]), "second");
  EXPECT_EQ(engine::ReadWholeFile(copies[2]), "third");
  EXPECT_EQ(engine::ReadWholeFile(dir.path() / "pocketSavedFileName.json.damaged"), "oldest, from an earlier version");
  const auto listed = engine::ListSideCopies(dir.path());
  ASSERT_EQ(listed.size(), 4u);
  for (const auto& copy : listed)
    EXPECT_EQ(engine::SideCopyOriginal(copy.filename().string()), "pocketSavedFileName.json") << copy;
  // A folder or a FIFO in a file's place is moved aside the same way.
  fs::create_directory(file);
  EXPECT_TRUE(engine::MoveFileAside(file));
  EXPECT_FALSE(engine::SideCopyOriginal("pocketSavedFileName.json"));
  EXPECT_FALSE(engine::SideCopyOriginal("a.damaged-2026"));
  EXPECT_EQ(engine::SideCopyOriginal("a.damaged-20260101-101010-12"), "a");
}

}  // namespace
