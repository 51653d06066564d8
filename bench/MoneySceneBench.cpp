// The money scene under a player tapping 20 times a second, against the same scene left
// alone, in one run: the real "Money" scene with the generated art at 540 x 960 in the
// software renderer, every tap a durable save of the pocket. Then one tap's cost (reward,
// save, floating text) against one durable save of the same pocket, interleaved.
//
// BM_MoneySceneTapsVersusIdle counters: idle_median_ms, idle_worst_ms, taps_median_ms,
// taps_worst_ms, median_ratio, worst_ratio (taps' worst frame over the idle median),
// max_texts (floating texts alive at once), taps.
// BM_TapVersusDurableSave counters: tap_us, save_us (medians), ratio.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchHarness.h"
#include "engine/backend/InputEvent.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/io/DataPaths.h"
#include "game/scenes/GameScenes.h"
#include "game/model/MainGameModel.h"
#include "game/core/SaveManager.h"
#include "game/money_game/MakeMoneyController.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFramesPerPhase = 3600;  // 60 s of frames at 60 a second
constexpr int kFramesPerTap = 3;       // 20 taps a second

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

// A data folder of its own, removed at the end.
struct BenchFolder {
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("frillora-bench-money-" + std::to_string(::getpid()));
  BenchFolder() {
    engine::DataPaths::SetAssetsRoot(FRILLORA_BENCH_ASSETS);
    engine::DataPaths::SetPersistentDataPath(path);
    ::setenv("FRILLORA_REACHABILITY", "network", 1);
    ::setenv("FRILLORA_ADS_FAILURE_RATE", "1", 1);  // no ad ever covers the screen
  }
  ~BenchFolder() {
    game::MainGameModel::DestroyInstance();
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

void Pointer(engine::Runtime& runtime, engine::InputEventType type, engine::Vector2 canvasPoint) {
  engine::InputEvent event;
  event.type = type;
  event.position = runtime.Mapping().ToPixels(canvasPoint);
  runtime.InjectEvent(event);
}

int LiveTexts(game::MakeMoneyController& controller) {
  int live = 0;
  for (const auto& child : controller.container.Get()->Children()) live += child->IsDestroying() ? 0 : 1;
  return live;
}

void BM_MoneySceneTapsVersusIdle(benchmark::State& state) {
  BenchFolder folder;
  std::unique_ptr<engine::SdlPlatform> platform = benchharness::OpenPlatform(state, engine::RendererKind::Software, 540);
  if (!platform) return;
  engine::Runtime runtime({platform.get(), &platform->Renderer(), &platform->Fonts(), nullptr});
  runtime.SetFixedTimeStep(1.0 / 60.0);
  game::RegisterGameScenes();
  runtime.LoadSceneNow("Money");
  for (int i = 0; i < 30; ++i) runtime.RunFrame();  // textures made, stars under way
  auto* controller = runtime.FindObject("Canvas")->GetComponent<game::MakeMoneyController>();

  std::vector<double> idle, taps;
  int maxTexts = 0, tapCount = 0;
  auto frame = [&](std::vector<double>* into) {
    const Clock::time_point start = Clock::now();
    runtime.RunFrame();
    platform->FinishDrawing();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (into != nullptr) into->push_back(ms);
  };
  for (auto _ : state) {
    for (int i = 0; i < kFramesPerPhase; ++i) frame(&idle);
    for (int i = 0; i < kFramesPerPhase; ++i) {
      // A tap over two frames, one quiet frame; taps wander over the screen.
      const engine::Vector2 at{200.0f + static_cast<float>((i * 37) % 680), 500.0f + static_cast<float>((i * 53) % 900)};
      if (i % kFramesPerTap == 0) Pointer(runtime, engine::InputEventType::PointerDown, at);
      if (i % kFramesPerTap == 1) {
        Pointer(runtime, engine::InputEventType::PointerUp, at);
        ++tapCount;
      }
      frame(&taps);
      maxTexts = std::max(maxTexts, LiveTexts(*controller));
    }
    for (int i = 0; i < 300; ++i) frame(nullptr);  // the last texts go
    for (int i = 0; i < kFramesPerPhase; ++i) frame(&idle);  // idle again, so drift shows
  }
  const double idleMedian = Median(idle);
  const double idleWorst = *std::max_element(idle.begin(), idle.end());
  const double tapsMedian = Median(taps);
  const double tapsWorst = *std::max_element(taps.begin(), taps.end());
  state.counters["idle_median_ms"] = idleMedian;
  state.counters["idle_worst_ms"] = idleWorst;
  state.counters["taps_median_ms"] = tapsMedian;
  state.counters["taps_worst_ms"] = tapsWorst;
  state.counters["median_ratio"] = idleMedian > 0 ? tapsMedian / idleMedian : 0;
  state.counters["worst_ratio"] = idleMedian > 0 ? tapsWorst / idleMedian : 0;
  state.counters["worst_vs_idle_worst"] = idleWorst > 0 ? tapsWorst / idleWorst : 0;
  state.counters["max_texts"] = maxTexts;
  state.counters["taps"] = tapCount;
  state.SetLabel("540x960 " + platform->RendererDescription());
}
BENCHMARK(BM_MoneySceneTapsVersusIdle)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TapVersusDurableSave(benchmark::State& state) {
  BenchFolder folder;
  std::unique_ptr<engine::SdlPlatform> platform = benchharness::OpenPlatform(state, engine::RendererKind::Software, 540);
  if (!platform) return;
  engine::Runtime runtime({platform.get(), &platform->Renderer(), &platform->Fonts(), nullptr});
  runtime.SetFixedTimeStep(1.0 / 60.0);
  game::RegisterGameScenes();
  runtime.LoadSceneNow("Money");
  for (int i = 0; i < 5; ++i) runtime.RunFrame();
  auto* controller = runtime.FindObject("Canvas")->GetComponent<game::MakeMoneyController>();
  game::MainGameModel& model = game::MainGameModel::Instance();
  std::vector<double> tapTimes, saveTimes;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    controller->Create({540, 960, 0});
    const Clock::time_point middle = Clock::now();
    game::SaveManager::SaveJsonToDisk(model.GetPocket(), game::MainGameModel::PocketSavedFileName);
    const Clock::time_point end = Clock::now();
    tapTimes.push_back(std::chrono::duration<double, std::micro>(middle - start).count());
    saveTimes.push_back(std::chrono::duration<double, std::micro>(end - middle).count());
    state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    runtime.RunFrame();  // outside the clock: old texts go as they would
  }
  const double tap = Median(tapTimes), save = Median(saveTimes);
  state.counters["tap_us"] = tap;
  state.counters["save_us"] = save;
  state.counters["ratio"] = save > 0 ? tap / save : 0;
}
BENCHMARK(BM_TapVersusDurableSave)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
