#pragma once
// FileTransaction: several whole-file replacements in one folder that land together.
//
// While a transaction is open on a thread, every WriteFileAtomically of that thread into
// the transaction's folder is held in memory instead of written. Commit writes them all
// under an intent journal: the journal (every new content, with a checksum) is written and
// flushed first, then each file is replaced, then the journal is removed. A kill or a
// power cut at any moment leaves either no journal (the old files, whole) or a complete
// journal, which RecoverFileTransaction rolls forward at the next start; a torn journal is
// never applied. The journal also keeps each file's old content, so a replacement that
// fails half-way puts back the files already replaced. A commit of a single file is a
// plain atomic replacement, without journal.
//
// Transactions nest: one opened while another is open on the same thread for the same
// folder joins it, and only the outermost Commit writes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class FileTransaction {
 public:
  // The journal's file name in the folder it guards.
  static constexpr const char* kJournalName = "transaction.journal";

  explicit FileTransaction(std::filesystem::path folder);
  // Without Commit the held contents are dropped and the disk is untouched.
  ~FileTransaction();
  FileTransaction(const FileTransaction&) = delete;
  FileTransaction& operator=(const FileTransaction&) = delete;

  // Commit: writes every held file. Throws std::system_error when the operation did not
  // reach the disk: a write failed, and every file it had replaced holds its old content
  // again. Returns once every file holds its new content. Only when putting back fails too
  // does the journal stay, to be completed before any later write into the folder (or at
  // the next start); that is logged and Commit returns normally.
  void Commit();

  // StageIfOpen: true when the thread's open transaction took this write (its folder is
  // the path's folder); WriteFileAtomically asks first.
  static bool StageIfOpen(const std::filesystem::path& path, std::string_view bytes);

 private:
  std::filesystem::path folder_;
  std::vector<std::pair<std::string, std::string>> files_;  // name -> new content, first write's order
  FileTransaction* outer_ = nullptr;
  bool joined_ = false;
  bool closed_ = false;

  void Close();
};

// A journal's files: a plain name in the folder, its new content and its old one (none
// when the file did not exist).
struct JournalEntry {
  std::string name;
  std::string bytes;
  std::optional<std::string> before;
};

// FormatJournal / ParseJournal: the journal's bytes. ParseJournal gives nothing (and the
// reason) for a journal that is torn, damaged, or names anything but plain file names.
std::string FormatJournal(const std::vector<JournalEntry>& entries);
std::optional<std::vector<JournalEntry>> ParseJournal(std::string_view bytes, std::string* error = nullptr);

// RecoverFileTransaction: what a start does with a journal left in `folder`. Logs one line
// when it finds one.
struct JournalRecovery {
  enum class Outcome {
    None,       // no journal
    Completed,  // a complete journal was rolled forward and removed
    Dropped,    // a torn or damaged journal was removed; the files were never touched
    RolledBack, // it could not be applied; the old contents were put back, it was removed
    Failed,     // neither applied nor put back now; it stays for a later try
  };
  Outcome outcome = Outcome::None;
  std::vector<std::string> files;  // Completed: the files it wrote
  std::string reason;              // Dropped, Failed: why
};
JournalRecovery RecoverFileTransaction(const std::filesystem::path& folder);

// CompletePendingJournal: when a commit in this process left its journal unapplied in
// `folder`, applies it now; throws std::system_error when that still fails. Does nothing
// otherwise (WriteFileAtomically calls it before each write).
void CompletePendingJournal(const std::filesystem::path& folder);

}  // namespace engine
