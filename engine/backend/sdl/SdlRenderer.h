#pragma once
// SdlRenderer: RenderBackend on an SDL_Renderer. Axis-aligned quads go through
// SDL_RenderCopy (the software renderer's 1:1 blit when the size matches the source),
// everything else (rotated, skewed) through SDL_RenderGeometry.

#include <SDL.h>

#include <memory>

#include "engine/backend/RenderBackend.h"

namespace engine {

// SdlTexture: an SDL_Texture that knows whether its renderer still exists, because
// SDL_DestroyRenderer frees every texture it made and a later SDL_DestroyTexture would
// touch freed memory.
class SdlTexture final : public BackendTexture {
 public:
  SdlTexture(SDL_Texture* texture, int width, int height, std::weak_ptr<void> rendererAlive);
  ~SdlTexture() override;
  SdlTexture(const SdlTexture&) = delete;
  SdlTexture& operator=(const SdlTexture&) = delete;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  SDL_Texture* Handle() const { return texture_; }

 private:
  SDL_Texture* texture_;
  int width_;
  int height_;
  std::weak_ptr<void> rendererAlive_;
};

class SdlRenderer final : public RenderBackend {
 public:
  // Takes ownership of the renderer. With `drawIntoTexture`, frames are drawn into a
  // texture that is copied to the window at EndFrame: a GL renderer's window contents are
  // undefined once presented, and this keeps the finished frame readable afterwards.
  explicit SdlRenderer(SDL_Renderer* renderer, bool drawIntoTexture = false);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  std::unique_ptr<BackendTexture> CreateTexture(const PixelImage& image) override;
  Vector2Int OutputSize() const override;
  void BeginFrame(Color clear) override;
  void DrawTexture(const BackendTexture& texture, const RectInt& source, const std::array<Vector2, 4>& corners,
                   Color tint) override;
  void DrawGeometry(const BackendTexture* texture, std::span<const DrawVertex> vertices,
                    std::span<const int> indices) override;
  void SetClipRect(const std::optional<RectInt>& clip) override;
  void EndFrame() override;
  PixelImage ReadPixels() override;

  SDL_Renderer* Handle() const { return renderer_; }

  // The texture pixel format: the window surface's own, so software blits need no
  // per-pixel format conversion.
  static constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

 private:
  bool UseFrameTexture();

  SDL_Renderer* renderer_;
  bool drawIntoTexture_;
  SDL_Texture* frameTexture_ = nullptr;  // the frame being drawn / last drawn, when drawIntoTexture_
  Vector2Int frameTextureSize_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  bool inFrame_ = false;
  bool software_ = false;  // textures live in main memory: pixels are written into them in place
  std::vector<SDL_Vertex> vertexScratch_;
};

}  // namespace engine
