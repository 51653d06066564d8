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

#include "RenderScene.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

using Clock = std::chrono::steady_clock;

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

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

  engine::SdlOptions options;
  options.headless = true;
  options.renderer = rendererKind;
  options.width = width;
  options.height = width * 16 / 9;
  options.audio = false;
  std::string error;
  std::unique_ptr<engine::SdlPlatform> platform = engine::SdlPlatform::Create(options, &error);
  if (!platform) {
    state.SkipWithError(error.c_str());
    return;
  }
  if (platform->ActiveRenderer() != rendererKind) {
    state.SkipWithError("that renderer is not available here");
    return;
  }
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

    double engineSeconds = 0, bareSeconds = 0, engineCpu = 0, bareCpu = 0;
    for (auto _ : state) {
      double cpuStart = ThreadCpuSeconds();
      Clock::time_point start = Clock::now();
      runtime.RunFrame();
      platform->FinishDrawing();
      Clock::time_point middle = Clock::now();
      double cpuMiddle = ThreadCpuSeconds();
      renderbench::DrawBareFrame(renderer, calls);
      platform->FinishDrawing();
      Clock::time_point end = Clock::now();
      double cpuEnd = ThreadCpuSeconds();
      engineSeconds += std::chrono::duration<double>(middle - start).count();
      bareSeconds += std::chrono::duration<double>(end - middle).count();
      engineCpu += cpuMiddle - cpuStart;
      bareCpu += cpuEnd - cpuMiddle;
      state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engineSeconds / frames * 1e3;
    state.counters["bare_ms"] = bareSeconds / frames * 1e3;
    state.counters["ratio"] = bareSeconds > 0 ? engineSeconds / bareSeconds : 0;
    state.counters["engine_cpu_ms"] = engineCpu / frames * 1e3;
    state.counters["bare_cpu_ms"] = bareCpu / frames * 1e3;
    state.counters["cpu_ratio"] = bareCpu > 0 ? engineCpu / bareCpu : 0;
    state.counters["sprites"] = static_cast<double>(calls.size());
  }
  state.SetLabel(scene.name + " " + std::to_string(width) + "x" + std::to_string(options.height) + " " +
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
