// The floor every frame of the game is measured against: bare renderer calls (what is
// left of a frame when the engine costs nothing) drawing the scenes of RenderScene.h,
// with SDL's software and accelerated renderers, at 1080 x 1920 and 540 x 960, with art
// baked for the output (drawn 1:1) and with 1x art scaled down at draw time.
//
// Then what a photo costs (the read-back and the PNG encoding) and what a line of text
// costs to shape and rasterise.
//
// Counters: sprites drawn; the label names the renderer actually used. GL frames are
// finished (a pixel read back) before the clock stops, or only the queuing is measured.

#include <benchmark/benchmark.h>

#include <string>

#include "BenchHarness.h"
#include "RenderScene.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlFontBackend.h"
#include "engine/render/PngCodec.h"

namespace {

// Args: scene (0 avatar, 1 booth), renderer (0 software, 1 accelerated), output width
// (1080 or 540, portrait 9:16), art (1 baked for the output, 0 1x art scaled).
void BM_BareRender(benchmark::State& state) {
  const auto sceneKind = state.range(0) == 0 ? renderbench::SceneKind::Avatar : renderbench::SceneKind::Booth;
  const auto rendererKind = state.range(1) == 0 ? engine::RendererKind::Software : engine::RendererKind::Accelerated;
  const int width = static_cast<int>(state.range(2));
  const bool baked = state.range(3) != 0;

  std::unique_ptr<engine::SdlPlatform> platform = benchharness::OpenPlatform(state, rendererKind, width);
  if (!platform) return;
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
  state.SetLabel(scene.name + " " + std::to_string(width) + "x" + std::to_string(width * 16 / 9) +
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

// A photo's two costs: reading the booth frame back (main thread), and encoding it as PNG
// (a worker's job) at zlib level 1, what screenshots use, and at libpng's default 6.
// Args: output width (portrait 9:16); for the encoding also the level.
std::unique_ptr<engine::SdlPlatform> DrawnBooth(int width, benchmark::State& state) {
  engine::SdlOptions options;
  options.headless = true;
  options.renderer = engine::RendererKind::Software;
  options.width = width;
  options.height = width * 16 / 9;
  options.audio = false;
  std::string error;
  std::unique_ptr<engine::SdlPlatform> platform = engine::SdlPlatform::Create(options, &error);
  if (!platform) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  const renderbench::Scene scene = renderbench::MakeScene(renderbench::SceneKind::Booth, static_cast<float>(width) / 1080.0f);
  renderbench::DrawBareFrame(platform->Renderer(), renderbench::PrepareBareCalls(scene, platform->Renderer(), platform->Renderer().OutputSize()));
  return platform;
}

void BM_ReadBack(benchmark::State& state) {
  std::unique_ptr<engine::SdlPlatform> platform = DrawnBooth(static_cast<int>(state.range(0)), state);
  if (!platform) return;
  for (auto _ : state) benchmark::DoNotOptimize(platform->Renderer().ReadPixels());
}
BENCHMARK(BM_ReadBack)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

void BM_EncodePng(benchmark::State& state) {
  std::unique_ptr<engine::SdlPlatform> platform = DrawnBooth(static_cast<int>(state.range(0)), state);
  if (!platform) return;
  const engine::PixelImage frame = platform->Renderer().ReadPixels();
  std::size_t bytes = 0;
  for (auto _ : state) bytes = engine::EncodePng(frame, {"Frillora", "Frillora for Android"}, static_cast<int>(state.range(1))).size();
  state.counters["kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_EncodePng)->Args({540, 1})->Args({540, 6})->Args({1080, 1})->Unit(benchmark::kMillisecond);

// Text: one line shaped and rasterised, new each time (a label that changes) and from the
// line cache (a label drawn again). Args: script (0 Latin, 1 Japanese, 2 Thai), cached.
void BM_TextLine(benchmark::State& state) {
  std::string error;
  std::unique_ptr<engine::SdlFontBackend> fonts = engine::SdlFontBackend::Create(&error);
  if (!fonts) {
    state.SkipWithError(error.c_str());
    return;
  }
  const char* const lines[] = {"Not enough coins to buy this item", "このアイテムはもう持っています！",
                               "เชื่อมต่ออินเทอร์เน็ตไม่ได้ กรุณาตรวจสอบการเชื่อมต่อ"};
  const std::string line = lines[state.range(0)];
  const bool cached = state.range(1) != 0;
  fonts->RenderText(line, {40, false});  // fonts opened out of the clock
  int n = 0;
  for (auto _ : state) {
    // A number in front makes every uncached line new to the cache.
    const std::string text = cached ? line : std::to_string(n++) + " " + line;
    benchmark::DoNotOptimize(fonts->RenderText(text, {40, false}));
  }
}
BENCHMARK(BM_TextLine)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
