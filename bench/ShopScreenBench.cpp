// The shop scene against the engine's bare-sprite floor, in the same run, with the
// generated art and the software renderer:
//   BM_ShopButtonToFirstFrame   the dress-up screen's shop button pressed, to the end of
//                               the first drawn shop frame (atlases prefetched and warm, as
//                               the title leaves them)
//   BM_ShopCategorySwitch       a category press that rebuilds the longest list, and its frame
//   BM_ShopPurchaseVersusSaves  one item bought (the buy press, its durable saves, the list
//                               rebuilt and drawn) against the same two durable saves alone
// Counters: *_ms medians are the iteration times; bare_ms is one frame of RenderScene's
// 43-sprite avatar drawn with bare renderer calls; ratio = shop / bare (or / saves).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchHarness.h"
#include "RenderScene.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Resources.h"
#include "engine/render/TextureWarmer.h"
#include "engine/ui/Button.h"
#include "game/scenes/GameScenes.h"
#include "game/model/MainGameModel.h"
#include "game/core/SaveManager.h"
#include "game/dressup/DressupModel.h"
#include "game/shop/ShopItemMainShopPanel.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// ShopBench: the real game's scenes on an offscreen platform, with a fresh data folder.
struct ShopBench {
  explicit ShopBench(benchmark::State& state, const char* name) {
    data = std::filesystem::temp_directory_path() / (std::string("frillora-bench-shop-") + name + "-" +
                                                     std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    engine::DataPaths::SetAssetsRoot(FRILLORA_BENCH_ASSETS);
    engine::DataPaths::SetPersistentDataPath(data);
    ::setenv("FRILLORA_REACHABILITY", "network", 1);
    platform = benchharness::OpenPlatform(state, engine::RendererKind::Software, 540);
    if (!platform) return;
    runtime = std::make_unique<engine::Runtime>(
        engine::RuntimeBackends{platform.get(), &platform->Renderer(), &platform->Fonts(), nullptr});
    runtime->SetFixedTimeStep(1.0 / 60.0);
    game::RegisterGameScenes();
    game::SaveManager::SaveIdInt("kFirstTimeAccessKey", 1);  // no welcome in the way
    for (const char* atlas : {"UIAtlas", "Dressup/FemaleDressupAtlas", "Dressup/MaleDressupAtlas", "Room/RoomAtlas"})
      engine::Resources::PrefetchAtlas(atlas);
  }
  ~ShopBench() {
    runtime.reset();
    game::MainGameModel::DestroyInstance();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
  }
  bool Ready() const { return runtime != nullptr; }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime->RunFrame();
  }
  // Load: the scene, and frames until the texture warm-up has nothing left to upload.
  void Load(const std::string& scene) {
    runtime->LoadSceneNow(scene);
    for (int i = 0; i < 600 && runtime->GetSystem<engine::TextureWarmer>().PendingCount() > 0; ++i) runtime->RunFrame();
    Frames(30);
  }
  engine::GameObject* Find(const std::string& path) const { return runtime->FindObject(path); }
  void Press(const std::string& path) { Find(path)->GetComponent<engine::Button>()->Press(); }
  // Bare: one frame of the bare floor, finished, in seconds. Its textures are made anew
  // (untimed): a scene load lets go of the renderer copies the last scene held.
  double Bare() {
    calls = renderbench::PrepareBareCalls(floorScene, platform->Renderer(), platform->Renderer().OutputSize());
    renderbench::DrawBareFrame(platform->Renderer(), calls);
    platform->FinishDrawing();
    const Clock::time_point start = Clock::now();
    renderbench::DrawBareFrame(platform->Renderer(), calls);
    platform->FinishDrawing();
    return Seconds(start, Clock::now());
  }

  std::filesystem::path data;
  std::unique_ptr<engine::SdlPlatform> platform;
  std::unique_ptr<engine::Runtime> runtime;
  const renderbench::Scene floorScene = renderbench::MakeScene(renderbench::SceneKind::Avatar, 0.5f);
  std::vector<renderbench::BareCall> calls;
};

void Report(benchmark::State& state, double total, double floor, const char* floorName) {
  const double n = static_cast<double>(state.iterations());
  state.counters["shop_ms"] = total / n * 1e3;
  state.counters[floorName] = floor / n * 1e3;
  state.counters["ratio"] = floor > 0 ? total / floor : 0;
}

void BM_ShopButtonToFirstFrame(benchmark::State& state) {
  ShopBench bench(state, "enter");
  if (!bench.Ready()) return;
  double total = 0, bare = 0;
  for (auto _ : state) {
    bench.Load("GamePlay");
    const Clock::time_point start = Clock::now();
    bench.Press("Canvas/RightTools/ShopButton");
    // The scene loads at the next frame; the frame after it is the first drawn shop frame.
    while (bench.runtime->ActiveSceneName() != "Shop") bench.runtime->RunFrame();
    bench.runtime->RunFrame();
    bench.platform->FinishDrawing();
    const double took = Seconds(start, Clock::now());
    state.SetIterationTime(took);
    total += took;
    bare += bench.Bare();
  }
  Report(state, total, bare, "bare_ms");
  state.SetLabel("540x960 software");
}

void BM_ShopCategorySwitch(benchmark::State& state) {
  ShopBench bench(state, "category");
  if (!bench.Ready()) return;
  bench.Load("Shop");
  game::MainGameModel& model = game::MainGameModel::Instance();
  std::string longest, other;
  std::size_t most = 0;
  for (const std::string& code : model.GetShopItemCategory("female")) {
    const std::size_t n = model.AvailableShopItems("female", code).size();
    if (n > most) most = n, other = longest.empty() ? code : longest, longest = code;
    else if (other.empty() || other == longest) other = code;
  }
  const std::string categories = "Canvas/Pages/ItemShop/Categories/Content/";
  double total = 0, bare = 0;
  for (auto _ : state) {
    bench.Press(categories + other);  // away, untimed, so every timed press rebuilds
    bench.runtime->RunFrame();
    const Clock::time_point start = Clock::now();
    bench.Press(categories + longest);
    bench.runtime->RunFrame();
    bench.platform->FinishDrawing();
    const double took = Seconds(start, Clock::now());
    state.SetIterationTime(took);
    total += took;
    bare += bench.Bare();
  }
  Report(state, total, bare, "bare_ms");
  state.counters["cards"] = static_cast<double>(most);
  state.SetLabel("540x960 software, longest list " + longest);
}

void BM_ShopPurchaseVersusSaves(benchmark::State& state) {
  ShopBench bench(state, "purchase");
  if (!bench.Ready()) return;
  bench.Load("Shop");
  game::MainGameModel& model = game::MainGameModel::Instance();
  auto* panel = bench.Find("Canvas/Pages/ItemShop")->GetComponent<game::ShopItemMainShopPanel>();
  std::vector<game::ShopItem> forSale;
  for (const std::string& code : model.GetShopItemCategory("female"))
    for (const auto& item : model.AvailableShopItems("female", code)) forSale.push_back(item);
  std::size_t next = 0;
  double total = 0, saves = 0;
  for (auto _ : state) {
    if (next == forSale.size()) {
      state.SkipWithError("ran out of items to buy");
      break;
    }
    const game::ShopItem item = forSale[next++];
    model.AddMoney("coin", item.Price);  // never short of money
    model.AddMoney("diamond", item.Price);
    panel->SetItems(item.Category);
    bench.runtime->RunFrame();
    panel->purchasedItems = {item};
    const Clock::time_point start = Clock::now();
    panel->OnPurchase();
    bench.runtime->RunFrame();
    bench.platform->FinishDrawing();
    const Clock::time_point end = Clock::now();
    state.SetIterationTime(Seconds(start, end));
    total += Seconds(start, end);
    // The same durable saves alone: the closet and the pocket.
    const Clock::time_point saveStart = Clock::now();
    game::DressupModel& female = model.Dressup(game::Gender::Female);
    game::SaveManager::SaveJsonToDisk(female.Closet(), female.UserClosetFileName());
    game::SaveManager::SaveJsonToDisk(model.GetPocket(), game::MainGameModel::PocketSavedFileName);
    saves += Seconds(saveStart, Clock::now());
  }
  Report(state, total, saves, "saves_ms");
  state.SetLabel("540x960 software");
}

BENCHMARK(BM_ShopButtonToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);
BENCHMARK(BM_ShopCategorySwitch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(3);
BENCHMARK(BM_ShopPurchaseVersusSaves)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
