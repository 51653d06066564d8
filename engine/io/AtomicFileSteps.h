#pragma once
// The steps of an atomic replacement, for the file layer's own use (AtomicFile and
// FileTransaction): a transaction replaces several files and flushes their folder once.

#include <filesystem>
#include <string_view>

#include "engine/io/AtomicFile.h"

namespace engine {

// ReplaceFileContent: writes a temporary file beside `path`, flushes it and renames it
// over `path`; the folder is not flushed. Throws std::system_error (the old file is then
// untouched and the temporary file removed). Modes as WriteFileAtomically gives them.
void ReplaceFileContent(const std::filesystem::path& path, std::string_view bytes,
                        FileAccess access = FileAccess::Private);

// SyncFolderWithRetries: flushes the folder's entries to disk, trying three times; 0 once
// done, else the errno of the last try.
int SyncFolderWithRetries(const std::filesystem::path& folder);

}  // namespace engine
