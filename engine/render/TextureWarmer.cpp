#include "engine/render/TextureWarmer.h"

#include <unordered_set>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace engine {

void TextureWarmer::Queue(const SpriteAtlas& atlas) {
  std::unordered_set<const Texture*> seen;
  std::lock_guard lock(mutex_);
  for (const std::shared_ptr<Sprite>& sprite : atlas.GetSprites()) {
    if (sprite->texture && seen.insert(sprite->texture.get()).second) textures_.push_back(sprite->texture);
  }
}

std::size_t TextureWarmer::PendingCount() const {
  std::lock_guard lock(mutex_);
  return textures_.size();
}

bool TextureWarmer::NeedsFrame() const {
  std::lock_guard lock(mutex_);
  for (const std::weak_ptr<Texture>& queued : textures_) {
    if (std::shared_ptr<Texture> texture = queued.lock(); texture && texture->IsDecoded()) return true;
  }
  return false;
}

void TextureWarmer::Draw(RenderBackend& renderer) {
  std::shared_ptr<Texture> next;
  {
    std::lock_guard lock(mutex_);
    auto& textures = textures_;
    for (auto it = textures.begin(); it != textures.end();) {
      std::shared_ptr<Texture> texture = it->lock();
      if (!texture) {
        it = textures.erase(it);
        continue;
      }
      // A page still decoding would make the upload wait for it: leave it for later. Asked
      // first, because a worker may finish it between two questions.
      if (texture->IsDecoding()) {
        ++it;
        continue;
      }
      if (texture->IsDecoded()) {
        next = std::move(texture);
        textures.erase(it);
        break;
      }
      // Unloaded while it waited (its scene went): nothing to upload until it is asked for again.
      it = textures.erase(it);
    }
  }
  // One page a frame keeps every title frame short; uploading twice is harmless (Acquire
  // returns the existing copy).
  if (next) next->Acquire(renderer);
}

}  // namespace engine
