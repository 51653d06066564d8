/*
 * Finds the built assets on disk and turns atlas JSON into the sprite lists that the content tests
 * compare. AssetsRoot picks the folder, ReadFile loads the text, and LoadAtlas parses it. AtlasOf
 * keeps the 1x result for each kind it was asked for, so repeated lookups do not read the file
 * again.
 */
#include "AssetIndex.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/dressup/Category.h"
#include "game/photo_booth/RoomModel.h"

namespace content_check {

namespace fs = std::filesystem;

fs::path AssetsRoot() {
  const char* fromEnvironment = std::getenv("FRILLORA_TEST_ASSETS");
  // A variable that is set but empty counts as unset.
  return fromEnvironment && *fromEnvironment ? fs::path(fromEnvironment) : fs::path(FRILLORA_TEST_ASSETS);
}

namespace {

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

AtlasIndex LoadAtlas(const std::string& resourcePath, const std::string& density) {
  const fs::path path = AssetsRoot() / "Resources" / density / (resourcePath + ".atlas.json");
  const nlohmann::json json = nlohmann::json::parse(ReadFile(path));
  // An index with no format entry reads as an empty string here and is refused the same way as a
  // wrong one.
  if (json.value("format", "") != "frillora-atlas") throw std::runtime_error(path.string() + ": not an atlas index");
  AtlasIndex index;
  index.scale = json.at("scale").get<double>();
  for (const auto& page : json.at("pages")) index.pages.push_back(page.get<std::string>());
  for (const auto& sprite : json.at("sprites")) {
    const std::string name = sprite.at("name").get<std::string>();
    if (name.empty()) throw std::runtime_error(path.string() + ": a sprite without a name");
    index.order.push_back(name);
    // The set drops a repeated name while the order list keeps it, so a difference in their sizes
    // reveals duplicates.
    index.names.insert(name);
  }
  return index;
}

const AtlasIndex& AtlasOf(const std::string& kind) {
  static const std::map<std::string, std::string> paths = {{"female", "Dressup/FemaleDressupAtlas"},
                                                           {"male", "Dressup/MaleDressupAtlas"},
                                                           {"room", "Room/RoomAtlas"},
                                                           {"ui", "UIAtlas"}};
  static std::map<std::string, AtlasIndex> cache;
  auto found = cache.find(kind);
  // An unknown kind throws from paths.at before anything is cached. Returned references stay valid
  // as other kinds are added, since std::map does not move its elements.
  if (found == cache.end()) found = cache.emplace(kind, LoadAtlas(paths.at(kind))).first;
  return found->second;
}

std::string ReadStreamingText(const std::string& fileName) {
  return ReadFile(AssetsRoot() / "StreamingAssets" / fileName);
}

std::string CategoryOf(const std::string& kind, const std::string& name) {
  const std::vector<std::string> codes =
      kind == "room" ? game::RoomModel::Categories() : game::Category::getAllBaseCategories();
  for (const std::string& code : codes) {
    // The first code that is a prefix wins, so list order matters if one code begins another. What
    // follows the code is not checked here.
    if (name.rfind(code, 0) == 0) return code;
  }
  return "";
}

}  // namespace content_check
