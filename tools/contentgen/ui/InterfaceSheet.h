#pragma once
// A preview of the interface atlas: every sprite fitted into a labelled cell, so the look of
// the screens' art can be judged without starting the game.

#include <filesystem>

namespace contentgen::ui {

// Writes <dir>/interface.png. Needs the content folder (the pack cards follow the shop
// rules). Throws std::runtime_error when the sheet cannot be written.
void WriteInterfaceSheet(const std::filesystem::path& dir);

}  // namespace contentgen::ui
