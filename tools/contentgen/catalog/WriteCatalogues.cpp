// The catalogue module: writes every catalogue JSON and copies the term tables into the
// StreamingAssets folder. The authored rules and texts are read from the content folder
// the generator was given (--content, passed on as FRILLORA_CONTENT_DIR).

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/contentgen/Modules.h"
#include "tools/contentgen/catalog/CatalogBuilder.h"

namespace contentgen {

namespace fs = std::filesystem;

namespace {

fs::path ContentFolder() {
  const char* folder = std::getenv("FRILLORA_CONTENT_DIR");
  if (folder == nullptr || *folder == '\0') {
    throw std::runtime_error("catalogues: no content folder given (--content DIR)");
  }
  return folder;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("catalogues: cannot read " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) throw std::runtime_error("catalogues: cannot write " + path.string());
}

}  // namespace

nlohmann::json catalog::ReadCatalogueRules() {
  const fs::path path = ContentFolder() / "catalog" / "Catalogue.json";
  try {
    return nlohmann::json::parse(ReadText(path));
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error("catalogues: " + path.string() + ": " + e.what());
  }
}

void WriteCatalogues(const fs::path& streamingDir) {
  const fs::path content = ContentFolder();
  const nlohmann::json rules = catalog::ReadCatalogueRules();

  catalog::CatalogueInputs inputs{DressupItems("female"), DressupItems("male"), RoomItemNames()};
  std::vector<std::string> warnings;
  const std::vector<catalog::CatalogueFile> files = catalog::BuildCatalogues(inputs, rules, &warnings);
  for (const std::string& warning : warnings) std::fprintf(stderr, "frillora-contentgen: %s\n", warning.c_str());

  fs::create_directories(streamingDir);
  for (const catalog::CatalogueFile& file : files) {
    WriteText(streamingDir / file.fileName, file.content.dump(1) + "\n");
  }
  // The game reads the term tables as they are authored; copy them byte for byte.
  for (const char* terms : {"Terms_en.txt", "Terms_jp.txt", "Terms_th.txt"}) {
    WriteText(streamingDir / terms, ReadText(content / "terms" / terms));
  }
}

}  // namespace contentgen
