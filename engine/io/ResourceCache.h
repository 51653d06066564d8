#pragma once
// ResourceCache: the atlases, textures and clips a runtime has loaded, shared by path.
// Each runtime has its own (made on first use), so what one runtime loaded or prefetched
// never reaches another; Resources is the way in. When the runtime ends, everything it
// cached lets go of its renderer copies (the renderer may go next), even art that others
// still hold (the game model's atlases).

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/RuntimeSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace engine {

class ResourceCache : public RuntimeSystem {
 public:
  ResourceCache() = default;
  ~ResourceCache() override { Clear(); }
  ResourceCache(const ResourceCache&) = delete;
  ResourceCache& operator=(const ResourceCache&) = delete;

  // Clear: forgets everything and drops the renderer copies of the cached art.
  void Clear();

  // Keyed by density and path: switching density must not hand back art of the other one.
  // The lock lets a loader parse outside it while another thread looks up.
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<SpriteAtlas>> atlases;
  std::map<std::string, std::shared_ptr<Texture>> textures;
  std::map<std::string, std::shared_ptr<AudioClip>> clips;
};

}  // namespace engine
