#pragma once
// FrameRecording: the tight floor of a screen's frame. A RenderBackend that hands every call
// on to the real renderer and, while recording, keeps a copy of each (the same textures,
// rectangles, colours, clips and order as the real frame); ReplayFrame then makes exactly
// those calls on the renderer, with none of the engine's work around them.

#include <optional>
#include <variant>
#include <vector>

#include "engine/backend/RenderBackend.h"

namespace framerecording {

struct Quad {
  const engine::BackendTexture* texture;
  engine::RectInt source;
  std::array<engine::Vector2, 4> corners;
  engine::Color tint;
};
struct Triangles {
  const engine::BackendTexture* texture;
  std::vector<engine::DrawVertex> vertices;
  std::vector<int> indices;
};
struct Clip {
  std::optional<engine::RectInt> rect;
};
using Call = std::variant<Quad, Triangles, Clip>;

struct Frame {
  engine::Color clear;
  std::vector<Call> calls;
};

class RecordingRenderer final : public engine::RenderBackend {
 public:
  explicit RecordingRenderer(engine::RenderBackend& target) : target_(target) {}

  // Record: the next frame begun is kept (replacing the last one kept).
  void RecordNextFrame() { wanted_ = true; }
  const Frame& Recorded() const { return frame_; }

  std::unique_ptr<engine::BackendTexture> CreateTexture(const engine::PixelImage& image) override {
    return target_.CreateTexture(image);
  }
  engine::Vector2Int OutputSize() const override { return target_.OutputSize(); }
  void BeginFrame(engine::Color clear) override {
    recording_ = wanted_;
    wanted_ = false;
    if (recording_) frame_ = {clear, {}};
    target_.BeginFrame(clear);
  }
  void DrawTexture(const engine::BackendTexture& texture, const engine::RectInt& source,
                   const std::array<engine::Vector2, 4>& corners, engine::Color tint) override {
    if (recording_) frame_.calls.emplace_back(Quad{&texture, source, corners, tint});
    target_.DrawTexture(texture, source, corners, tint);
  }
  void DrawGeometry(const engine::BackendTexture* texture, std::span<const engine::DrawVertex> vertices,
                    std::span<const int> indices) override {
    if (recording_)
      frame_.calls.emplace_back(Triangles{texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}});
    target_.DrawGeometry(texture, vertices, indices);
  }
  void SetClipRect(const std::optional<engine::RectInt>& clip) override {
    if (recording_) frame_.calls.emplace_back(Clip{clip});
    target_.SetClipRect(clip);
  }
  void EndFrame() override {
    recording_ = false;
    target_.EndFrame();
  }
  engine::PixelImage ReadPixels() override { return target_.ReadPixels(); }

 private:
  engine::RenderBackend& target_;
  Frame frame_;
  bool wanted_ = false;
  bool recording_ = false;
};

// ReplayFrame: the recorded frame's calls on `renderer`, cleared and presented. The textures
// must still be alive (the screen that drew them is still up).
inline void ReplayFrame(engine::RenderBackend& renderer, const Frame& frame) {
  renderer.BeginFrame(frame.clear);
  for (const Call& call : frame.calls) {
    if (const auto* quad = std::get_if<Quad>(&call))
      renderer.DrawTexture(*quad->texture, quad->source, quad->corners, quad->tint);
    else if (const auto* triangles = std::get_if<Triangles>(&call))
      renderer.DrawGeometry(triangles->texture, triangles->vertices, triangles->indices);
    else
      renderer.SetClipRect(std::get<Clip>(call).rect);
  }
  renderer.EndFrame();
}

}  // namespace framerecording
