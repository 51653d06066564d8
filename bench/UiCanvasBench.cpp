// What the UI layer costs on top of the draw calls it makes. Each scene is drawn in the
// same run, with the same renderer and the same textures, two ways: as a whole engine
// frame (canvas walk, culling, layout, the renderer's calls, present) and as a bare loop
// of the same RenderBackend calls with precomputed corners. Counters: milliseconds per
// frame of each and their ratio (goal: at most 1.1).
//
// Scenes, with art baked for the 540 x 960 output (drawn 1:1):
//   avatar: 43 overlapping layers of 260 x 520 pixels (one dressed avatar)
//   booth:  a background, ten 43-layer avatars of 130 x 260 pixels and 40 decorations
// A third benchmark measures the walk alone on the null backend (no pixels), for a
// booth-sized canvas.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/null/NullBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

using engine::GameObject;
using engine::Vector2;

constexpr float kDensity = 0.5f;  // output pixels per canvas unit at 540 x 960

std::shared_ptr<engine::Sprite> MakeSprite(int w, int h, unsigned seed) {
  engine::PixelImage image;
  image.width = w;
  image.height = h;
  image.rgba.resize(static_cast<std::size_t>(w * h * 4));
  // Soft-edged, partly transparent art, as the wardrobe's layers are.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::size_t i = static_cast<std::size_t>((y * w + x) * 4);
      image.rgba[i] = static_cast<std::uint8_t>((x * 7 + seed * 31) & 0xFF);
      image.rgba[i + 1] = static_cast<std::uint8_t>((y * 5 + seed * 17) & 0xFF);
      image.rgba[i + 2] = static_cast<std::uint8_t>(seed * 53 & 0xFF);
      image.rgba[i + 3] = static_cast<std::uint8_t>(((x + y + static_cast<int>(seed)) % 5 == 0) ? 0 : 255);
    }
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->texture = std::make_shared<engine::Texture>(std::move(image));
  sprite->frame = {0, 0, w, h};
  sprite->size = {static_cast<float>(w) / kDensity, static_cast<float>(h) / kDensity};
  sprite->trimSize = sprite->size;
  sprite->pixelsPerUnit = kDensity;
  return sprite;
}

struct Placed {
  std::shared_ptr<engine::Sprite> sprite;
  Vector2 centre;  // canvas units
};

std::vector<Placed> AvatarScene() {
  std::vector<Placed> placed;
  for (unsigned i = 0; i < 43; ++i) placed.push_back({MakeSprite(260, 520, i), {540, 960}});
  return placed;
}

std::vector<Placed> BoothScene() {
  std::vector<Placed> placed;
  placed.push_back({MakeSprite(540, 960, 99), {540, 960}});
  // The ten avatars share their layers' textures, as avatars of one atlas do.
  std::vector<std::shared_ptr<engine::Sprite>> layers;
  for (unsigned i = 0; i < 43; ++i) layers.push_back(MakeSprite(130, 260, i));
  for (int a = 0; a < 10; ++a) {
    Vector2 at{180.0f + 180.0f * static_cast<float>(a % 5), 700.0f + 600.0f * static_cast<float>(a / 5)};
    for (const auto& layer : layers) placed.push_back({layer, at});
  }
  for (unsigned i = 0; i < 40; ++i)
    placed.push_back({MakeSprite(100, 100, 200 + i), {100.0f + 100.0f * static_cast<float>(i % 9), 300.0f + 150.0f * static_cast<float>(i / 9)}});
  return placed;
}

void BuildCanvas(const std::vector<Placed>& placed) {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  for (const Placed& p : placed) {
    GameObject* o = GameObject::Create("Layer", canvas);
    o->GetTransform().SetAnchoredPosition(p.centre - Vector2{540, 960});
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(p.sprite);
    image->SetNativeSize();
    image->SetRaycastTarget(false);
  }
}

void BM_CanvasVersusBareCalls(benchmark::State& state) {
  const auto kind = state.range(0) == 0 ? engine::RendererKind::Software : engine::RendererKind::Accelerated;
  engine::SdlOptions options;
  options.headless = true;
  options.renderer = kind;
  options.audio = false;
  std::string error;
  auto platform = engine::SdlPlatform::Create(options, &error);
  if (!platform) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::RenderBackend& renderer = platform->Renderer();
  engine::Runtime runtime({platform.get(), &renderer, &platform->Fonts(), nullptr});
  runtime.SetFixedTimeStep(1.0 / 60.0);
  std::vector<Placed> placed = state.range(1) == 0 ? AvatarScene() : BoothScene();
  runtime.RegisterScene("Bench", [&] { BuildCanvas(placed); });
  runtime.LoadSceneNow("Bench");
  runtime.RunFrame();  // uploads every texture

  // The bare loop: the same textures, the corners the canvas computed, nothing else.
  struct Call {
    const engine::BackendTexture* texture;
    engine::RectInt source;
    std::array<Vector2, 4> corners;
  };
  std::vector<Call> calls;
  engine::Runtime::CanvasMapping mapping = runtime.Mapping();
  for (const Placed& p : placed) {
    Vector2 half = p.sprite->size * 0.5f;
    calls.push_back({p.sprite->texture->Acquire(renderer), p.sprite->frame,
                     {mapping.ToPixels({p.centre.x - half.x, p.centre.y + half.y}), mapping.ToPixels({p.centre.x + half.x, p.centre.y + half.y}),
                      mapping.ToPixels({p.centre.x + half.x, p.centre.y - half.y}), mapping.ToPixels({p.centre.x - half.x, p.centre.y - half.y})}});
  }
  const bool finish = kind == engine::RendererKind::Accelerated;  // GL queues work: read back to time it
  using Clock = std::chrono::steady_clock;
  double uiSeconds = 0, bareSeconds = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    runtime.RunFrame();
    if (finish) benchmark::DoNotOptimize(renderer.ReadPixels());
    auto t1 = Clock::now();
    renderer.BeginFrame({0, 0, 0, 1});
    for (const Call& c : calls)
      if (c.texture != nullptr) renderer.DrawTexture(*c.texture, c.source, c.corners, {1, 1, 1, 1});
    renderer.EndFrame();
    if (finish) benchmark::DoNotOptimize(renderer.ReadPixels());
    auto t2 = Clock::now();
    uiSeconds += std::chrono::duration<double>(t1 - t0).count();
    bareSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  double frames = static_cast<double>(state.iterations());
  state.counters["sprites"] = static_cast<double>(placed.size());
  state.counters["engine_ms"] = uiSeconds / frames * 1e3;
  state.counters["bare_ms"] = bareSeconds / frames * 1e3;
  state.counters["ratio"] = bareSeconds > 0 ? uiSeconds / bareSeconds : 0;
  state.SetLabel(platform->RendererDescription());
}
// Args: renderer (0 software, 1 accelerated), scene (0 avatar, 1 booth).
BENCHMARK(BM_CanvasVersusBareCalls)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

void BM_CanvasWalkWithoutPixels(benchmark::State& state) {
  engine::NullBackend backend;
  engine::Runtime runtime(backend.Backends());
  runtime.SetFixedTimeStep(1.0 / 60.0);
  std::vector<Placed> placed = BoothScene();
  runtime.RegisterScene("Bench", [&] { BuildCanvas(placed); });
  runtime.LoadSceneNow("Bench");
  runtime.RunFrame();
  for (auto _ : state) runtime.RunFrame();
  state.counters["sprites"] = static_cast<double>(placed.size());
}
BENCHMARK(BM_CanvasWalkWithoutPixels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
