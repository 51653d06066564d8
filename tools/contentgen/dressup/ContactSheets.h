#pragma once
// Wardrobe previews: one PNG per gender and category showing every item worn by the base
// avatar, and per gender a few chosen and twenty random complete outfits, so the look can be
// judged without starting the game.

#include <filesystem>

namespace contentgen::dressup {

// Writes <dir>/<gender>_<code>.png for every category that has items,
// <dir>/<gender>_outfits.png and <dir>/<gender>_random_outfits.png (20 seeded outfits).
// Uses the registered item groups. Throws std::runtime_error when a sheet cannot be written.
void WriteContactSheets(const std::filesystem::path& dir);

}  // namespace contentgen::dressup
