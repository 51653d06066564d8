#pragma once
// CatalogBuilder: turns the wardrobe and room item lists and the hand-authored rules
// (content/catalog/Catalogue.json) into every catalogue file the game reads.
//
// The item lists come from the art modules, so every name a catalogue mentions is a sprite
// of its atlas by construction. Rules that name something the art does not have (a pack
// picking from an empty category) are skipped with a warning, never invented.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/contentgen/Modules.h"

namespace contentgen::catalog {

struct CatalogueInputs {
  std::vector<DressupItemInfo> female;
  std::vector<DressupItemInfo> male;
  std::vector<std::string> room;  // every sprite name of the room atlas
};

struct CatalogueFile {
  std::string fileName;  // "shopMaster.json"
  nlohmann::ordered_json content;
};

// BuildCatalogues: the closet masters, colour sets, shop, gacha, room and more-apps files,
// in a fixed order. Throws std::runtime_error when the rules are malformed or do not cover
// a category the items use. Warnings (skipped pack picks, items without a colour) are
// appended to *warnings when given.
std::vector<CatalogueFile> BuildCatalogues(const CatalogueInputs& inputs, const nlohmann::json& rules,
                                           std::vector<std::string>* warnings = nullptr);

// The authored rules (catalog/Catalogue.json of the content folder the generator was given).
// Throws std::runtime_error when no folder was given or the file is unreadable.
nlohmann::json ReadCatalogueRules();

// The 29 wardrobe category codes in the game's order, and the five room codes.
const std::vector<std::string>& DressupCategoryCodes();
const std::vector<std::string>& RoomCategoryCodes();

}  // namespace contentgen::catalog
