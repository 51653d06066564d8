#pragma once
// Side copies: a damaged player file is moved aside, never deleted, so that it can still be
// looked at and recovered. Every side copy gets a name of its own, so a later damaged file
// of the same name never replaces an earlier copy.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// MoveFileAside: renames `file` within its folder to "NAME.damaged-YYYYMMDD-HHMMSS" (UTC
// time of the move), adding "-2", "-3" ... when that name is taken. Never replaces an
// existing file. Works for any kind of file (a folder or FIFO in the file's place too).
// Returns the new path, or nothing with the reason in *error.
std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& file, std::string* error = nullptr);

// SideCopyOriginal: for a side-copy name (this form, or the older "NAME.damaged"), the
// name of the file it was; nothing for any other name.
std::optional<std::string> SideCopyOriginal(std::string_view fileName);

// ListSideCopies: the side copies in `folder`, sorted by name (oldest first per file).
std::vector<std::filesystem::path> ListSideCopies(const std::filesystem::path& folder);

}  // namespace engine
