// The generated atlases and textures: both densities describe the same sprites, every
// interface sprite a screen asks for by name is there, and every file an index or a
// lookup names exists.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>

#include <nlohmann/json.hpp>

#include "AssetIndex.h"
#include "engine/render/PngCodec.h"
#include "game/dressup/Category.h"

namespace content_check {
namespace {

namespace fs = std::filesystem;

// The parameter is the atlas's resource path, without density folder or extension.
class EveryAtlas : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryAtlas, DescribesTheSameSpritesAtBothDensities) {
  const AtlasIndex full = LoadAtlas(GetParam(), "1x");
  const AtlasIndex half = LoadAtlas(GetParam(), "0.5x");
  EXPECT_DOUBLE_EQ(full.scale, 1.0);
  EXPECT_DOUBLE_EQ(half.scale, 0.5);
  EXPECT_EQ(full.order, half.order);
  EXPECT_EQ(full.order.size(), full.names.size()) << "a sprite name appears twice";
  EXPECT_TRUE(std::is_sorted(full.order.begin(), full.order.end())) << "sprites are not listed by name";
  EXPECT_FALSE(full.order.empty());
  for (const auto& [density, index] : {std::pair<const char*, const AtlasIndex*>{"1x", &full}, {"0.5x", &half}}) {
    // Page names in an index are relative to the folder the index is in, so the last part of the
    // resource path is dropped first.
    const fs::path folder = (AssetsRoot() / "Resources" / density / GetParam()).parent_path();
    for (const std::string& page : index->pages) EXPECT_TRUE(fs::is_regular_file(folder / page)) << density << " " << page;
  }
}

INSTANTIATE_TEST_SUITE_P(Content, EveryAtlas,
                         ::testing::Values("Dressup/FemaleDressupAtlas", "Dressup/MaleDressupAtlas", "Room/RoomAtlas",
                                           "UIAtlas"));

// The splash and the title draw their first frame from page 0 alone: it holds exactly
// their sprites (and the house banner's art), and it is a small part of the atlas.
TEST(ContentUiAtlas, TheFirstPageHoldsWhatTheSplashAndTheTitleShowAndIsSmall) {
  const std::set<std::string> firstScreens = {"logo",        "button_language", "sound",       "noSound",
                                              "button_settings", "button_exit", "button_wide_pink", "button_pill",
                                              "panel_inner", "app_icon",        "pack_01",     "pack_03",
                                              "tap_target",  "buttonPink_close"};
  for (const char* density : {"1x", "0.5x"}) {
    const fs::path index = AssetsRoot() / "Resources" / density / "UIAtlas.atlas.json";
    std::ifstream in(index);
    const nlohmann::json root = nlohmann::json::parse(in);
    std::set<std::string> onFirst;
    for (const auto& sprite : root.at("sprites"))
      if (sprite.at("page").get<int>() == 0) onFirst.insert(sprite.at("name").get<std::string>());
    // Equality fails both ways: a missing sprite would need a second page for the first frame, and
    // an extra one would make the first page bigger than it has to be.
    EXPECT_EQ(onFirst, firstScreens) << density;
    std::int64_t first = 0, all = 0;
    for (std::size_t page = 0; page < root.at("pages").size(); ++page) {
      // Page sizes come from the PNG headers, which spares decoding whole atlas pages.
      const auto header = engine::ReadPngHeader(index.parent_path() / root.at("pages")[page].get<std::string>());
      ASSERT_TRUE(header) << density << " page " << page;
      // Widened to 64 bits before multiplying, so the product and the running sum have room for
      // large pages.
      const std::int64_t area = std::int64_t{header->width} * header->height;
      if (page == 0) first = area;
      all += area;
    }
    // Page 0 is part of the total too, so it must hold less than a quarter of all pixels. A first
    // page of 512 by 512, 262144 pixels, needs a total above 1048576.
    EXPECT_LT(first * 4, all) << density << ": the first page is not small";
  }
}

TEST(ContentUiAtlas, HoldsEverySpriteTheScreensAskForByName) {
  std::vector<std::string> wanted = {
      "head", "makeup", "hat", "gear", "cloth", "acc",                                   // dress-up menus
      "maleShop", "femaleShop", "avatarIcon_male", "avatarIcon_female",                  // gender switch
      "slotEmpty", "slotOccupied",                                                       // avatar slots
      "coin", "diamond", "button_02aa", "tab05", "tab06", "tab07",                       // shop and packs
      "sound", "noSound",                                                                // switches
      "moveMask", "moveMask_disable", "rotateMask", "rotateMask_disable"};               // photo booth
  // Taken from the game's own category list, so a new base category needs its icon in the atlas
  // before this passes.
  for (const std::string& code : game::Category::getAllBaseCategories()) wanted.push_back("icon_" + code);
  // Names are collected first so that one failure lists all that are missing.
  std::vector<std::string> missing;
  for (const std::string& name : wanted) {
    if (!AtlasOf("ui").Has(name)) missing.push_back(name);
  }
  EXPECT_TRUE(missing.empty()) << "missing from UIAtlas: " << ::testing::PrintToString(missing);
}

TEST(ContentDressupAtlases, EverySkinHasItsShopIcon) {
  for (const char* gender : {"female", "male"}) {
    int skins = 0;
    for (const std::string& name : AtlasOf(gender).order) {
      if (name.rfind("sk_", 0) != 0) continue;
      ++skins;
      EXPECT_TRUE(AtlasOf(gender).Has("icon_" + name)) << gender << " " << name;
    }
    // Without a minimum, an atlas with no skins at all would pass, as the loop would have checked
    // nothing.
    EXPECT_GE(skins, 4) << gender;
  }
}

// "<code>_<digits>": the form every item name has, so each lands in exactly one category.
bool IsItemName(const std::string& kind, const std::string& name) {
  const std::string code = CategoryOf(kind, name);
  if (code.empty()) return false;
  // Finds where the digits begin. A code may carry its own underscore or leave it to the name: for
  // "ab_07", both "ab_" and "ab" put the first digit at index 3.
  const std::size_t digits = code.back() == '_' ? code.size() : code.size() + 1;
  // For a code without its own underscore, the name must supply one, so "ab07" is refused for
  // "ab". The length test comes first to keep the index inside the name.
  if (code.back() != '_' && (name.size() <= code.size() || name[code.size()] != '_')) return false;
  // At least one character must follow, because all_of is true for an empty range and "ab_" would
  // otherwise pass.
  return name.size() > digits &&
         std::all_of(name.begin() + static_cast<std::ptrdiff_t>(digits), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

TEST(ContentItemAtlases, HoldOnlyItemsAndSkinIconsNamedByTheirCategory) {
  for (const char* kind : {"female", "male", "room"}) {
    for (const std::string& name : AtlasOf(kind).order) {
      // Dropping the five characters of "icon_" gives the skin's own name, so "icon_sk_01" is
      // accepted where "sk_01" is in the same atlas. An icon whose skin is gone fails, as does any
      // skin icon in the room atlas.
      const bool skinIcon = name.rfind("icon_sk_", 0) == 0 && AtlasOf(kind).Has(name.substr(5));
      EXPECT_TRUE(IsItemName(kind, name) || (skinIcon && std::string(kind) != "room")) << kind << " " << name;
    }
  }
}

// Width and height of a PNG from its header; {0, 0} when the file is not a PNG.
std::pair<std::uint32_t, std::uint32_t> PngSize(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Enough for the 8-byte signature, the first chunk's length and type at 4 bytes each, then width
  // at offset 16 and height at 20. A missing or shorter file fails the read and gives {0, 0}.
  unsigned char header[24] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {0, 0};
  if (header[0] != 0x89 || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
  // PNG stores numbers with the high byte first, so bytes 0, 0, 4, 56 make 4 * 256 + 56 = 1080.
  // Each byte is widened to unsigned 32 bits before the shift, since a high byte shifted by 24
  // would not fit a signed int.
  const auto be = [&](int at) {
    return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 | std::uint32_t{header[at + 2]} << 8 |
           std::uint32_t{header[at + 3]};
  };
  return {be(16), be(20)};
}

TEST(ContentTextures, EveryBackgroundHasItsFullTextureAtBothDensities) {
  int backgrounds = 0;
  for (const std::string& name : AtlasOf("room").order) {
    if (name.rfind("bg", 0) != 0) continue;
    ++backgrounds;
    const auto full = PngSize(AssetsRoot() / "Resources/1x/Room/Backgrounds" / (name + ".png"));
    const auto half = PngSize(AssetsRoot() / "Resources/0.5x/Room/Backgrounds" / (name + ".png"));
    // Needed because PngSize gives {0, 0} for an unreadable file. With both textures missing, the
    // doubling checks below would compare 0 with 0 and pass.
    EXPECT_GT(full.first, 0u) << name;
    // Doubling the half size, rather than halving the full one, also catches an odd full size:
    // 1081 / 2 would round down to 540 and match.
    EXPECT_EQ(half.first * 2, full.first) << name;
    EXPECT_EQ(half.second * 2, full.second) << name;
  }
  EXPECT_GE(backgrounds, 6);
}

TEST(ContentTextures, ScreenBackgroundsFillThePortraitScreenAtBothDensities) {
  for (const char* screen : {"title", "dressup", "shop", "money", "gacha", "splash"}) {
    const std::string file = std::string("UI/Backgrounds/") + screen + ".png";
    // The exact size is expected, so a missing file fails as well, with {0, 0}.
    EXPECT_EQ(PngSize(AssetsRoot() / "Resources/1x" / file), std::make_pair(1080u, 1920u)) << screen;
    EXPECT_EQ(PngSize(AssetsRoot() / "Resources/0.5x" / file), std::make_pair(540u, 960u)) << screen;
  }
}

TEST(ContentTextures, ApplicationIconIsSquareAt512And256) {
  EXPECT_EQ(PngSize(AssetsRoot() / "Resources/1x/Icon/frillora.png"), std::make_pair(512u, 512u));
  EXPECT_EQ(PngSize(AssetsRoot() / "Resources/0.5x/Icon/frillora.png"), std::make_pair(256u, 256u));
}

TEST(ContentSounds, EveryClipTheGamePlaysExists) {
  std::vector<std::string> clips = {"Bgm", "Click"};
  for (const char* note : {"do", "re", "me", "fa", "so", "ti", "la"}) clips.push_back(std::string(note) + "_sound");
  for (const std::string& clip : clips) {
    const fs::path path = AssetsRoot() / "Resources/Sounds" / (clip + ".wav");
    // The existence test must come first, because file_size throws for a missing file. A plain PCM
    // WAV header takes 44 bytes, so a clip of that size or less holds no sound.
    EXPECT_TRUE(fs::is_regular_file(path) && fs::file_size(path) > 44) << clip;
  }
}

}  // namespace
}  // namespace content_check
