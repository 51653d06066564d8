#pragma once
// TextureWarmer: uploads prefetched atlas pages to the renderer ahead of their first draw,
// one page a frame once its pixels are decoded, so the frame that first shows them (the
// dress-up screen after the title) does not pay for the upload. Pages that are never
// prefetched are uploaded on first draw as before.
//
//   runtime.GetSystem<engine::TextureWarmer>();   // once, after the runtime is made
//   engine::Resources::PrefetchAtlas("UIAtlas");  // decodes on workers, then warms
//
// The queue belongs to the runtime's warmer: a runtime without one warms nothing.

#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/RuntimeSystem.h"

namespace engine {

class SpriteAtlas;
class Texture;

class TextureWarmer : public RuntimeSystem {
 public:
  // Queue: the atlas's pages wait for their upload. Safe from any thread; holds only weak
  // references, so an atlas that is let go is never uploaded for nothing.
  void Queue(const SpriteAtlas& atlas);
  // PendingCount: pages queued and not yet uploaded (or forgotten).
  std::size_t PendingCount() const;

  void Draw(RenderBackend& renderer) override;
  // NeedsFrame: a decoded page waits for its upload. Pages still decoding wake the loop
  // when their worker finishes.
  bool NeedsFrame() const override;

 private:
  mutable std::mutex mutex_;
  std::vector<std::weak_ptr<Texture>> textures_;
};

}  // namespace engine
