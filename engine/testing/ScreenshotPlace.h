#pragma once
// ScreenshotPlace: where a script's "screenshot NAME" may write. Scripts are a test tool,
// and a screenshot is a file the game writes wherever it is told, so the places are few: the
// data folder and a folder named on the command line (--screenshot-dir). A relative NAME
// lands in the first of the allowed folders; an absolute NAME only inside one of them.
// Refused: an empty NAME, a ".." part, an absolute path outside every allowed folder, and a
// symbolic link anywhere below the allowed folder on the way to the file (the file itself
// included), so no link can lead the write elsewhere.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// ScreenshotFile: the file to write, or nothing with the reason in *why. `allowed` holds
// absolute folders, the one for relative names first; folders that do not exist yet are
// fine (the write makes them).
std::optional<std::filesystem::path> ScreenshotFile(std::string_view name,
                                                    const std::vector<std::filesystem::path>& allowed,
                                                    std::string* why);

}  // namespace engine
