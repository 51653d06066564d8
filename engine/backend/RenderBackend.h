#pragma once
// RenderBackend: the drawing seam. The SDL backend draws into a window or an offscreen
// target; the null backend records calls for tests. Coordinates are output pixels,
// origin top-left, y down. Textures are RGBA8, straight (not premultiplied) alpha.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// PixelImage: a CPU-side RGBA8 image, rows top to bottom, 4 bytes a pixel, no padding.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  bool Empty() const { return width <= 0 || height <= 0; }
};

// BackendTexture: a texture owned by one backend. Only that backend may draw it.
class BackendTexture {
 public:
  virtual ~BackendTexture() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

// A vertex for arbitrary geometry (fills, rotated quads, radial fills). uv in 0..1.
struct DrawVertex {
  Vector2 position;
  Color color;
  Vector2 uv;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // CreateTexture: uploads the image. Returns null when the backend cannot make it
  // (too large, out of memory). The caller owns the result.
  virtual std::unique_ptr<BackendTexture> CreateTexture(const PixelImage& image) = 0;

  // Owner: the backend that owns the textures this one makes (itself, unless it only hands
  // calls on to another), so an upload is known again through any wrapper.
  virtual const RenderBackend& Owner() const { return *this; }

  // OutputSize: the drawable size in pixels (changes when the window is resized).
  virtual Vector2Int OutputSize() const = 0;

  virtual void BeginFrame(Color clear) = 0;

  // DrawTexture: copies the pixel rectangle `source` of `texture` onto the quad with
  // corners top-left, top-right, bottom-right, bottom-left, multiplied by `tint`.
  // An axis-aligned, unscaled quad takes the backend's fastest path.
  virtual void DrawTexture(const BackendTexture& texture, const RectInt& source,
                           const std::array<Vector2, 4>& corners, Color tint) = 0;

  // DrawGeometry: triangles (three indices each); `texture` may be null for plain colour.
  virtual void DrawGeometry(const BackendTexture* texture, std::span<const DrawVertex> vertices,
                            std::span<const int> indices) = 0;

  // SetClipRect: limits drawing to the rectangle; nullopt removes the limit.
  virtual void SetClipRect(const std::optional<RectInt>& clip) = 0;

  // EndFrame: finishes and presents the frame.
  virtual void EndFrame() = 0;

  // ReadPixels: the last finished frame, read back. Empty when the backend cannot.
  virtual PixelImage ReadPixels() = 0;
};

}  // namespace engine
