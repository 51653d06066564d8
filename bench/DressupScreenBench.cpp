// The dress-up screen's frame against its tight floor, in the same run: the real "GamePlay"
// scene with the generated art, the avatar in a full 43-layer outfit (case 0) and with the
// item panel open on the longest list the catalogue can give (case 1: a closet holding
// every item, the category with the most), against bare renderer calls of that very frame:
// its calls recorded from a real frame (the same textures, rectangles, colours, clips and
// order) and replayed with none of the engine's work. Counters: screen_ms, bare_ms,
// ratio = screen / bare, the same in main-thread CPU time, and the calls of the frame.

#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchHarness.h"
#include "FrameRecording.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/io/DataPaths.h"
#include "engine/render/Sprite.h"
#include "game/core/BaseSpriteModel.h"
#include "game/dressup/AvatarController.h"
#include "game/dressup/Category.h"
#include "game/dressup/ChoicePanelController.h"
#include "game/dressup/DressupMenuControl.h"
#include "game/dressup/DressupModel.h"
#include "game/dressup/GamePlayScene.h"
#include "game/model/MainGameModel.h"

namespace {

// FullOutfit: the first item of every category, both sides of every pair: all 43 images.
game::Outfit FullOutfit(game::MainGameModel& model) {
  game::Outfit outfit;
  for (const std::string& code : game::Category::getAllBaseCategories()) {
    game::SpriteList items = model.Dressup(game::Gender::Female).GetItemsByCategory(code);
    if (items.empty()) continue;
    outfit.Set(game::Category::IsPairCategory(code) ? code + "_2" : code, items.front()->name);
  }
  return outfit;
}

// OpenLongestList: the menu and category with the most items to choose from.
void OpenLongestList(game::DressupMenuControl& control, game::MainGameModel& model) {
  std::string bestMenu, bestCode;
  std::size_t most = 0;
  for (const std::string& menu : {game::Category::HeadMenu, game::Category::FaceMenu, game::Category::HatMenu,
                                  game::Category::FootMenu, game::Category::OutfitMenu, game::Category::AccMenu})
    for (const std::string& code : game::Category::getCategoriesByMenu(menu)) {
      const std::size_t n = model.GetItemsByCategoryWithColorFilter(game::Gender::Female, code).size();
      if (n > most) most = n, bestMenu = menu, bestCode = code;
    }
  control.OnClickDressButton(bestMenu);
  control.choicePanel->OnSelectCategory(game::Gender::Female, bestCode);
}

// Args: case (0 full outfit, 1 item panel open), output width.
void BM_DressupScreenVersusBare(benchmark::State& state) {
  const bool panelOpen = state.range(0) == 1;
  const int width = static_cast<int>(state.range(1));
  const std::filesystem::path data = std::filesystem::temp_directory_path() / ("frillora-bench-dressup-" + std::to_string(::getpid()));
  engine::DataPaths::SetAssetsRoot(FRILLORA_BENCH_ASSETS);
  engine::DataPaths::SetPersistentDataPath(data);
  ::setenv("FRILLORA_REACHABILITY", "network", 1);

  std::unique_ptr<engine::SdlPlatform> platform =
      benchharness::OpenPlatform(state, engine::RendererKind::Software, width);
  if (!platform) return;
  engine::RenderBackend& renderer = platform->Renderer();
  framerecording::RecordingRenderer recorder(renderer);
  std::string label;
  {
    engine::Runtime runtime({platform.get(), &recorder, &platform->Fonts(), nullptr});
    runtime.SetFixedTimeStep(1.0 / 60.0);
    runtime.RegisterScene("GamePlay", game::GamePlayScene::Build);
    runtime.LoadSceneNow("GamePlay");
    for (int i = 0; i < 3; ++i) runtime.RunFrame();
    game::MainGameModel& model = game::MainGameModel::Instance();
    game::DressupModel& female = model.Dressup(game::Gender::Female);
    std::vector<std::string> everything;
    for (const std::string& code : game::Category::getAllBaseCategories())
      for (const auto& sprite : female.GetItemsByCategory(code)) everything.push_back(sprite->name);
    auto* control = runtime.FindObject("Canvas")->GetComponent<game::DressupMenuControl>();
    if (panelOpen) {
      for (const auto& sprite : female.AllSprites()) everything.push_back(sprite->name);
      female.AddClosetItems(everything);
    }
    control->avatar->ChangeOverallOutfit(FullOutfit(model), true);
    if (panelOpen) OpenLongestList(*control, model);
    for (int i = 0; i < 30; ++i) runtime.RunFrame();  // the panel slides in; textures are made
    recorder.RecordNextFrame();
    runtime.RunFrame();
    const framerecording::Frame& floor = recorder.Recorded();
    framerecording::ReplayFrame(renderer, floor);
    platform->FinishDrawing();

    const benchharness::FrameTimes times =
        benchharness::TimeFramesAgainstBare(state, runtime, *platform, [&] { framerecording::ReplayFrame(renderer, floor); });
    state.counters["calls"] = static_cast<double>(floor.calls.size());
    const double frames = static_cast<double>(state.iterations());
    state.counters["screen_ms"] = times.frame / frames * 1e3;
    state.counters["bare_ms"] = times.bare / frames * 1e3;
    state.counters["ratio"] = times.bare > 0 ? times.frame / times.bare : 0;
    state.counters["cpu_ratio"] = times.bareCpu > 0 ? times.frameCpu / times.bareCpu : 0;
    state.counters["grid_items"] =
        panelOpen ? static_cast<double>(control->choicePanel->container->ChildCount()) : 0.0;
    label = std::string(panelOpen ? "item panel" : "full outfit") + " " + std::to_string(width) + "x" +
            std::to_string(width * 16 / 9) + " " + platform->RendererDescription();
  }
  game::MainGameModel::DestroyInstance();
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  state.SetLabel(label);
}

BENCHMARK(BM_DressupScreenVersusBare)
    ->Args({0, 540})
    ->Args({1, 540})
    ->Args({0, 1080})
    ->Args({1, 1080})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
