// A whole engine frame against the floor of bare renderer calls, in the same run, with the
// same renderer and the same textures: the avatar (43 overlapping sprites) and the photo
// booth (10 x 43 + 40 sprites and a background) of RenderScene.h, with SDL's software and
// accelerated renderers, at 540 x 960 and 1080 x 1920 with art baked for the output.
//
// The engine frame is Runtime::RunFrame: input, updates, routines, layout, the canvas walk,
// the draw calls and the present. Frames of both kinds alternate, so both see the same
// machine. Counters: engine_ms, bare_ms and ratio = engine / bare (goal: at most 1.1), in
// wall time; and the same in the main thread's CPU time (cpu_ratio), which is what the
// software renderer spends and what a machine shared with other work still shows fairly.

#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <memory>
#include <string>

#include "BenchHarness.h"
#include "RenderScene.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

void BuildCanvas(const renderbench::Scene& scene) {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  for (const renderbench::PlacedSprite& placed : scene.sprites) {
    engine::GameObject* object = engine::GameObject::Create(placed.sprite->name, canvas);
    engine::Transform& t = object->GetTransform();
    t.SetAnchors({0, 0}, {0, 0});  // positions from the canvas's bottom-left, as the scene gives them
    t.SetSizeDelta(placed.sprite->size * placed.scale);
    t.SetAnchoredPosition(placed.centre);
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(placed.sprite);
    image->SetRaycastTarget(false);
  }
}

// Args: scene (0 avatar, 1 booth), renderer (0 software, 1 accelerated), output width.
void BM_EngineFrameVersusBare(benchmark::State& state) {
  const auto sceneKind = state.range(0) == 0 ? renderbench::SceneKind::Avatar : renderbench::SceneKind::Booth;
  const auto rendererKind = state.range(1) == 0 ? engine::RendererKind::Software : engine::RendererKind::Accelerated;
  const int width = static_cast<int>(state.range(2));

  std::unique_ptr<engine::SdlPlatform> platform = benchharness::OpenPlatform(state, rendererKind, width);
  if (!platform) return;
  engine::RenderBackend& renderer = platform->Renderer();
  const renderbench::Scene scene = renderbench::MakeScene(sceneKind, static_cast<float>(width) / 1080.0f);
  {
    engine::Runtime runtime({platform.get(), &renderer, &platform->Fonts(), nullptr});
    runtime.SetFixedTimeStep(1.0 / 60.0);
    runtime.RegisterScene("Bench", [&] { BuildCanvas(scene); });
    runtime.LoadSceneNow("Bench");
    const std::vector<renderbench::BareCall> calls = renderbench::PrepareBareCalls(scene, renderer, renderer.OutputSize());
    // First use of every texture and text out of the clock.
    runtime.RunFrame();
    renderbench::DrawBareFrame(renderer, calls);
    platform->FinishDrawing();

    const benchharness::FrameTimes times = benchharness::TimeFramesAgainstBare(state, runtime, *platform, renderer, calls);
    const double frames = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = times.frame / frames * 1e3;
    state.counters["bare_ms"] = times.bare / frames * 1e3;
    state.counters["ratio"] = times.bare > 0 ? times.frame / times.bare : 0;
    state.counters["engine_cpu_ms"] = times.frameCpu / frames * 1e3;
    state.counters["bare_cpu_ms"] = times.bareCpu / frames * 1e3;
    state.counters["cpu_ratio"] = times.bareCpu > 0 ? times.frameCpu / times.bareCpu : 0;
    state.counters["sprites"] = static_cast<double>(calls.size());
  }
  state.SetLabel(scene.name + " " + std::to_string(width) + "x" + std::to_string(width * 16 / 9) + " " +
                 platform->RendererDescription());
}

void Cases(benchmark::internal::Benchmark* bench) {
  for (int scene : {0, 1})
    for (int renderer : {0, 1})
      for (int width : {540, 1080}) bench->Args({scene, renderer, width});
}
BENCHMARK(BM_EngineFrameVersusBare)->Apply(Cases)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
