#pragma once
// FileUri: the file:// address of a local file, as desktop handlers read it: every byte of
// the absolute path except the unreserved characters and '/' is percent-encoded, so a
// folder named "100% cute" or "写真" reaches xdg-open intact.

#include <filesystem>
#include <string>

namespace engine {

std::string FileUri(const std::filesystem::path& file);

}  // namespace engine
