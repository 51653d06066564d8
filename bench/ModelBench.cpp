// Game model costs: the set-up (catalogues, atlases' indexes, player files), one paid
// gacha draw, and one money-game tap (a random amount plus the durable pocket save) set
// against the durable save alone.
//
// The real generated content is used when the build has made it (FRILLORA_BENCH_ASSETS,
// or FRILLORA_ASSETS at run time); otherwise catalogues of the same shape are generated
// into a temporary assets folder with in-memory atlases, and the run says so.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/io/DataPaths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "game/core/GameServices.h"
#include "game/core/SaveManager.h"
#include "game/core/SpriteModel.h"
#include "game/dressup/Category.h"
#include "game/model/MainGameModel.h"

namespace fs = std::filesystem;

namespace {

// Sizes of the generated stand-in content, close to the real content's: per gender 29
// categories of 13 items plus an icon each (about 400 sprites), most of them in colour
// families of three, about 180 gacha entries and 320 shop items per gender; 40 room items.
constexpr int kItemsPerCategory = 13;
constexpr int kRoomItemsPerCategory = 8;

std::string Name(const std::string& code, int i) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d", i);
  return code + "_" + number;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string JsonList(const std::vector<std::string>& names) {
  std::string out = "[";
  for (std::size_t i = 0; i < names.size(); ++i) out += (i ? "," : "") + Quoted(names[i]);
  return out + "]";
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

class Content {
 public:
  Content() {
    root_ = fs::temp_directory_path() / ("frillora-bench-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(Data());
    if (const char* env = std::getenv("FRILLORA_ASSETS"); env && HasCatalogues(env)) {
      assets_ = env;
    } else if (HasCatalogues(FRILLORA_BENCH_ASSETS)) {
      assets_ = FRILLORA_BENCH_ASSETS;
    } else {
      assets_ = root_ / "assets";
      Generate();
    }
    engine::DataPaths::SetAssetsRoot(assets_);
    engine::DataPaths::SetPersistentDataPath(Data());
    engine::PlayerPrefs::Reload();
  }
  ~Content() {
    game::MainGameModel::DestroyInstance();
    game::GameServices::Current() = game::GameServices{};
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  fs::path Data() const { return root_ / "data"; }
  bool IsReal() const { return !generated_; }

  // Fresh: an empty data folder, as on a new player's first start.
  void Fresh() const {
    for (const auto& entry : fs::directory_iterator(Data())) fs::remove_all(entry.path());
    engine::PlayerPrefs::Reload();
  }

 private:
  static bool HasCatalogues(const fs::path& assets) {
    return fs::exists(assets / "StreamingAssets" / "female_ClosetMaster.json") &&
           fs::exists(assets / "StreamingAssets" / "shopMaster.json");
  }

  void Generate() {
    generated_ = true;
    const fs::path streaming = assets_ / "StreamingAssets";
    fs::create_directories(streaming);
    std::vector<std::string> allShop[3];
    for (const std::string gender : {"female", "male"}) {
      std::vector<std::string> sprites, free, gacha, palettes;
      for (const auto& code : game::Category::getAllBaseCategories()) {
        for (int i = 0; i < kItemsPerCategory; ++i) {
          const std::string name = Name(code, i);
          sprites.push_back(name);
          if (i < 2) {
            free.push_back(name);
          } else {
            if (i % 2 == 0) gacha.push_back(name);
            allShop[gender == "female" ? 0 : 1].push_back(name);
          }
          if (i < 12) {
            palettes.push_back(R"({"SpriteName":")" + name + R"(","HexColor":"#FFA9B7","Key":")" + code +
                               std::to_string(i / 3) + R"(","Category":")" + code + "\"}");
          }
        }
        sprites.push_back("icon_" + Name(code, 0));
      }
      WriteFile(streaming / (gender + "_ClosetMaster.json"),
                R"({"Rewards":[],"Free":)" + JsonList(free) + R"(,"RewardsSample":[]})");
      std::string paletteText;
      for (std::size_t i = 0; i < palettes.size(); ++i) paletteText += (i ? "," : "") + palettes[i];
      WriteFile(streaming / (gender + "_ClosetColorset.json"),
                R"({"Palettes":[)" + paletteText + R"(],"TargetCatogories":[]})");
      WriteGacha(streaming / (gender + "_gacha.json"), gacha);
      atlases_["Dressup/" + std::string(gender == "female" ? "Female" : "Male") + "DressupAtlas"] = sprites;
    }
    std::vector<std::string> roomSprites, roomFree, roomGacha;
    for (const std::string code : {"bg", "obj", "emo", "txtB", "pet"}) {
      for (int i = 0; i < kRoomItemsPerCategory; ++i) {
        const std::string name = Name(code, i);
        roomSprites.push_back(name);
        if (i < 3) {
          roomFree.push_back(name);
        } else {
          if (i % 2 == 0) roomGacha.push_back(name);
          allShop[2].push_back(name);
        }
      }
    }
    WriteFile(streaming / "RoomMaster.json",
              R"({"Free":)" + JsonList(roomFree) + R"(,"RewardsSample":[],"Rewards":[]})");
    WriteGacha(streaming / "room_gacha.json", roomGacha);
    atlases_["Room/RoomAtlas"] = roomSprites;
    atlases_["UIAtlas"] = {"slotEmpty", "slotOccupied"};
    const char* types[3] = {"female", "male", "room"};
    std::string shop = R"({"Packs":[)";
    for (int p = 0; p < 12; ++p) {
      shop += std::string(p ? "," : "") + R"({"Identifier":"pack_)" + std::to_string(p) +
              R"(","ImageName":"pack","FemaleClosetItems":[")" + allShop[0][static_cast<std::size_t>(p)] +
              R"("],"MaleClosetItems":[],"RoomItems":[],"Price":1000,"PaymentType":"coin","PackName":"Pack"})";
    }
    shop += "]";
    const char* keys[3] = {"FemaleItems", "MaleItems", "RoomItems"};
    for (int t = 0; t < 3; ++t) {
      shop += std::string(",\"") + keys[t] + "\":[";
      for (std::size_t i = 0; i < allShop[t].size(); ++i) {
        const std::string& name = allShop[t][i];
        shop += std::string(i ? "," : "") + R"({"ImageName":")" + name + R"(","Category":")" +
                name.substr(0, name.find('_')) + R"(","Price":300,"PaymentType":"coin","ItemType":")" + types[t] +
                "\"}";
      }
      shop += "]";
    }
    WriteFile(streaming / "shopMaster.json", shop + "}");

    game::GameServices::Current().loadAtlas = [this](const std::string& path) -> std::shared_ptr<engine::SpriteAtlas> {
      auto found = atlases_.find(path);
      if (found == atlases_.end()) return nullptr;
      std::vector<std::shared_ptr<engine::Sprite>> sprites;
      for (const auto& name : found->second) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        sprite->size = {300, 600};
        sprites.push_back(std::move(sprite));
      }
      return std::make_shared<engine::SpriteAtlas>(path, std::move(sprites));
    };
  }

  static void WriteGacha(const fs::path& path, const std::vector<std::string>& names) {
    std::string entries;
    for (std::size_t i = 0; i < names.size(); ++i) {
      const std::string& name = names[i];
      entries += std::string(i ? "," : "") + R"({"ImageName":")" + name + R"(","Category":")" +
                 name.substr(0, name.find('_')) + R"(","DropPercent":)" + (i % 5 == 0 ? "0.2" : "1.0") + "}";
    }
    WriteFile(path, R"({"Gachas":[)" + entries + R"(],"Samples":[")" + names.front() + "\"]}");
  }

  fs::path root_;
  fs::path assets_;
  bool generated_ = false;
  std::map<std::string, std::vector<std::string>> atlases_;
};

Content& TheContent() {
  static Content content;
  return content;
}

std::unique_ptr<game::MainGameModel> NewModel() {
  auto model = std::make_unique<game::MainGameModel>();
  model->Setup();
  return model;
}

void Label(benchmark::State& state) { state.SetLabel(TheContent().IsReal() ? "real content" : "generated content"); }

// Set-up for a returning player: every player file exists; atlas indexes are cached.
void BM_ModelSetupReturningPlayer(benchmark::State& state) {
  TheContent().Fresh();
  NewModel();  // writes the player files once
  for (auto _ : state) {
    auto model = NewModel();
    benchmark::DoNotOptimize(model.get());
  }
  Label(state);
}
BENCHMARK(BM_ModelSetupReturningPlayer)->Unit(benchmark::kMillisecond);

// Set-up on a first start: the closets, the room and the pocket are created and saved.
void BM_ModelSetupNewPlayer(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    TheContent().Fresh();
    state.ResumeTiming();
    auto model = NewModel();
    benchmark::DoNotOptimize(model.get());
  }
  Label(state);
}
BENCHMARK(BM_ModelSetupNewPlayer)->Unit(benchmark::kMillisecond);

// Set-up with nothing cached: the atlas indexes are read from disk again.
void BM_ModelSetupCold(benchmark::State& state) {
  TheContent().Fresh();
  NewModel();
  for (auto _ : state) {
    state.PauseTiming();
    engine::Resources::UnloadAll();
    game::SpriteModel::Instance().ForgetAtlases();
    state.ResumeTiming();
    auto model = NewModel();
    benchmark::DoNotOptimize(model.get());
  }
  Label(state);
}
BENCHMARK(BM_ModelSetupCold)->Unit(benchmark::kMillisecond);

// One paid draw: coins taken and saved, the kind picked, the weighted draw, and for a
// new item the closet or room file and the won list saved. The state is reset now and
// then so that draws keep finding new items.
void BM_PaidGachaDraw(benchmark::State& state) {
  TheContent().Fresh();
  auto model = NewModel();
  int draws = 0, wins = 0;
  for (auto _ : state) {
    if (++draws % 64 == 0) {
      state.PauseTiming();
      model.reset();
      TheContent().Fresh();
      model = NewModel();
      state.ResumeTiming();
    }
    if (model->DoGacha()) ++wins;
  }
  state.counters["winShare"] = benchmark::Counter(static_cast<double>(wins) / std::max(1, draws));
  Label(state);
}
BENCHMARK(BM_PaidGachaDraw)->Unit(benchmark::kMicrosecond);

// The durable pocket save alone (temporary file, flush to disk, rename, flush the folder).
void BM_PocketSave(benchmark::State& state) {
  TheContent().Fresh();
  auto model = NewModel();
  for (auto _ : state) game::SaveManager::SaveJsonToDisk(model->GetPocket(), game::MainGameModel::PocketSavedFileName);
  Label(state);
}
BENCHMARK(BM_PocketSave)->Unit(benchmark::kMicrosecond);

// One money-game tap against the save alone, measured in alternation in the same run so
// that the disk's mood affects both: the reported time is the tap's, tapPerSave the ratio.
void BM_MoneyTap(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  TheContent().Fresh();
  auto model = NewModel();
  double tapSeconds = 0, saveSeconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    auto [currency, amount] = model->GetRandomMoney();
    model->AddMoney(currency, amount);
    const auto tapped = Clock::now();
    game::SaveManager::SaveJsonToDisk(model->GetPocket(), game::MainGameModel::PocketSavedFileName);
    const auto saved = Clock::now();
    const double tap = std::chrono::duration<double>(tapped - start).count();
    tapSeconds += tap;
    saveSeconds += std::chrono::duration<double>(saved - tapped).count();
    state.SetIterationTime(tap);
  }
  state.counters["tapPerSave"] = benchmark::Counter(saveSeconds > 0 ? tapSeconds / saveSeconds : 0);
  state.counters["saveUs"] =
      benchmark::Counter(saveSeconds * 1e6 / std::max<double>(1, static_cast<double>(state.iterations())));
  Label(state);
}
BENCHMARK(BM_MoneyTap)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The tap without its save: what GetRandomMoney's shuffles cost.
void BM_RandomMoneyOnly(benchmark::State& state) {
  TheContent().Fresh();
  auto model = NewModel();
  for (auto _ : state) benchmark::DoNotOptimize(model->GetRandomMoney());
  Label(state);
}
BENCHMARK(BM_RandomMoneyOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
