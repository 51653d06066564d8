#pragma once
// Whole-file reads and crash-safe whole-file replacement.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// WriteFileAtomically: replaces the file at `path` with `bytes` so that after a crash or a
// full disk the file holds either its old or its new content, never a mix. Writes a
// temporary file beside it, flushes it to disk, renames it over `path`, then flushes the
// folder. Creates missing parent folders. Throws std::system_error on any failure; the
// old file is then left untouched and the temporary file removed.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// WriteFileUnsafe: a plain create-truncate-write without any flush; only for measuring
// what the safe write costs. Throws std::system_error on failure.
void WriteFileUnsafe(const std::filesystem::path& path, std::string_view bytes);

// ReadWholeFile: the file's bytes, or nothing when it is missing, not a regular file or
// cannot be read. Never throws for I/O errors.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// ReadWholeFileBounded: as ReadWholeFile, but nothing when the file is larger than maxBytes
// (for loaders of outside input that must not allocate without limit).
std::optional<std::string> ReadWholeFileBounded(const std::filesystem::path& path,
                                                std::size_t maxBytes);

}  // namespace engine
