// The floor every frame of the game is measured against: bare renderer calls (what is
// left of a frame when the engine costs nothing) drawing the scenes of RenderScene.h,
// with SDL's software and accelerated renderers, at 1080 x 1920 and 540 x 960, with art
// baked for the output (drawn 1:1) and with 1x art scaled down at draw time.
//
// Counters: sprites drawn; the label names the renderer actually used. GL frames are
// finished (a pixel read back) before the clock stops, or only the queuing is measured.

#include <benchmark/benchmark.h>

#include <string>

#include "RenderScene.h"
#include "engine/backend/sdl/SdlBackend.h"

namespace {

// Args: scene (0 avatar, 1 booth), renderer (0 software, 1 accelerated), output width
// (1080 or 540, portrait 9:16), art (1 baked for the output, 0 1x art scaled).
void BM_BareRender(benchmark::State& state) {
  const auto sceneKind = state.range(0) == 0 ? renderbench::SceneKind::Avatar : renderbench::SceneKind::Booth;
  const auto rendererKind = state.range(1) == 0 ? engine::RendererKind::Software : engine::RendererKind::Accelerated;
  const int width = static_cast<int>(state.range(2));
  const bool baked = state.range(3) != 0;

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
  const float density = baked ? static_cast<float>(width) / 1080.0f : 1.0f;
  const renderbench::Scene scene = renderbench::MakeScene(sceneKind, density);
  const std::vector<renderbench::BareCall> calls = renderbench::PrepareBareCalls(scene, renderer, renderer.OutputSize());
  renderbench::DrawBareFrame(renderer, calls);  // first use of every texture out of the clock
  platform->FinishDrawing();

  for (auto _ : state) {
    renderbench::DrawBareFrame(renderer, calls);
    platform->FinishDrawing();
  }
  state.counters["sprites"] = static_cast<double>(calls.size());
  state.SetLabel(scene.name + " " + std::to_string(width) + "x" + std::to_string(options.height) +
                 (baked ? " baked" : " scaled") + " " + platform->RendererDescription());
}

void Cases(benchmark::internal::Benchmark* bench) {
  for (int scene : {0, 1})
    for (int renderer : {0, 1})
      for (int width : {1080, 540}) {
        bench->Args({scene, renderer, width, 1});
        if (width == 540) bench->Args({scene, renderer, width, 0});
      }
}
BENCHMARK(BM_BareRender)->Apply(Cases)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace

BENCHMARK_MAIN();
