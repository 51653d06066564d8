/*
 * Gives a game-model test an isolated environment: a temporary folder with small JSON catalogues,
 * in-memory atlases, and hooks that record what the model asks for. The constructor points
 * process-wide state (data paths, preferences, random seed, log sink, services, LC_ALL) at this
 * world before a test calls Start, and the destructor resets the hooks and deletes the folder.
 * Because that state is shared, a second world built while one is alive takes it over, and its
 * destructor leaves blank hooks rather than the first world's. Once an inner world exists, do not
 * start models from the outer one.
 */
#include "game/core/ModelTestWorld.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/DataPaths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/SideCopy.h"
#include "engine/render/SpriteAtlas.h"
#include "game/core/GameServices.h"
#include "game/core/PlayerFiles.h"
#include "game/core/Random.h"
#include "game/core/SpriteModel.h"
#include "game/model/MainGameModel.h"

namespace game::testing {

// The header's extern declaration gives this const object external linkage; without it, a const at
// namespace scope would be visible in this source file only.
const std::vector<std::string> kCatalogueFiles = {
    "female_ClosetMaster.json", "female_ClosetColorset.json", "male_ClosetMaster.json",
    "male_ClosetColorset.json", "RoomMaster.json", "female_gacha.json", "male_gacha.json",
    "room_gacha.json", "shopMaster.json"};

namespace {

// Process id plus an atomic counter keep parallel test processes and several worlds in one process
// apart: in process 412 the third world gets a folder ending in 412-2.
std::filesystem::path FreshRoot() {
  static std::atomic<int> counter{0};
  auto base = std::filesystem::temp_directory_path() /
              ("frillora-model-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Process ids are reused, so a folder left behind by an earlier run may have the same name; it
  // is emptied first so that no old save leaks in.
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base / "data");
  std::filesystem::create_directories(base / "assets" / "StreamingAssets");
  return base;
}

// Replaces the whole file. Binary mode keeps the bytes as given, and the stream closes on return,
// so a reader opened afterwards sees the full text. The parent folder must already exist.
void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Adjacent raw strings are joined into one literal, so the line breaks between the pieces do not
// enter the JSON. ha_01 is left out of Free so that shop tests can buy it.
const char* kFemaleMaster =
    R"({"Rewards":[{"Identifier":"r1","ItemList":["dr_02"]}],)"
    R"("Free":["in_00","bo_00","sk_00","sk_01","ey_00","dr_01","ha_02","ha_03"],"RewardsSample":["dr_02"]})";
const char* kMaleMaster = R"({"Rewards":[],"Free":["in_00","bo_00","sk_00","to_01"],"RewardsSample":[]})";
// All three hats share one Key and differ in colour, while only ha_02 and ha_03 are free in the
// master list above.
const char* kFemaleColors =
    R"({"Palettes":[{"SpriteName":"ha_01","HexColor":"#FF0000","Key":"hatA","Category":"ha"},)"
    R"({"SpriteName":"ha_02","HexColor":"#00FF00","Key":"hatA","Category":"ha"},)"
    R"({"SpriteName":"ha_03","HexColor":"#0000FF","Key":"hatA","Category":"ha"}],"TargetCatogories":["ha"]})";
const char* kMaleColors = R"({"Palettes":[],"TargetCatogories":[]})";
const char* kRoomMaster = R"({"Free":["bg_01","bg_02","obj_01","emo_01"],"RewardsSample":[],"Rewards":[]})";
const char* kFemaleGacha =
    R"({"Gachas":[{"ImageName":"dr_02","Category":"dr","DropPercent":1.0},)"
    R"({"ImageName":"dr_03","Category":"dr","DropPercent":1.0}],"Samples":["dr_02"]})";
const char* kMaleGacha = R"({"Gachas":[{"ImageName":"to_02","Category":"to","DropPercent":1.0}],"Samples":["to_02"]})";
const char* kRoomGacha =
    R"({"Gachas":[{"ImageName":"bg_03","Category":"bg","DropPercent":1.0},)"
    R"({"ImageName":"obj_02","Category":"obj","DropPercent":1.0}],"Samples":["bg_03"]})";
// MoneyTest depends on these prices: pack_dia costs 50 diamonds, so a pocket of 49 is refused, and
// pack_coin takes 100000 coins down to 99000.
const char* kShopMaster =
    R"({"Packs":[)"
    R"({"Identifier":"pack_coin","ImageName":"pack1","FemaleClosetItems":["sk_02","dr_03"],"MaleClosetItems":[],)"
    R"("RoomItems":["bg_02"],"Price":1000,"PaymentType":"coin","PackName":"Coin pack"},)"
    R"({"Identifier":"pack_dia","ImageName":"pack2","FemaleClosetItems":["to_01"],"MaleClosetItems":["dr_01"],)"
    R"("RoomItems":["pet_01"],"Price":50,"PaymentType":"diamond","PackName":"Diamond pack"}],)"
    R"("FemaleItems":[{"ImageName":"in_01","Category":"in","Price":100,"PaymentType":"coin","ItemType":"female"},)"
    R"({"ImageName":"sk_02","Category":"sk","Price":5,"PaymentType":"diamond","ItemType":"female"},)"
    R"({"ImageName":"ha_01","Category":"ha","Price":300,"PaymentType":"coin","ItemType":"female"}],)"
    R"("MaleItems":[{"ImageName":"dr_01","Category":"dr","Price":200,"PaymentType":"coin","ItemType":"male"}],)"
    R"("RoomItems":[{"ImageName":"bg_03","Category":"bg","Price":500,"PaymentType":"coin","ItemType":"room"},)"
    R"({"ImageName":"obj_02","Category":"obj","Price":3,"PaymentType":"diamond","ItemType":"room"}]})";

}  // namespace

// Tells an absent key apart from one that holds an empty string.
std::string ValueOf(const Outfit& outfit, const std::string& key) {
  const std::string* value = outfit.Find(key);
  return value ? *value : "<absent>";
}

// A null sprite keeps its place as a marker, so positions still line up in comparisons.
std::vector<std::string> Names(const SpriteList& sprites) {
  std::vector<std::string> names;
  for (const auto& sprite : sprites) names.push_back(sprite ? sprite->name : "<null>");
  return names;
}

ModelTestWorld::ModelTestWorld() : root_(FreshRoot()) {
  PlayerFileRepairs::TakeAll();
  // The value is copied into a string before setenv runs, since setenv may invalidate the pointer
  // that getenv returned.
  if (const char* lc = std::getenv("LC_ALL")) {
    hadLcAll_ = true;
    oldLcAll_ = lc;
  }
  ::setenv("LC_ALL", "en_US.UTF-8", 1);
  engine::DataPaths::SetPersistentDataPath(DataFolder());
  engine::DataPaths::SetAssetsRoot(root_ / "assets");
  // Drops preferences held in memory, which would otherwise carry over from the previous world.
  engine::PlayerPrefs::Reload();
  MainGameModel::DestroyInstance();
  SpriteModel::Instance().ForgetAtlases();
  // A fixed seed makes random draws repeatable for each test, whatever ran before it.
  Random::Shared().Seed(20261223);
  // The sink holds a pointer to this world, so the destructor has to remove it. The line arrives
  // as a view and is copied into errors.
  engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
    if (level != engine::LogLevel::Info) errors.emplace_back(line);
  });

  WriteCatalogue("female_ClosetMaster.json", kFemaleMaster);
  WriteCatalogue("female_ClosetColorset.json", kFemaleColors);
  WriteCatalogue("male_ClosetMaster.json", kMaleMaster);
  WriteCatalogue("male_ClosetColorset.json", kMaleColors);
  WriteCatalogue("RoomMaster.json", kRoomMaster);
  WriteCatalogue("female_gacha.json", kFemaleGacha);
  WriteCatalogue("male_gacha.json", kMaleGacha);
  WriteCatalogue("room_gacha.json", kRoomGacha);
  WriteCatalogue("shopMaster.json", kShopMaster);
  SetAtlas("Dressup/FemaleDressupAtlas",
           {"to_01", "in_00", "in_01", "bo_00", "bo_01", "sk_00", "sk_01", "sk_02", "icon_sk_02", "dr_01",
            "dr_02", "dr_03", "ey_00", "ey_01", "ha_01", "ha_02", "ha_03"});
  SetAtlas("Dressup/MaleDressupAtlas", {"in_00", "bo_00", "sk_00", "dr_01", "to_01", "to_02"});
  SetAtlas("Room/RoomAtlas",
           {"bg_01", "bg_02", "bg_03", "obj_01", "obj_02", "emo_01", "txtB_01", "txtB_02", "pet_01"});
  SetAtlas("UIAtlas", {"slotEmpty", "slotOccupied", "icon_ha"});

  GameServices& services = GameServices::Current();
  // The path is recorded before the lookup, so failed loads are counted too. The map is read at
  // call time, so a later SetAtlas affects the next load.
  services.loadAtlas = [this](const std::string& path) -> std::shared_ptr<engine::SpriteAtlas> {
    atlasLoads.push_back(path);
    auto found = atlases_.find(path);
    return found == atlases_.end() ? nullptr : found->second;
  };
  services.showGachaInterstitial = [this] { ++interstitials; };
  services.promptReview = [this] { ++reviewPrompts; };
}

ModelTestWorld::~ModelTestWorld() {
  MainGameModel::DestroyInstance();
  PlayerFileRepairs::TakeAll();  // repairs of this world are not told in the next one
  SpriteModel::Instance().ForgetAtlases();
  // Drops the lambdas that captured this world; calling one after destruction would use a dead
  // object.
  GameServices::Current() = GameServices{};
  engine::SetLogSink({});
  engine::PlayerPrefs::Reload();
  if (hadLcAll_) {
    ::setenv("LC_ALL", oldLcAll_.c_str(), 1);
  } else {
    ::unsetenv("LC_ALL");
  }
  // The error_code overload does not report failures by throwing; an exception leaving a
  // destructor would end the whole test run.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

void ModelTestWorld::WriteCatalogue(const std::string& name, const std::string& text) {
  WriteText(StreamingFolder() / name, text);
}

void ModelTestWorld::RemoveCatalogue(const std::string& name) { std::filesystem::remove(StreamingFolder() / name); }

void ModelTestWorld::WritePlayerFile(const std::string& name, const std::string& text) {
  WriteText(DataFolder() / name, text);
}

// A missing file reads as an empty string, just like an empty file; use HasPlayerFile to tell them
// apart.
std::string ModelTestWorld::ReadPlayerFile(const std::string& name) const {
  std::ifstream in(DataFolder() / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool ModelTestWorld::HasPlayerFile(const std::string& name) const {
  return std::filesystem::exists(DataFolder() / name);
}

std::vector<std::string> ModelTestWorld::SideCopiesOf(const std::string& name) const {
  std::vector<std::string> contents;
  // The listing covers the copies of every damaged file, so each is mapped back to its original
  // name and the others are skipped; the listing's order is kept.
  for (const auto& copy : engine::ListSideCopies(DataFolder())) {
    if (engine::SideCopyOriginal(copy.filename().string()) != name) continue;
    // A FIFO or folder kept aside is never opened: reading a FIFO would wait for ever.
    contents.push_back(std::filesystem::is_regular_file(copy) ? ReadPlayerFile(copy.filename().string())
                                                               : "<not a regular file>");
  }
  return contents;
}

std::vector<std::string> ModelTestWorld::PlayerFiles() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
    names.push_back(entry.path().filename().string());
  }
  // Directory iteration order is unspecified, so sorting is what makes comparisons with a fixed
  // list stable.
  std::sort(names.begin(), names.end());
  return names;
}

// With present true, an empty list gives an atlas without sprites, which is not the same as a
// missing one. With present false, names is ignored.
void ModelTestWorld::SetAtlas(const std::string& resourcePath, const std::vector<std::string>& names, bool present) {
  if (!present) {
    atlases_.erase(resourcePath);
    return;
  }
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  for (const auto& name : names) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->size = {100, 100};
    sprites.push_back(std::move(sprite));
  }
  // Installs a new atlas object instead of editing the old one, so a model still holding the
  // earlier pointer keeps its sprites.
  atlases_[resourcePath] = std::make_shared<engine::SpriteAtlas>(resourcePath, std::move(sprites));
}

// Catalogues, player files and atlases that set-up should see must be in place before this call.
// The caller owns the model and should let it go before the world.
std::unique_ptr<MainGameModel> ModelTestWorld::Start() {
  auto model = std::make_unique<MainGameModel>();
  model->Setup();
  return model;
}

// Files in the data folder are kept, so the new model sees what the last one saved. A model the
// caller still holds is not destroyed here.
std::unique_ptr<MainGameModel> ModelTestWorld::Restart() {
  engine::PlayerPrefs::Reload();
  return Start();
}

}  // namespace game::testing
