#pragma once
// ResourceCache: the atlases, textures and clips a runtime has loaded, shared by path.
// Each runtime has its own (made on first use), so what one runtime loaded or prefetched
// never reaches another; Resources is the way in.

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
  // Keyed by density and path: switching density must not hand back art of the other one.
  // The lock lets a loader parse outside it while another thread looks up.
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<SpriteAtlas>> atlases;
  std::map<std::string, std::shared_ptr<Texture>> textures;
  std::map<std::string, std::shared_ptr<AudioClip>> clips;
};

}  // namespace engine
