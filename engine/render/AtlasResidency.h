#pragma once
// AtlasResidency: the atlases the active scene draws from, so that pages no scene needs hold
// no memory (neither decoded pixels nor renderer copies). A scene names what it needs while
// it is built or shown; when the scene changes, every atlas the new scene did not ask for
// is unloaded, a page a frame from the end of the new scene's first frame on. An unloaded
// page is never drawn blank: drawn after all, it decodes again.
//
//   auto& residency = runtime.GetSystem<engine::AtlasResidency>();
//   residency.Need(femaleAtlas);    // in the scene's builder: decodes on workers, warms, keeps
//   residency.Release(maleAtlas);   // the screen stopped showing it: unloaded now
//
// Atlases nobody named here are left alone: once drawn, they stay resident.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

#include "engine/core/RuntimeSystem.h"

namespace engine {

class SpriteAtlas;
class Texture;

class AtlasResidency : public RuntimeSystem {
 public:
  // Need: the active scene draws from the atlas. Its pages start decoding on workers now
  // (those not already resident) and queue for the runtime's TextureWarmer, when it has one;
  // they stay until the scene changes or Release. Call on the runtime's thread.
  void Need(const std::shared_ptr<SpriteAtlas>& atlas);
  // Release: the active scene no longer draws from the atlas; its pages are unloaded now.
  // Nothing happens for an atlas the active scene did not Need.
  void Release(const std::shared_ptr<SpriteAtlas>& atlas);
  // IsNeeded: the active scene asked for the atlas and has not released it.
  bool IsNeeded(const std::shared_ptr<SpriteAtlas>& atlas) const;

  // EndFrame: from the end of a new scene's first frame on, unloads what only the scenes
  // before needed, one page a frame.
  void EndFrame() override;
  // NeedsFrame: pages still wait to be unloaded.
  bool NeedsFrame() const override;

 private:
  struct Entry {
    std::shared_ptr<SpriteAtlas> atlas;
    std::uint64_t scene = 0;  // Scene::Serial of the scene that needs it; 0 when none
  };
  static std::uint64_t ActiveScene();
  static void Unload(const SpriteAtlas& atlas);
  struct Leaving {
    std::shared_ptr<SpriteAtlas> atlas;
    std::shared_ptr<Texture> page;
  };
  std::map<const SpriteAtlas*, Entry> entries_;
  std::deque<Leaving> leaving_;
  std::uint64_t shownScene_ = 0;  // the scene of the last frame's end
};

}  // namespace engine
