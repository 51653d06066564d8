#pragma once
// FrameSignature: a RenderBackend that hands every call on to another one and folds the
// frame's drawing (clear colour, output size, every quad, triangle and clip) into a hash.
// The frame loop compares it with the previous frame's: a frame that differs keeps the loop
// drawing, because whatever changed it may still be moving; two alike let it rest.

#include <cstdint>

#include "engine/backend/RenderBackend.h"

namespace engine {

class FrameSignature final : public RenderBackend {
 public:
  explicit FrameSignature(RenderBackend& target) : target_(target) {}

  std::unique_ptr<BackendTexture> CreateTexture(const PixelImage& image) override { return target_.CreateTexture(image); }
  const RenderBackend& Owner() const override { return target_.Owner(); }
  Vector2Int OutputSize() const override { return target_.OutputSize(); }
  void BeginFrame(Color clear) override;
  void DrawTexture(const BackendTexture& texture, const RectInt& source, const std::array<Vector2, 4>& corners,
                   Color tint) override;
  void DrawGeometry(const BackendTexture* texture, std::span<const DrawVertex> vertices,
                    std::span<const int> indices) override;
  void SetClipRect(const std::optional<RectInt>& clip) override;
  void EndFrame() override { target_.EndFrame(); }
  PixelImage ReadPixels() override { return target_.ReadPixels(); }

  // Value: the hash of everything drawn since BeginFrame.
  std::uint64_t Value() const { return hash_; }

 private:
  void Mix(const void* data, std::size_t size);
  template <class T>
  void MixValue(const T& value) {
    Mix(&value, sizeof value);
  }

  RenderBackend& target_;
  std::uint64_t hash_ = 0;
};

}  // namespace engine
