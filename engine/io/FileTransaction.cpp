/*
 * Saves several files of one folder as a unit by writing a journal with their new and old contents
 * before touching any of them. While a transaction is open on a thread, StageIfOpen collects
 * writes in memory, and Commit turns them into a journal, flushes it, replaces the files and
 * removes the journal. RecoverFileTransaction finishes or undoes what an interrupted commit left,
 * using the same ApplyJournal step. A process-wide set remembers folders whose journal could not
 * be applied, and Commit completes those before writing anything newer. The order journal, flush,
 * files, flush, journal removal is what makes a crash at any point recoverable.
 */
#include "engine/io/FileTransaction.h"

#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/AtomicFileSteps.h"
#include "engine/io/FileFaults.h"

namespace engine {
namespace {

// Journal layout (text lines, each content stored as its exact bytes):
//   FRILLORA-JOURNAL 1\n  files N\n
//   then N times: name NAME\n size BYTES\n <new bytes>\n  old BYTES\n <old bytes>\n
//                 (or "old none\n" for a file that did not exist)
//   crc32 XXXXXXXX\n      (of everything before this line)
constexpr std::string_view kMagic = "FRILLORA-JOURNAL 1\n";
// 64 MiB, or 67108864 bytes. The limit applies to reading a journal back and also to each old
// content that Commit reads.
constexpr std::size_t kMaxJournalBytes = 64u << 20;
// The parser refuses a larger count before it reads the first entry.
constexpr std::size_t kMaxEntries = 64;

// One pointer per thread, so a transaction gathers only writes made on the thread that opened it.
// It points at the innermost transaction that did not join another.
thread_local FileTransaction* openTransaction = nullptr;

// A bare file name belongs to ".", and "a/../b/x" gives "b". The work is on the text alone:
// symbolic links are not resolved, so two spellings of one folder through a link compare as
// different.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path().lexically_normal() : std::filesystem::path(".");
}

// Control characters are refused because a newline in a name would break the journal's line
// format. The journal's own name is refused because replacing such an entry would overwrite the
// journal while it is being applied.
bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
  if (name == FileTransaction::kJournalName) return false;
  for (unsigned char c : name) {
    if (c == '/' || c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

std::uint32_t Crc32(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes lengths as uInt; journals are far below that, but stay safe.
  while (!bytes.empty()) {
    // At most 1 GiB goes to zlib per call, which fits its 32-bit length; the running value carries
    // over, so the result equals that of a single pass.
    const auto chunk = static_cast<uInt>(std::min<std::size_t>(bytes.size(), 1u << 30));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), chunk);
    bytes.remove_prefix(chunk);
  }
  return static_cast<std::uint32_t>(crc);
}

// Folders whose journal a commit of this process could not apply yet.
struct PendingJournals {
  std::mutex lock;
  std::set<std::filesystem::path> folders;
};
PendingJournals& Pending() {
  static PendingJournals pending;
  return pending;
}
void MarkPending(const std::filesystem::path& folder, bool pending) {
  auto& state = Pending();
  std::lock_guard guard(state.lock);
  if (pending) {
    state.folders.insert(folder);
  } else {
    state.folders.erase(folder);
  }
}

[[noreturn]] void ThrowErrno(int error, const std::string& what) {
  throw std::system_error(error, std::generic_category(), what);
}

// RemoveJournal: 0 once the journal's name is gone from the folder on disk.
int RemoveJournal(const std::filesystem::path& folder) {
  const std::filesystem::path journal = folder / FileTransaction::kJournalName;
  if (int fault = FileFaults::Check(FileOperation::Remove, journal); fault != 0) return fault;
  // A journal that is already gone counts as removed, but the folder is still flushed, since an
  // earlier removal may not have reached the disk.
  if (::unlink(journal.c_str()) != 0 && errno != ENOENT) return errno;
  return SyncFolderWithRetries(folder);
}

// PutBackOld: the old contents of the first `count` entries; false when one cannot be.
bool PutBackOld(const std::filesystem::path& folder, const std::vector<JournalEntry>& entries, std::size_t count) {
  bool whole = true;
  for (std::size_t i = 0; i < count; ++i) {
    const std::filesystem::path path = folder / entries[i].name;
    try {
      if (entries[i].before) {
        ReplaceFileContent(path, *entries[i].before);
      } else if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        whole = false;
      }
    } catch (const std::system_error&) {
      whole = false;
    }
  }
  return whole && SyncFolderWithRetries(folder) == 0;
}

// Done leaves the new contents in place, PutBack the old ones, and Stuck a journal that still has
// to be applied.
enum class Applied { Done, PutBack, Stuck };

// ApplyJournal: replaces every file the journal names and removes it. When a file cannot
// be replaced, the ones before it get their old contents and the journal goes (PutBack,
// the error in *failure); Stuck when that fails too, or the folder cannot be flushed, and
// the journal stays.
Applied ApplyJournal(const std::filesystem::path& folder, const std::vector<JournalEntry>& entries,
                     std::string* failure) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    try {
      ReplaceFileContent(folder / entries[i].name, entries[i].bytes);
    } catch (const std::system_error& error) {
      *failure = error.what();
      // The count is the index of the failed entry, which leaves that entry out: its own
      // replacement threw, so its old file is untouched. If the second of three entries fails, i
      // is 1 and just the first is put back.
      if (!PutBackOld(folder, entries, i)) return Applied::Stuck;
      RemoveJournal(folder);
      return Applied::PutBack;
    }
  }
  // Every file must be on disk before the journal that vouches for them goes.
  if (int error = SyncFolderWithRetries(folder); error != 0) {
    *failure = "cannot flush " + folder.string() + ": " + std::strerror(error);
    // Keeping the journal here matters: without the flush a crash could still lose some of the
    // renames, and the journal is then the only full record of the new contents.
    return Applied::Stuck;
  }
  if (int error = RemoveJournal(folder); error != 0) {
    // The files are whole and new; a journal that survives is applied again, harmlessly.
    LogWarning("the journal in " + folder.string() + " could not be removed (" + std::strerror(error) + ")");
  }
  return Applied::Done;
}

std::string NamesOf(const std::vector<JournalEntry>& entries) {
  std::string names;
  for (const auto& entry : entries) names += (names.empty() ? "" : ", ") + entry.name;
  return names;
}

}  // namespace

// --- The journal's bytes ------------------------------------------------------------------

std::string FormatJournal(const std::vector<JournalEntry>& entries) {
  std::string text(kMagic);
  text += "files " + std::to_string(entries.size()) + "\n";
  for (const auto& entry : entries) {
    text += "name " + entry.name + "\nsize " + std::to_string(entry.bytes.size()) + "\n";
    text += entry.bytes;
    text += '\n';
    text += entry.before ? "old " + std::to_string(entry.before->size()) + "\n" + *entry.before + "\n" : "old none\n";
  }
  // The line takes 6 characters, 8 hex digits and a newline, 15 in all, plus the closing NUL.
  // ParseJournal formats its expected line the same way, so the two formats must change together.
  char crc[32];
  std::snprintf(crc, sizeof crc, "crc32 %08x\n", Crc32(text));
  return text + crc;
}

// Works by eating the front of `bytes` while `whole` keeps the full view for the checksum. Any
// deviation gives nothing, with the reason in *error if the caller passed one; no partial list is
// returned.
std::optional<std::vector<JournalEntry>> ParseJournal(std::string_view bytes, std::string* error) {
  const std::string_view whole = bytes;
  auto fail = [&](const std::string& why) -> std::optional<std::vector<JournalEntry>> {
    if (error) *error = why;
    return std::nullopt;
  };
  // Line: the text up to the next newline, which is consumed; false at the end.
  auto line = [&](std::string_view& out) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) return false;
    out = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
    return true;
  };
  auto number = [](std::string_view text, std::size_t& value) {
    // Twelve digits at most keep the size + 1 sums below from wrapping in a 64-bit size_t. The
    // whole text must be digits, so "12x" is refused.
    if (text.empty() || text.size() > 12) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
  };
  if (bytes.substr(0, kMagic.size()) != kMagic) return fail("not a journal of this game");
  bytes.remove_prefix(kMagic.size());
  std::string_view text;
  std::size_t count = 0;
  if (!line(text) || text.substr(0, 6) != "files " || !number(text.substr(6), count) || count > kMaxEntries) {
    return fail("no file count");
  }
  std::vector<JournalEntry> entries;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t size = 0;
    if (!line(text) || text.substr(0, 5) != "name ") return fail("torn: entry " + std::to_string(i + 1) + " has no name");
    JournalEntry entry{std::string(text.substr(5)), {}, std::nullopt};
    // The names are joined to the folder and then replaced or deleted, so a name with a slash must
    // stop the parse here.
    if (!IsPlainName(entry.name)) return fail("names a file outside its folder: \"" + entry.name + "\"");
    if (!line(text) || text.substr(0, 5) != "size " || !number(text.substr(5), size)) {
      return fail("torn: " + entry.name + " has no size");
    }
    // The size is checked against what remains before indexing. With size 2 and "hi" plus a
    // newline left, index 2 holds the newline, two bytes are taken and three are consumed.
    if (bytes.size() < size + 1 || bytes[size] != '\n') return fail("torn: " + entry.name + " is cut short");
    entry.bytes.assign(bytes.substr(0, size));
    bytes.remove_prefix(size + 1);
    if (!line(text) || text.substr(0, 4) != "old ") return fail("torn: " + entry.name + " has no old content");
    if (text != "old none") {
      if (!number(text.substr(4), size)) return fail("torn: " + entry.name + " has no old size");
      if (bytes.size() < size + 1 || bytes[size] != '\n') return fail("torn: " + entry.name + "'s old content is cut short");
      entry.before.emplace(bytes.substr(0, size));
      bytes.remove_prefix(size + 1);
    }
    // StageIfOpen holds each name once, so a repeated name cannot come from a normal commit.
    for (const auto& other : entries) {
      if (other.name == entry.name) return fail("names " + entry.name + " twice");
    }
    entries.push_back(std::move(entry));
  }
  // What has been consumed so far is exactly what the checksum covers, which is why it can be
  // tested only after the entries are parsed.
  const std::size_t covered = whole.size() - bytes.size();
  char expected[32];
  std::snprintf(expected, sizeof expected, "crc32 %08x\n", Crc32(whole.substr(0, covered)));
  // Comparing the entire rest also refuses extra bytes after the checksum line.
  if (bytes != expected) return fail("torn: the checksum does not match");
  return entries;
}

// --- Transactions -------------------------------------------------------------------------

FileTransaction::FileTransaction(std::filesystem::path folder) : folder_(std::move(folder).lexically_normal()) {
  outer_ = openTransaction;
  joined_ = outer_ && outer_->folder_ == folder_;
  if (!joined_) openTransaction = this;
}

// Without a Commit the staged contents are simply dropped, and no file has been touched.
FileTransaction::~FileTransaction() { Close(); }

// Runs from both Commit and the destructor; the flag keeps the second call from resetting the
// thread's pointer again.
void FileTransaction::Close() {
  if (closed_) return;
  closed_ = true;
  if (!joined_) openTransaction = outer_;
}

// True means the content is held in memory and the caller must not write the file itself; the disk
// shows it only after Commit. False means no open transaction takes this path, and the caller
// writes as usual.
bool FileTransaction::StageIfOpen(const std::filesystem::path& path, std::string_view bytes) {
  FileTransaction* open = openTransaction;
  if (!open || FolderOf(path) != open->folder_) return false;
  const std::string name = path.filename().string();
  if (!IsPlainName(name)) return false;  // written as it would be without a transaction
  for (auto& [held, content] : open->files_) {
    if (held == name) {
      // A second write to the same file replaces the first and keeps its place in the order.
      content.assign(bytes);
      return true;
    }
  }
  open->files_.emplace_back(name, std::string(bytes));
  return true;
}

void FileTransaction::Commit() {
  // Closing first ends staging for this transaction even when a later step throws.
  Close();
  if (joined_ || files_.empty()) return;
  // An older journal left in this folder must be finished first. Otherwise the new journal would
  // replace it, or applying it later would put older contents over this save.
  CompletePendingJournal(folder_);
  // One file needs no journal, because its replacement is atomic by itself.
  if (files_.size() == 1) {
    WriteFileAtomically(folder_ / files_.front().first, files_.front().second);
    return;
  }
  std::vector<JournalEntry> entries;
  for (auto& [name, bytes] : files_) {
    // Every old content is read before anything is written, so a file that cannot be read stops
    // the commit with the folder unchanged. A missing file is fine and is recorded as having no
    // old content.
    FileRead old = ReadFileChecked(folder_ / name, kMaxJournalBytes);
    if (old.status != FileRead::Status::Read && old.status != FileRead::Status::Missing) {
      // Nothing could replace a folder or a device there either: say what stands in the way.
      std::error_code ec;
      const int error = old.error != 0                             ? old.error
                        : std::filesystem::is_directory(folder_ / name, ec) ? EISDIR
                                                                      : EINVAL;
      ThrowErrno(error, "cannot keep the old content of " + (folder_ / name).string());
    }
    entries.push_back({name, std::move(bytes), old.Ok() ? std::optional<std::string>(std::move(old.bytes)) : std::nullopt});
  }
  files_.clear();
  ReplaceFileContent(folder_ / kJournalName, FormatJournal(entries));
  // The journal's name must be on disk before the first file is replaced; otherwise a crash could
  // leave some files new and others old with nothing to finish them from.
  if (int error = SyncFolderWithRetries(folder_); error != 0) {
    // Not surely on disk: the files are not touched, and the journal goes again.
    ::unlink((folder_ / kJournalName).c_str());
    ThrowErrno(error, "cannot flush " + folder_.string());
  }
  std::string failure;
  switch (ApplyJournal(folder_, entries, &failure)) {
    case Applied::Done:
      return;
    case Applied::PutBack:
      // The files hold their old contents again, so the caller must learn that the save did not
      // happen.
      throw std::system_error(std::make_error_code(std::errc::io_error), failure);
    case Applied::Stuck:
      // Returns without throwing because the flushed journal already holds the new contents. The
      // mark makes the next Commit for this folder in this process complete it.
      MarkPending(folder_, true);
      LogError("an operation is saved in its journal but not yet in its files (" + failure +
               "); it is completed before the next save");
      return;
  }
}

// --- Recovery -----------------------------------------------------------------------------

JournalRecovery RecoverFileTransaction(const std::filesystem::path& folder) {
  JournalRecovery result;
  const std::filesystem::path journal = folder / FileTransaction::kJournalName;
  std::error_code ec;
  // Looks at the link itself and not its target, so a symbolic link in the journal's place is not
  // regular and is never read.
  const auto kind = std::filesystem::symlink_status(journal, ec).type();
  if (kind == std::filesystem::file_type::not_found) return result;
  std::optional<std::vector<JournalEntry>> entries;
  if (kind != std::filesystem::file_type::regular) {
    result.reason = "it is not a regular file";
  } else {
    FileRead read = ReadFileChecked(journal, kMaxJournalBytes);
    // A read error may pass, so the journal is kept for another try, unlike one that is too large
    // or does not parse.
    if (read.status == FileRead::Status::Unreadable) {
      result.outcome = JournalRecovery::Outcome::Failed;
      result.reason = read.Reason();
      LogError("the journal of an unfinished operation in " + folder.string() + " cannot be read (" + result.reason +
               "); it is left for a later start");
      return result;
    }
    if (read.Ok()) {
      entries = ParseJournal(read.bytes, &result.reason);
    } else {
      result.reason = read.Reason();
    }
  }
  if (!entries) {
    // Written before any file was touched, so dropping it loses nothing that was made.
    std::filesystem::remove(journal, ec);
    SyncFolderWithRetries(folder);
    result.outcome = JournalRecovery::Outcome::Dropped;
    LogWarning("dropped the journal of an unfinished operation in " + folder.string() + " (" + result.reason +
               "); no file had been changed");
    return result;
  }
  std::string failure;
  // Applying a journal again after a partial run is fine, since each entry holds a file's whole
  // content and not a change to it.
  switch (ApplyJournal(folder, *entries, &failure)) {
    case Applied::Done:
      break;
    case Applied::PutBack:
      MarkPending(folder, false);
      result.outcome = JournalRecovery::Outcome::RolledBack;
      result.reason = failure;
      LogError("an interrupted operation in " + folder.string() + " could not be completed (" + failure +
               "); its files were put back as they were before it");
      return result;
    case Applied::Stuck:
      result.outcome = JournalRecovery::Outcome::Failed;
      result.reason = failure;
      LogError("the journal of an unfinished operation in " + folder.string() + " could not be applied (" + failure +
               "); it is left for a later try");
      return result;
  }
  MarkPending(folder, false);
  result.outcome = JournalRecovery::Outcome::Completed;
  for (const auto& entry : *entries) result.files.push_back(entry.name);
  LogWarning("completed an operation that was interrupted: " + NamesOf(*entries));
  return result;
}

void CompletePendingJournal(const std::filesystem::path& folder) {
  const std::filesystem::path normal = folder.lexically_normal();
  {
    // The lock must be released before the recovery below, which takes the same mutex in
    // MarkPending and would otherwise deadlock.
    auto& state = Pending();
    std::lock_guard guard(state.lock);
    if (!state.folders.count(normal)) return;
  }
  JournalRecovery recovery = RecoverFileTransaction(normal);
  // Throwing here keeps Commit from writing newer contents that the unfinished journal would later
  // overwrite. The folder stays marked, so the next save tries again.
  if (recovery.outcome == JournalRecovery::Outcome::Failed) {
    throw std::system_error(std::make_error_code(std::errc::io_error),
                            "an earlier operation is not yet complete in " + normal.string() + ": " + recovery.reason);
  }
  // Also clears the mark when the journal was dropped or is no longer there, outcomes for which
  // the recovery leaves the mark alone.
  MarkPending(normal, false);
}

}  // namespace engine
