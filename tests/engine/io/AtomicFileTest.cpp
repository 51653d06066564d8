/*
 * Writes files through the atomic writer and reads them back on a real temporary folder, checking
 * content, permissions, links and failures. The recurring pattern is to write, provoke a
 * replacement or an error, then confirm that the old or new content is whole and that no extra
 * entry stays in the folder. Two scoped helpers change process-wide state, the file size limit and
 * the umask, and put it back when they end, so their scopes decide which calls are affected. The
 * helpers rely on POSIX calls.
 */
#include "engine/io/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <system_error>

#include "engine/io/ScopedTempDir.h"

namespace {

using engine::ReadWholeFile;
using engine::ReadWholeFileBounded;
using engine::WriteFileAtomically;
namespace fs = std::filesystem;

// Counts direct entries without descending, so a temporary file left beside the target raises the
// number.
std::size_t CountEntries(const fs::path& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
  return n;
}

// Limits how large a file this process may write, as a full disk would.
class FileSizeLimit {
 public:
  // Going over RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
  // ignored first, the write fails with an error instead. Only the soft limit is lowered, because
  // an unprivileged process can raise that again up to the hard limit.
  explicit FileSizeLimit(rlim_t bytes) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit goes back before the signal handler, so there is no moment when the low limit could
  // kill the process.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int);
};

TEST(AtomicFile, WritesAndReplacesWholeFileLeavingNoTemporaries) {
  testing_support::ScopedTempDir dir;
  const fs::path file = dir.path() / "save.json";
  // The longer text goes first: overwriting in place without truncating would leave its tail
  // behind "second".
  WriteFileAtomically(file, "first, and longer than the second");
  WriteFileAtomically(file, "second");
  EXPECT_EQ(ReadWholeFile(file), "second");
  EXPECT_EQ(CountEntries(dir.path()), 1u);
}

TEST(AtomicFile, CreatesMissingFoldersAndWritesEmptyFiles) {
  testing_support::ScopedTempDir dir;
  const fs::path file = dir.path() / "a" / "b" / "empty.bin";
  WriteFileAtomically(file, "");
  // An empty file must give an empty string, which is distinct from the no-value result of a
  // missing file.
  EXPECT_EQ(ReadWholeFile(file), "");
}

// Sets the process's umask for one test; the write's own modes must hold whatever it is.
class ScopedUmask {
 public:
  // umask sets the new mask and returns the old one in the same call.
  explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(previous_); }

 private:
  mode_t previous_;
};

// Uses lstat, so a link would report its own mode rather than its target's. The mask drops the
// file type and keeps the permission bits with setuid, setgid and sticky.
mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// The player's files are private from the moment they exist: 0600 in folders made 0700,
// whatever the umask; shared ones (pictures) are never group- or world-writable; folders
// that exist keep their mode.
TEST(AtomicFile, PrivateFilesAndTheirNewFoldersAreTheOwnersAloneSharedOnesAreNeverWritableByOthers) {
  testing_support::ScopedTempDir dir;
  struct Case {
    mode_t umask;
    engine::FileAccess access;
    mode_t file, folder;
  };
  // Shared modes are 0644 for files and 0755 for folders with the umask's bits removed: under 0027
  // they become 0640 and 0750. Private ones come out as 0600 and 0700 under each umask here.
  const Case cases[] = {
      {0000, engine::FileAccess::Private, 0600, 0700}, {0022, engine::FileAccess::Private, 0600, 0700},
      {0077, engine::FileAccess::Private, 0600, 0700}, {0000, engine::FileAccess::Shared, 0644, 0755},
      {0022, engine::FileAccess::Shared, 0644, 0755},  {0027, engine::FileAccess::Shared, 0640, 0750},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("umask " + std::to_string(c.umask) + (c.access == engine::FileAccess::Private ? " private" : " shared"));
    ScopedUmask mask(c.umask);
    // A fresh numbered folder per case means all three levels below are created by the write under
    // that case's umask.
    const fs::path top = dir.path() / std::to_string(n++);
    const fs::path file = top / "share" / "frillora" / "pocket.json";
    WriteFileAtomically(file, "{}", c.access);
    EXPECT_EQ(ModeOf(file), c.file);
    for (const fs::path& folder : {top, top / "share", top / "share" / "frillora"}) EXPECT_EQ(ModeOf(folder), c.folder) << folder;
    // Replacing the file gives the new one the same mode, even over a file that had another.
    fs::permissions(file, fs::perms::all);
    WriteFileAtomically(file, "{\"Coin\":1}", c.access);
    EXPECT_EQ(ModeOf(file), c.file);
  }
  ScopedUmask open(0000);
  const fs::path existing = dir.path() / "existing";
  fs::create_directory(existing);
  // Owner all, group read and group execute add up to 0750, a mode the writer gives no new private
  // folder, so a changed one would show.
  fs::permissions(existing, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  WriteFileAtomically(existing / "PlayerPrefs.json", "{}");
  EXPECT_EQ(ModeOf(existing), 0750u) << "a folder that exists keeps its mode";
  // No access argument was passed, so the default gives the same mode as Private.
  EXPECT_EQ(ModeOf(existing / "PlayerPrefs.json"), 0600u);
}

// Where links are refused, a link in the file's place is never followed, whatever it points
// at; elsewhere (the game's own assets) a link is read through as before.
TEST(AtomicFile, ARefusedLinkIsNeverFollowedWhateverItPointsAt) {
  testing_support::ScopedTempDir dir;
  const fs::path outside = dir.path() / "outside";
  fs::create_directories(outside);
  WriteFileAtomically(outside / "secret.txt", "not the game's");
  // Opening a FIFO for reading normally blocks until a writer appears, so a read that followed
  // this link could hang instead of failing.
  ASSERT_EQ(::mkfifo((outside / "fifo").c_str(), 0600), 0);
  const fs::path data = dir.path() / "data";
  fs::create_directories(data);
  const std::pair<const char*, fs::path> targets[] = {
      {"a file", outside / "secret.txt"}, {"a folder", outside}, {"a FIFO", outside / "fifo"},
      {"nothing", outside / "gone"},      {"itself", data / "itself"},
  };
  for (const auto& [what, target] : targets) {
    SCOPED_TRACE(what);
    // The "itself" case uses its own path as target, which makes a loop. The others get names such
    // as "to a file", which the check after the loop opens again.
    const fs::path link = target == data / "itself" ? target : data / ("to " + std::string(what));
    fs::create_symlink(target, link);
    // The text behind the first link is far below the 1 MiB bound, so the Link status cannot be
    // mistaken for a size refusal.
    const engine::FileRead refused = engine::ReadFileChecked(link, 1 << 20, 3, engine::FileLinks::Refuse);
    EXPECT_EQ(refused.status, engine::FileRead::Status::Link);
    EXPECT_TRUE(refused.bytes.empty());
    EXPECT_NE(refused.Reason().find("symbolic link"), std::string::npos) << refused.Reason();
  }
  EXPECT_EQ(engine::ReadFileChecked(data / "to a file", 1 << 20).bytes, "not the game's") << "followed by default";
  // A link above the file (the data folder itself in another place) is the player's choice.
  fs::create_symlink(outside, dir.path() / "moved");
  EXPECT_TRUE(engine::ReadFileChecked(dir.path() / "moved" / "secret.txt", 1 << 20, 3, engine::FileLinks::Refuse).Ok());
}

TEST(AtomicFile, FullDiskLeavesOldFileIntactAndReportsError) {
  testing_support::ScopedTempDir dir;
  const fs::path file = dir.path() / "pocket.json";
  WriteFileAtomically(file, "old content");
  {
    // The inner block lifts the limit before the checks below. Writing 65536 bytes against a limit
    // of 1024 fails partway, after some data may already be in the temporary file.
    FileSizeLimit limit(1024);
    EXPECT_THROW(WriteFileAtomically(file, std::string(64 * 1024, 'x')), std::system_error);
  }
  EXPECT_EQ(ReadWholeFile(file), "old content");
  EXPECT_EQ(CountEntries(dir.path()), 1u) << "the temporary file must be removed";
}

TEST(AtomicFile, UnreplaceableTargetThrowsAndCleansUp) {
  testing_support::ScopedTempDir dir;
  const fs::path folderInTheWay = dir.path() / "taken";
  // The child shows that the writer did not empty or remove the folder to make room for the file.
  fs::create_directories(folderInTheWay / "child");
  EXPECT_THROW(WriteFileAtomically(folderInTheWay, "data"), std::system_error);
  EXPECT_TRUE(fs::is_directory(folderInTheWay / "child"));
  EXPECT_EQ(CountEntries(dir.path()), 1u);

  const fs::path fileAsFolder = dir.path() / "plain";
  WriteFileAtomically(fileAsFolder, "x");
  // A regular file stands where a parent folder is needed, so the write must fail without
  // replacing it.
  EXPECT_THROW(WriteFileAtomically(fileAsFolder / "below.json", "data"), std::system_error);
  EXPECT_EQ(ReadWholeFile(fileAsFolder), "x");
}

TEST(AtomicFile, ReadsGiveNothingForMissingFoldersAndOversizedFiles) {
  testing_support::ScopedTempDir dir;
  EXPECT_FALSE(ReadWholeFile(dir.path() / "missing"));
  EXPECT_FALSE(ReadWholeFile(dir.path())) << "a folder is not a file";
  const fs::path file = dir.path() / "big";
  WriteFileAtomically(file, std::string(100, 'a'));
  // The bound is inclusive: a file of 100 bytes is refused at 99 and read in full at 100, not cut
  // short.
  EXPECT_FALSE(ReadWholeFileBounded(file, 99));
  EXPECT_EQ(ReadWholeFileBounded(file, 100)->size(), 100u);
}

TEST(AtomicFile, KeepsBinaryBytesExactly) {
  testing_support::ScopedTempDir dir;
  std::string bytes;
  // Covers all 256 byte values, including zero and line endings, so treating the data as a C
  // string or as translated text would show up.
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  WriteFileAtomically(dir.path() / "b", bytes);
  EXPECT_EQ(ReadWholeFile(dir.path() / "b"), bytes);
}

}  // namespace
