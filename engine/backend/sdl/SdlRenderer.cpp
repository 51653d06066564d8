#include "engine/backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

Uint8 ToByte(float channel) {
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdlColor(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

// Within this distance a coordinate counts as a whole pixel; snapping keeps a sprite that
// is meant to be drawn 1:1 on the renderer's unscaled blit path.
constexpr float kSnap = 0.01f;

float SnapToPixel(float value) {
  const float rounded = std::round(value);
  return std::fabs(rounded - value) < kSnap ? rounded : value;
}

}  // namespace

SdlTexture::SdlTexture(SDL_Texture* texture, int width, int height, std::weak_ptr<void> rendererAlive)
    : texture_(texture), width_(width), height_(height), rendererAlive_(std::move(rendererAlive)) {}

SdlTexture::~SdlTexture() {
  if (!rendererAlive_.expired()) SDL_DestroyTexture(texture_);
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool drawIntoTexture)
    : renderer_(renderer), drawIntoTexture_(drawIntoTexture) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() {
  alive_.reset();
  if (frameTexture_ != nullptr) SDL_DestroyTexture(frameTexture_);
  SDL_DestroyRenderer(renderer_);
}

bool SdlRenderer::UseFrameTexture() {
  if (!drawIntoTexture_) return false;
  const Vector2Int size = OutputSize();
  if (frameTexture_ != nullptr && size == frameTextureSize_) return true;
  if (frameTexture_ != nullptr) SDL_DestroyTexture(frameTexture_);
  frameTexture_ = size.x > 0 && size.y > 0
                      ? SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_TARGET, size.x, size.y)
                      : nullptr;
  frameTextureSize_ = size;
  if (frameTexture_ == nullptr) {
    LogWarning(std::string("cannot draw into a frame texture, drawing straight to the window: ") + SDL_GetError());
    drawIntoTexture_ = false;
    return false;
  }
  SDL_SetTextureBlendMode(frameTexture_, SDL_BLENDMODE_NONE);
  return true;
}

std::unique_ptr<BackendTexture> SdlRenderer::CreateTexture(const PixelImage& image) {
  if (image.Empty() || image.rgba.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
    return nullptr;
  // The software renderer's texture is a surface in main memory: a streaming texture hands
  // it out to be written in place, so a page is converted straight into it, with no second
  // page-sized buffer to fault in and unmap. Elsewhere a streaming texture would keep a
  // copy in main memory, so the pixels go through a converted buffer instead.
  SDL_Texture* texture = SDL_CreateTexture(renderer_, kTextureFormat,
                                           software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                           image.width, image.height);
  if (texture == nullptr) {
    LogWarning(std::string("cannot create a texture: ") + SDL_GetError());
    return nullptr;
  }
  // RGBA bytes in memory are SDL's ABGR8888 on little-endian machines, RGBA8888 on big-endian.
  const int pitch = image.width * 4;
  bool uploaded = false;
  if (software_) {
    void* pixels = nullptr;
    int texturePitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &texturePitch) == 0) {
      uploaded = SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), pitch,
                                   kTextureFormat, pixels, texturePitch) == 0;
      SDL_UnlockTexture(texture);
    }
  } else {
    std::vector<std::uint8_t> converted(image.rgba.size());
    uploaded = SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), pitch,
                                 kTextureFormat, converted.data(), pitch) == 0 &&
               SDL_UpdateTexture(texture, nullptr, converted.data(), pitch) == 0;
  }
  if (!uploaded) {
    LogWarning(std::string("cannot upload a texture: ") + SDL_GetError());
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return std::make_unique<SdlTexture>(texture, image.width, image.height, alive_);
}

Vector2Int SdlRenderer::OutputSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {width, height};
}

void SdlRenderer::BeginFrame(Color clear) {
  inFrame_ = true;
  if (UseFrameTexture()) SDL_SetRenderTarget(renderer_, frameTexture_);
  SDL_RenderSetClipRect(renderer_, nullptr);
  const SDL_Color c = ToSdlColor(clear);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::DrawTexture(const BackendTexture& texture, const RectInt& source,
                              const std::array<Vector2, 4>& corners, Color tint) {
  SDL_Texture* handle = static_cast<const SdlTexture&>(texture).Handle();
  const SDL_Color mod = ToSdlColor(tint);
  if (mod.a == 0) return;
  const Vector2 tl = corners[0], tr = corners[1], br = corners[2], bl = corners[3];
  const bool axisAligned = tl.y == tr.y && bl.y == br.y && tl.x == bl.x && tr.x == br.x;
  if (axisAligned) {
    SDL_SetTextureColorMod(handle, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(handle, mod.a);
    const SDL_Rect src{source.x, source.y, source.width, source.height};
    const float left = std::min(tl.x, tr.x), right = std::max(tl.x, tr.x);
    const float top = std::min(tl.y, bl.y), bottom = std::max(tl.y, bl.y);
    SDL_FRect dst{SnapToPixel(left), SnapToPixel(top), SnapToPixel(right - left), SnapToPixel(bottom - top)};
    int flip = SDL_FLIP_NONE;
    if (tl.x > tr.x) flip |= SDL_FLIP_HORIZONTAL;
    if (tl.y > bl.y) flip |= SDL_FLIP_VERTICAL;
    if (flip == SDL_FLIP_NONE)
      SDL_RenderCopyF(renderer_, handle, &src, &dst);
    else
      SDL_RenderCopyExF(renderer_, handle, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  const float w = static_cast<float>(texture.Width());
  const float h = static_cast<float>(texture.Height());
  const float u0 = static_cast<float>(source.x) / w, u1 = static_cast<float>(source.x + source.width) / w;
  const float v0 = static_cast<float>(source.y) / h, v1 = static_cast<float>(source.y + source.height) / h;
  const SDL_Vertex vertices[4] = {
      {{tl.x, tl.y}, mod, {u0, v0}},
      {{tr.x, tr.y}, mod, {u1, v0}},
      {{br.x, br.y}, mod, {u1, v1}},
      {{bl.x, bl.y}, mod, {u0, v1}},
  };
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, handle, vertices, 4, kQuad, 6);
}

void SdlRenderer::DrawGeometry(const BackendTexture* texture, std::span<const DrawVertex> vertices,
                               std::span<const int> indices) {
  if (vertices.empty()) return;
  vertexScratch_.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const DrawVertex& v = vertices[i];
    vertexScratch_[i] = {{v.position.x, v.position.y}, ToSdlColor(v.color), {v.uv.x, v.uv.y}};
  }
  // Indices must stay inside the vertex list; one bad index would read past it.
  for (int index : indices)
    if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
      LogWarning("DrawGeometry: index out of range, nothing drawn");
      return;
    }
  SDL_Texture* handle = texture != nullptr ? static_cast<const SdlTexture*>(texture)->Handle() : nullptr;
  if (handle != nullptr) {
    SDL_SetTextureColorMod(handle, 255, 255, 255);
    SDL_SetTextureAlphaMod(handle, 255);
  }
  SDL_RenderGeometry(renderer_, handle, vertexScratch_.data(), static_cast<int>(vertexScratch_.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::SetClipRect(const std::optional<RectInt>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // SDL treats an empty clip rectangle as "no clipping"; an empty clip must hide everything.
  const SDL_Rect rect{clip->x, clip->y, std::max(clip->width, 0), std::max(clip->height, 0)};
  if (rect.w == 0 || rect.h == 0) {
    const SDL_Rect outside{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &outside);
    return;
  }
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderer::EndFrame() {
  inFrame_ = false;
  if (frameTexture_ != nullptr && drawIntoTexture_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frameTexture_, nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_);
}

PixelImage SdlRenderer::ReadPixels() {
  PixelImage image;
  const bool fromTexture = !inFrame_ && frameTexture_ != nullptr && drawIntoTexture_;
  // After a resize the last frame keeps the size it was drawn at until the next one.
  const Vector2Int size = fromTexture ? frameTextureSize_ : OutputSize();
  if (size.x <= 0 || size.y <= 0) return image;
  image.width = size.x;
  image.height = size.y;
  image.rgba.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
  int failed = 0;
  if (fromTexture) {
    // Between frames the finished frame is in the frame texture, not in the presented
    // window. Switching the target gives it a fresh, unclipped state.
    SDL_SetRenderTarget(renderer_, frameTexture_);
    failed = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), size.x * 4);
    SDL_SetRenderTarget(renderer_, nullptr);
  } else {
    // The clip rectangle limits the read-back too; read the whole target.
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_RenderSetClipRect(renderer_, nullptr);
    failed = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), size.x * 4);
    if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
  }
  if (failed != 0) {
    LogWarning(std::string("cannot read the frame back: ") + SDL_GetError());
    return {};
  }
  // The frame has no transparency: a picture of it is opaque.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

}  // namespace engine
