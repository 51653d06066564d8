/*
 * Tests set refuse and frame, run the code above the backend, then read created. Drawing calls do
 * nothing, so a test can observe uploads and frame read-back here, not what was drawn.
 */
#pragma once
// FakeRenderer: a RenderBackend that only counts uploads and returns a fixed frame, for
// tests of the code above the backend.

#include "engine/backend/RenderBackend.h"

namespace engine::testing {

class FakeTexture final : public BackendTexture {
 public:
  FakeTexture(int width, int height) : width_(width), height_(height) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }

 private:
  int width_;
  int height_;
};

class FakeRenderer final : public RenderBackend {
 public:
  std::unique_ptr<BackendTexture> CreateTexture(const PixelImage& image) override {
    // A refused upload returns before the count rises, so created holds successful uploads only.
    if (refuse) return nullptr;
    ++created;
    return std::make_unique<FakeTexture>(image.width, image.height);
  }
  // Taken from frame, so the reported size and the image from ReadPixels cannot disagree.
  Vector2Int OutputSize() const override { return {frame.width, frame.height}; }
  void BeginFrame(Color) override {}
  void DrawTexture(const BackendTexture&, const RectInt&, const std::array<Vector2, 4>&, Color) override {}
  void DrawGeometry(const BackendTexture*, std::span<const DrawVertex>, std::span<const int>) override {}
  void SetClipRect(const std::optional<RectInt>&) override {}
  void EndFrame() override {}
  PixelImage ReadPixels() override { return frame; }

  int created = 0;
  bool refuse = false;
  PixelImage frame;
};

}  // namespace engine::testing
