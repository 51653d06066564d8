#pragma once
// AssetIndex: the generated assets of this build as the content check sees them: atlas
// indexes by resource path and density, and catalogues read with the game's own reader.

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace content_check {

// The assets folder: FRILLORA_TEST_ASSETS in the environment, else the build's.
std::filesystem::path AssetsRoot();

struct AtlasIndex {
  double scale = 0;
  std::vector<std::string> pages;
  std::vector<std::string> order;  // sprite names as listed
  std::set<std::string> names;
  bool Has(const std::string& name) const { return names.count(name) > 0; }
};

// Reads Resources/<density>/<resourcePath>.atlas.json. Throws std::runtime_error with the
// reason when the file is missing or malformed (unknown format, a sprite without a name).
AtlasIndex LoadAtlas(const std::string& resourcePath, const std::string& density = "1x");

// The 1x atlas of a kind: "female", "male", "room"; or "ui".
const AtlasIndex& AtlasOf(const std::string& kind);

std::string ReadStreamingText(const std::string& fileName);

// A catalogue read exactly as the game reads it. Throws with the reader's message.
template <engine::JsonRecordType T>
T LoadCatalogue(const std::string& fileName) {
  std::string error;
  auto record = engine::FromJsonText<T>(ReadStreamingText(fileName), &error);
  if (!record) throw std::runtime_error(fileName + ": " + error);
  return *record;
}

// The category code an item name begins with, among the codes of its kind ("" when none).
std::string CategoryOf(const std::string& kind, const std::string& name);

}  // namespace content_check
