#pragma once
// The consistency check of a player's data folder, for frillora-save: what was paid for is
// owned, and what is owned was free, paid for, in a bought pack or won.

#include <filesystem>
#include <string>
#include <vector>

namespace savetool {

struct FolderReport {
  std::vector<std::string> notes;     // what was looked at, for the reader
  std::vector<std::string> problems;  // each rule broken, in plain words
  bool Consistent() const { return problems.empty(); }
};

// CheckDataFolder: reads the player's files in `folder` and the catalogues under
// `streamingAssets` (prices, packs, free items) and reports:
// - an unfinished operation's journal, or temporary files, left in the folder;
// - a file that is damaged (does not parse);
// - a bought item missing from its closet or room, a bought pack whose contents are not
//   all owned, a pack or item the catalogue does not know, a won gacha item not owned;
// - an owned item that is neither free, bought, in a bought pack nor won.
// Never changes a file.
FolderReport CheckDataFolder(const std::filesystem::path& folder, const std::filesystem::path& streamingAssets);

}  // namespace savetool
