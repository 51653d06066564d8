#pragma once
// RenderScene: the synthetic scenes the render benchmarks draw, shared so that the bare
// renderer loop (RenderBench) and the engine's frame benchmarks draw exactly the same
// sprites, from the same textures, in the same run.
//
//   avatar: 43 overlapping layers of 520 x 1040 canvas units, one dressed avatar
//   booth:  a full-screen background, ten 43-layer avatars of 260 x 520 units sharing
//           their layers' textures (avatars of one atlas), and 40 decorations of
//           200 x 200 units
//
// Art is generated at a density (output pixels per canvas unit): a scene made at the
// output's density draws every sprite 1:1, as the game's baked art does; made at 1.0 and
// drawn on a 540 x 960 output, every sprite is scaled at draw time.
//
// Sections: the scene; making it; drawing it with bare renderer calls.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace renderbench {

// ---- The scene --------------------------------------------------------------------------

// PlacedSprite: a sprite and the centre of its drawn rectangle, canvas units (1080 x 1920,
// origin bottom-left, y up). The drawn size is the sprite's size times `scale`.
struct PlacedSprite {
  std::shared_ptr<engine::Sprite> sprite;
  engine::Vector2 centre;
  float scale = 1.0f;
};

struct Scene {
  std::string name;
  float density = 1.0f;
  std::vector<PlacedSprite> sprites;  // in drawing order, back to front
};

enum class SceneKind { Avatar, Booth };

// ---- Making it ----------------------------------------------------------------------------

namespace detail {

// Soft-edged, partly transparent art, as the wardrobe's layers are: an ellipse of colour
// with a feathered rim inside a transparent frame, so blending does real work.
inline std::shared_ptr<engine::Sprite> MakeSprite(engine::Vector2 units, float density, unsigned seed) {
  const int w = std::max(1, static_cast<int>(units.x * density + 0.5f));
  const int h = std::max(1, static_cast<int>(units.y * density + 0.5f));
  engine::PixelImage image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)};
  const float cx = static_cast<float>(w) * 0.5f, cy = static_cast<float>(h) * 0.5f;
  const auto r = static_cast<std::uint8_t>(seed * 53u + 40u);
  const auto g = static_cast<std::uint8_t>(seed * 97u + 90u);
  const auto b = static_cast<std::uint8_t>(seed * 29u + 150u);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f - cx) / cx;
      const float dy = (static_cast<float>(y) + 0.5f - cy) / cy;
      const float d = dx * dx + dy * dy;  // 1 on the ellipse
      const float alpha = d < 0.9f ? 1.0f : (d < 1.0f ? (1.0f - d) * 10.0f : 0.0f);
      std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
      p[0] = static_cast<std::uint8_t>(r + (x & 15));
      p[1] = static_cast<std::uint8_t>(g + (y & 15));
      p[2] = b;
      p[3] = static_cast<std::uint8_t>(alpha * 255.0f);
    }
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = "bench_" + std::to_string(seed);
  sprite->texture = std::make_shared<engine::Texture>(std::move(image));
  sprite->frame = {0, 0, w, h};
  sprite->size = {static_cast<float>(w) / density, static_cast<float>(h) / density};
  sprite->trimSize = sprite->size;
  sprite->pixelsPerUnit = density;
  return sprite;
}

}  // namespace detail

// MakeScene: the scene with its art generated at `density` (1.0 for 1080 x 1920 output,
// 0.5 for 540 x 960). Deterministic: the same arguments give the same pixels.
inline Scene MakeScene(SceneKind kind, float density) {
  Scene scene;
  scene.density = density;
  if (kind == SceneKind::Avatar) {
    scene.name = "avatar";
    for (unsigned i = 0; i < 43; ++i) scene.sprites.push_back({detail::MakeSprite({520, 1040}, density, i), {540, 960}});
    return scene;
  }
  scene.name = "booth";
  scene.sprites.push_back({detail::MakeSprite({1080, 1920}, density, 99), {540, 960}});
  std::vector<std::shared_ptr<engine::Sprite>> layers;
  for (unsigned i = 0; i < 43; ++i) layers.push_back(detail::MakeSprite({260, 520}, density, i));
  for (int a = 0; a < 10; ++a) {
    const engine::Vector2 at{180.0f + 180.0f * static_cast<float>(a % 5), 700.0f + 600.0f * static_cast<float>(a / 5)};
    for (const auto& layer : layers) scene.sprites.push_back({layer, at});
  }
  for (unsigned i = 0; i < 40; ++i)
    scene.sprites.push_back({detail::MakeSprite({200, 200}, density, 200 + i),
                             {100.0f + 100.0f * static_cast<float>(i % 9), 300.0f + 150.0f * static_cast<float>(i / 9)}});
  return scene;
}

// ---- Drawing it with bare renderer calls ----------------------------------------------------

// BareCall: one precomputed DrawTexture call: what is left when every engine cost is gone.
struct BareCall {
  const engine::BackendTexture* texture;
  engine::RectInt source;
  std::array<engine::Vector2, 4> corners;  // output pixels: top-left, top-right, bottom-right, bottom-left
};

// PrepareBareCalls: uploads the scene's textures to `renderer` and computes each sprite's
// corners for an output of `output` pixels, letter-boxed as the canvas is. Sprites whose
// texture cannot be uploaded are left out.
inline std::vector<BareCall> PrepareBareCalls(const Scene& scene, engine::RenderBackend& renderer, engine::Vector2Int output) {
  const float scale = std::min(static_cast<float>(output.x) / 1080.0f, static_cast<float>(output.y) / 1920.0f);
  const float offsetX = (static_cast<float>(output.x) - 1080.0f * scale) * 0.5f;
  const float offsetY = (static_cast<float>(output.y) - 1920.0f * scale) * 0.5f;
  auto toPixels = [&](engine::Vector2 canvas) {
    return engine::Vector2{offsetX + canvas.x * scale, offsetY + (1920.0f - canvas.y) * scale};
  };
  std::vector<BareCall> calls;
  for (const PlacedSprite& placed : scene.sprites) {
    const engine::BackendTexture* texture = placed.sprite->texture->Acquire(renderer);
    if (texture == nullptr) continue;
    const engine::Vector2 half = placed.sprite->size * (0.5f * placed.scale);
    const engine::Vector2 c = placed.centre;
    calls.push_back({texture, placed.sprite->frame,
                     {toPixels({c.x - half.x, c.y + half.y}), toPixels({c.x + half.x, c.y + half.y}),
                      toPixels({c.x + half.x, c.y - half.y}), toPixels({c.x - half.x, c.y - half.y})}});
  }
  return calls;
}

// DrawBareFrame: one frame of the precomputed calls, cleared and presented.
inline void DrawBareFrame(engine::RenderBackend& renderer, const std::vector<BareCall>& calls) {
  renderer.BeginFrame({0, 0, 0, 1});
  for (const BareCall& call : calls) renderer.DrawTexture(*call.texture, call.source, call.corners, {1, 1, 1, 1});
  renderer.EndFrame();
}

}  // namespace renderbench
