// frillora-contentgen: generates every asset the game loads.
//
//   frillora-contentgen --out DIR [--content DIR]   write Resources/ and StreamingAssets/ into DIR
//   frillora-contentgen --check                     report each gender's cuts per category against
//                                                   their goals, recoloured cuts and items outside
//                                                   their category's region; status 1 on a finding
//   frillora-contentgen --contact-sheets DIR [--content DIR]
//                                                   write preview sheets (PNG) into DIR: every
//                                                   wardrobe category on the avatar, outfits,
//                                                   and (with --content) the interface atlas
//   frillora-contentgen --desktop-icons DIR         write the application icon for the
//                                                   desktop's hicolor icon theme into DIR
//
// Any of them may be given together. Exit status 0 on success, 1 on any failure, 2 on bad usage.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/contentgen/Modules.h"
#include "tools/contentgen/bake/Baker.h"
#include "tools/contentgen/bake/Parallel.h"
#include "tools/contentgen/catalog/WardrobeGroups.h"
#include "tools/contentgen/dressup/ContactSheets.h"
#include "tools/contentgen/dressup/ItemDef.h"
#include "tools/contentgen/dressup/WardrobeCheck.h"
#include "tools/contentgen/ui/DesktopIcons.h"
#include "tools/contentgen/ui/InterfaceSheet.h"
#include "tools/contentgen/ui/UiParts.h"

namespace fs = std::filesystem;
using namespace contentgen;

namespace {

std::vector<AtlasDef> CollectAtlases() {
  std::vector<AtlasDef> atlases = DressupAtlases();
  atlases.push_back(RoomAtlas());
  atlases.push_back(UiAtlas());
  return atlases;
}

std::vector<TextureDef> CollectTextures() {
  std::vector<TextureDef> textures = RoomBackgrounds();
  textures.push_back(ApplicationIcon());
  for (TextureDef& background : ui::ScreenBackgrounds()) textures.push_back(std::move(background));
  return textures;
}

void WriteDataFiles(const fs::path& resourcesDir, const fs::path& streamingDir) {
  WriteSounds(resourcesDir);
  WriteCatalogues(streamingDir);
}

void Generate(const fs::path& out) {
  const fs::path resources = out / "Resources";
  const fs::path streaming = out / "StreamingAssets";
  // Baked art is ours alone: clear it so a removed sprite or page leaves no stale file.
  for (const bake::Density& density : bake::Densities()) fs::remove_all(resources / density.folder);
  fs::create_directories(resources);
  fs::create_directories(streaming);

  const std::vector<AtlasDef> atlases = CollectAtlases();
  for (const AtlasDef& atlas : atlases) bake::WriteAtlas(atlas, resources);
  const std::vector<TextureDef> textures = CollectTextures();
  bake::ParallelFor(textures.size(), [&](size_t i) { bake::WriteTexture(textures[i], resources); });
  WriteDataFiles(resources, streaming);
}

// Prints the content check of both genders; true when nothing was found.
bool CheckContent() {
  bool clean = true;
  for (const std::string gender : {"female", "male"}) {
    const dressup::WardrobeReport report = dressup::CheckWardrobe(dressup::AllItems(gender));
    std::printf("%s: cuts/items per category:", gender.c_str());
    for (const auto& [code, items] : report.items) {
      std::printf(" %s %d/%d", code.c_str(), report.cuts.count(code) ? report.cuts.at(code) : 0, items);
    }
    std::printf("\n");
    const auto list = [&](const char* what, const std::vector<std::string>& findings) {
      for (const std::string& finding : findings) std::printf("%s: %s: %s\n", gender.c_str(), what, finding.c_str());
      clean = clean && findings.empty();
    };
    list("below goal", report.belowGoal);
    list("recolour", report.recolours);
    list("out of region", report.outOfRegion);
  }
  return clean;
}

int Usage() {
  std::fprintf(stderr,
               "usage: frillora-contentgen --out DIR [--content DIR]\n"
               "       frillora-contentgen --check\n"
               "       frillora-contentgen --contact-sheets DIR [--content DIR]\n"
               "       frillora-contentgen --desktop-icons DIR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path out, sheets, icons;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--out" && hasValue) {
      out = argv[++i];
    } else if (arg == "--check") {
      check = true;
    } else if (arg == "--contact-sheets" && hasValue) {
      sheets = argv[++i];
    } else if (arg == "--desktop-icons" && hasValue) {
      icons = argv[++i];
    } else if (arg == "--content" && hasValue) {
      // The authored data folder; the catalogue module reads it through this variable.
      setenv("FRILLORA_CONTENT_DIR", argv[++i], 1);
    } else {
      return Usage();
    }
  }
  if (out.empty() && sheets.empty() && icons.empty() && !check) return Usage();

  try {
    catalog::RegisterWardrobeGroups();
    const auto start = std::chrono::steady_clock::now();
    if (!out.empty()) Generate(out);
    if (!icons.empty()) ui::WriteDesktopIcons(icons);
    if (!sheets.empty()) {
      dressup::WriteContactSheets(sheets);
      if (std::getenv("FRILLORA_CONTENT_DIR") != nullptr) ui::WriteInterfaceSheet(sheets);
    }
    if (check && !CheckContent()) return 1;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("frillora-contentgen: done in %.1f s\n", seconds);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "frillora-contentgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
