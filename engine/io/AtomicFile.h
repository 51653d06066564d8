#pragma once
// Whole-file reads and crash-safe whole-file replacement.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// FileAccess: who may read a file written here. Private: the player's own files, 0600, in
// folders made 0700 (the XDG base-directory rules). Shared: files meant to be handed on
// (photos, screenshots): 0644 and 0755, less what the umask takes, so never group- or
// world-writable. Folders that exist already keep their mode.
enum class FileAccess { Private, Shared };

// WriteFileAtomically: replaces the file at `path` with `bytes` so that after a crash or a
// full disk the file holds either its old or its new content, never a mix. Writes a
// temporary file beside it ("NAME.tmp-PID-N"), flushes it to disk, renames it over `path`,
// then flushes the folder. Creates missing parent folders. The new file has the mode of
// `access` from its creation on. Throws std::system_error when the new content did not
// replace the old (the old file is then untouched and the temporary file removed). Once
// the rename is done the save counts as made: a folder flush that fails is retried, then
// logged, and does not throw.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         FileAccess access = FileAccess::Private);

// WriteFileUnsafe: a plain create-truncate-write without any flush; only for measuring
// what the safe write costs. Throws std::system_error on failure.
void WriteFileUnsafe(const std::filesystem::path& path, std::string_view bytes);

// IsTemporaryFileName: whether a name is one WriteFileAtomically makes ("NAME.tmp-PID-N").
bool IsTemporaryFileName(std::string_view fileName);

// RemoveStaleTemporaryFiles: deletes the temporary files a killed save left in `folder`:
// names of the pattern above whose process is no longer running (or is this one, before
// any save of its own has started). Touches no other file. Returns how many it removed.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

// FileRead: the outcome of a checked whole-file read.
struct FileRead {
  enum class Status {
    Read,        // `bytes` holds the whole file
    Missing,     // nothing at the path
    NotRegular,  // a folder, FIFO, device or socket: never opened for reading
    Link,        // a symbolic link, where links are refused: never followed
    TooLarge,    // larger than the caller's limit
    Unreadable,  // it is there, but opening or reading it failed (errno in `error`)
  };
  Status status = Status::Missing;
  std::string bytes;
  int error = 0;

  bool Ok() const { return status == Status::Read; }
  // Reason: a short description of a failure in plain words ("input/output error").
  std::string Reason() const;
};

// FileLinks: whether a read may follow a symbolic link in the file's place. The player's
// files refuse them, so a link planted in the data folder never leads a read outside it.
enum class FileLinks { Follow, Refuse };

// ReadFileChecked: reads the whole file, telling a missing file, an odd file, an oversized
// file and a read error apart. Never blocks on a FIFO or device (the type is checked before
// and right after a non-blocking open). A failed open or read is retried up to `attempts`
// times in all, a moment apart, before it counts as Unreadable. With FileLinks::Refuse a
// symbolic link at `path` (only its last part) is Link, never opened. Never throws for I/O
// errors.
FileRead ReadFileChecked(const std::filesystem::path& path, std::size_t maxBytes, int attempts = 3,
                         FileLinks links = FileLinks::Follow);

// ReadFileHead: the first `bytes` bytes of the file (fewer when it is shorter), with the
// same checks and retries; never TooLarge.
FileRead ReadFileHead(const std::filesystem::path& path, std::size_t bytes);

// ReadWholeFile: the file's bytes, or nothing when it is missing, not a regular file or
// cannot be read. Never throws for I/O errors.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// ReadWholeFileBounded: as ReadWholeFile, but nothing when the file is larger than maxBytes
// (for loaders of outside input that must not allocate without limit).
std::optional<std::string> ReadWholeFileBounded(const std::filesystem::path& path,
                                                std::size_t maxBytes);

}  // namespace engine
