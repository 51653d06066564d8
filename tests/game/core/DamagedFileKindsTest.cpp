// Every loader of the game against every kind of damage a file can come with: each ends in
// its documented fallback (a damaged player file or store is kept aside and a default
// starts; a catalogue gives nothing, so the game quits with a message; a term file gives
// what it holds; an atlas index or page gives nothing, so the other density is tried),
// never a crash or a hang. A file with a byte-order mark before good content loads.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>
#include <random>
#include <string>
#include <vector>

#include "engine/io/DataPaths.h"
#include "engine/io/Nrbf.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SideCopy.h"
#include "engine/render/AtlasLoader.h"
#include "engine/render/PngCodec.h"
#include "game/core/ModelTestWorld.h"
#include "game/core/PlayerFiles.h"
#include "game/core/Pocket.h"
#include "game/core/SaveManager.h"
#include "game/core/Util.h"
#include "game/localization/TermFileParser.h"
#include "game/shop/ShopMaster.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

// One kind of damage: how to put it at a path, given the intact content of that file.
struct Damage {
  const char* name;
  std::function<void(const fs::path&, const std::string& intact)> make;
  bool loads;  // the loader still reads the intact content (only a BOM in front of it)
};

void Write(const fs::path& path, const std::string& bytes) { engine::WriteFileAtomically(path, bytes); }

std::vector<Damage> Damages() {
  return {
      {"empty", [](const fs::path& p, const std::string&) { Write(p, ""); }, false},
      {"truncated", [](const fs::path& p, const std::string& intact) { Write(p, intact.substr(0, intact.size() / 2)); },
       false},
      {"random bytes",
       [](const fs::path& p, const std::string&) {
         std::mt19937 random(15);
         std::string bytes(4096, '\0');
         for (char& c : bytes) c = static_cast<char>(random());
         Write(p, bytes);
       },
       false},
      {"invalid UTF-8", [](const fs::path& p, const std::string&) { Write(p, "\xC3\x28\xFF\xFE\xA0\xA1 \xF0\x28\x8C\x28"); },
       false},
      {"BOM", [](const fs::path& p, const std::string& intact) { Write(p, "\xEF\xBB\xBF" + intact); }, true},
      {"huge",
       [](const fs::path& p, const std::string&) {
         // 300 MB without using the disk: larger than any loader's limit.
         int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
         ASSERT_GE(fd, 0);
         ASSERT_EQ(::ftruncate(fd, off_t{300} << 20), 0);
         ::close(fd);
       },
       false},
      {"deep nesting", [](const fs::path& p, const std::string&) { Write(p, std::string(200000, '[')); }, false},
      {"FIFO", [](const fs::path& p, const std::string&) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, false},
      {"directory", [](const fs::path& p, const std::string&) { fs::create_directory(p); }, false},
  };
}

// One loader: where its file lies, the file's intact content, and a check of the outcome.
struct Loader {
  const char* name;
  fs::path (*where)(ModelTestWorld&);
  std::string intact;
  std::function<void(ModelTestWorld&, const fs::path&, bool loads)> check;
};

// Within: runs the check on another thread; a hang fails the run instead of blocking it.
void Within(const std::function<void()>& check) {
  auto done = std::async(std::launch::async, check);
  if (done.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    ADD_FAILURE() << "the loader hangs";
    std::_Exit(1);
  }
  done.get();
}

const std::string kPocket = engine::ToJsonText(Pocket{});

std::vector<Loader> Loaders() {
  const std::string atlas = R"({"format":"frillora-atlas","version":1,"scale":1,"pages":[],"sprites":[]})";
  auto keptAside = [](ModelTestWorld& world, const std::string& name) { return !world.SideCopiesOf(name).empty(); };
  return {
      {"player record", [](ModelTestWorld& w) { return w.DataFolder() / "pocketSavedFileName.json"; }, kPocket,
       [=](ModelTestWorld& world, const fs::path&, bool loads) {
         auto record = LoadPlayerRecord<Pocket>("pocketSavedFileName.json");
         EXPECT_EQ(record.has_value(), loads);
         EXPECT_EQ(keptAside(world, "pocketSavedFileName.json"), !loads) << "kept aside, so the default can start";
       }},
      {"slot file", [](ModelTestWorld& w) { return w.DataFolder() / "female_avatar_slot_id_04.bin"; },
       engine::WriteNrbfStringMap(Outfit{}),
       [=](ModelTestWorld& world, const fs::path&, bool) {
         // A dictionary file has no text encoding: a BOM in front of it is damage too.
         EXPECT_FALSE(LoadPlayerDictionary("female_avatar_slot_id_04.bin"));
         EXPECT_TRUE(keptAside(world, "female_avatar_slot_id_04.bin"));
       }},
      {"preference store", [](ModelTestWorld& w) { return w.DataFolder() / "PlayerPrefs.json"; },
       R"({"kCountPromReview":3})",
       [=](ModelTestWorld&, const fs::path&, bool loads) {
         engine::PlayerPrefs::Reload();
         EXPECT_EQ(engine::PlayerPrefs::GetInt("kCountPromReview", 0), loads ? 3 : 0);
         EXPECT_FALSE(engine::PlayerPrefs::ReadFailure());
         EXPECT_EQ(engine::PlayerPrefs::TakeSideCopy().has_value(), !loads);
       }},
      {"catalogue", [](ModelTestWorld& w) { return w.StreamingFolder() / "shopMaster.json"; },
       R"({"Packs":[],"FemaleItems":[],"MaleItems":[],"RoomItems":[]})",
       [](ModelTestWorld&, const fs::path&, bool loads) {
         EXPECT_EQ(Util::LoadJson<ShopMaster>("shopMaster.json").has_value(), loads);
       }},
      {"term file", [](ModelTestWorld& w) { return w.StreamingFolder() / "Terms_jp.txt"; }, "accept\tOK\n",
       [](ModelTestWorld&, const fs::path&, bool loads) {
         const TermTable table = TermFileParser::Parse(Util::GetStreamText("Terms_jp", ".txt"));
         EXPECT_EQ(table.count("accept"), loads ? 1u : 0u);
       }},
      {"atlas index", [](ModelTestWorld& w) { return w.StreamingFolder() / "UIAtlas.atlas.json"; }, atlas,
       [](ModelTestWorld&, const fs::path& path, bool loads) {
         std::string error;
         EXPECT_EQ(engine::LoadAtlasFromIndex(path, &error) != nullptr, loads) << error;
       }},
      {"atlas page", [](ModelTestWorld& w) { return w.StreamingFolder() / "UIAtlas_0.png"; },
       [] {
         engine::PixelImage image{2, 2, std::vector<std::uint8_t>(16, 200)};
         auto bytes = engine::EncodePng(image);
         return std::string(bytes.begin(), bytes.end());
       }(),
       [](ModelTestWorld&, const fs::path& path, bool) {
         // PNG is binary: a BOM in front is damage. (A truncated page may keep its header.)
         EXPECT_TRUE(engine::DecodePngFile(path).Empty());
       }},
  };
}

TEST(DamagedFileKinds, EveryLoaderEndsInItsFallback) {
  for (const Loader& loader : Loaders()) {
    for (const Damage& damage : Damages()) {
      SCOPED_TRACE(std::string(loader.name) + ", " + damage.name);
      ModelTestWorld world;
      engine::PlayerPrefs::Reload();
      const fs::path path = loader.where(world);
      fs::remove_all(path);
      damage.make(path, loader.intact);
      Within([&] { loader.check(world, path, damage.loads); });
      PlayerFileRepairs::TakeAll();
    }
  }
  engine::PlayerPrefs::Reload();
}

// A symbolic link in the data folder, in the place of a player file, the preference store or
// a saved avatar, is damage: it is set aside (the link itself, under a side-copy name), the
// player is told, a default starts, and the file it points to is never read nor written.
TEST(DamagedFileKinds, ALinkInTheDataFolderIsSetAsideAndNeverFollowed) {
  struct Case {
    const char* file;
    std::string valuable;  // what the file outside holds: loading it would show
  };
  Outfit outfit;
  outfit.Set("dr", "dr_01");
  const Case cases[] = {
      {"pocketSavedFileName.json",
       R"({"Coin":4242,"Diamond":7,"FemaleShopPurchasedItems":["ha_01"],"MaleShopPurchasedItems":[],)"
       R"("RoomShopPurchasedItems":[],"PurchasedPackedIdentifiers":[]})"},
      {"female_UserClosetJsonFileName.json", R"({"AvailableItems":["dr_01","dr_02"]})"},
      {"PlayerPrefs.json", R"({"female_kAlreadyGotGachaKey":"dr_02"})"},
      {"female_avatar_slot_id_03.bin", engine::WriteNrbfStringMap(outfit)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ModelTestWorld world;
    engine::PlayerPrefs::Reload();
    const fs::path outside = world.DataFolder().parent_path() / "elsewhere" / c.file;
    Write(outside, c.valuable);
    fs::create_directories(world.DataFolder());
    fs::create_symlink(outside, world.DataFolder() / c.file);

    auto model = world.Start();
    EXPECT_EQ(model->GetPocket().Coin, 100000) << "the pocket outside was not read";
    EXPECT_FALSE(model->IsOwnedItem("female", "dr_02"));
    EXPECT_TRUE(model->AlreadyGotGachaIds("female").empty());
    EXPECT_TRUE(model->GetAvatar(Gender::Female, 3).Empty());
    std::vector<PlayerFileRepair> repairs = PlayerFileRepairs::TakeAll();
    if (std::optional<fs::path> store = engine::PlayerPrefs::TakeSideCopy())
      repairs.push_back({"PlayerPrefs.json", store->filename().string()});
    ASSERT_EQ(repairs.size(), 1u) << "the player is told";
    EXPECT_EQ(repairs[0].fileName, c.file);
    const fs::path aside = world.DataFolder() / repairs[0].sideCopyName;
    EXPECT_TRUE(fs::is_symlink(aside)) << "the link itself is kept aside";
    EXPECT_EQ(fs::read_symlink(aside), outside);
    // The game goes on with a file of its own in the link's place; the one outside is as it was.
    model->AddMoney(MainGameModel::Coin, 5);
    SaveManager::SaveIdInt("kCountPromReview", 2);
    EXPECT_FALSE(fs::is_symlink(world.DataFolder() / c.file));
    EXPECT_EQ(engine::ReadWholeFile(outside), c.valuable);
  }
  engine::PlayerPrefs::Reload();
}

}  // namespace
}  // namespace game::testing
