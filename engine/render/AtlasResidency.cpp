#include "engine/render/AtlasResidency.h"

#include <unordered_set>

#include "engine/core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/AtlasLoader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureWarmer.h"

namespace engine {

std::uint64_t AtlasResidency::ActiveScene() { return Runtime::Current().ActiveScene().Serial(); }

void AtlasResidency::Unload(const SpriteAtlas& atlas) {
  std::unordered_set<Texture*> seen;
  for (const std::shared_ptr<Sprite>& sprite : atlas.GetSprites())
    if (sprite->texture && seen.insert(sprite->texture.get()).second) sprite->texture->Unload();
}

void AtlasResidency::Need(const std::shared_ptr<SpriteAtlas>& atlas) {
  if (!atlas) return;
  entries_[atlas.get()] = Entry{atlas, ActiveScene()};
  StartDecodingPages(*atlas);
  if (TextureWarmer* warmer = Runtime::Current().FindSystem<TextureWarmer>()) warmer->Queue(*atlas);
}

void AtlasResidency::Release(const std::shared_ptr<SpriteAtlas>& atlas) {
  if (!atlas) return;
  auto found = entries_.find(atlas.get());
  if (found == entries_.end() || found->second.scene != ActiveScene()) return;
  found->second.scene = 0;
  Unload(*atlas);
}

bool AtlasResidency::IsNeeded(const std::shared_ptr<SpriteAtlas>& atlas) const {
  auto found = atlas ? entries_.find(atlas.get()) : entries_.end();
  return found != entries_.end() && found->second.scene != 0 && found->second.scene == ActiveScene();
}

void AtlasResidency::EndFrame() {
  const std::uint64_t active = ActiveScene();
  // The frame that switched scenes only built the new one: its first frame draws before
  // the old pages go, so freeing them (tens of megabytes handed back to the system) never
  // delays the first frame of a screen.
  if (active != shownScene_) {
    shownScene_ = active;
    return;
  }
  for (auto& [key, entry] : entries_) {
    if (entry.scene == 0 || entry.scene == active) continue;
    entry.scene = 0;
    std::unordered_set<Texture*> seen;
    for (const std::shared_ptr<Sprite>& sprite : entry.atlas->GetSprites())
      if (sprite->texture && seen.insert(sprite->texture.get()).second) leaving_.push_back({entry.atlas, sprite->texture});
  }
  // One page a frame: handing back a page's memory costs a few milliseconds, a whole atlas
  // at full density tens of them. A page needed again meanwhile stays.
  while (!leaving_.empty()) {
    Leaving next = std::move(leaving_.front());
    leaving_.pop_front();
    if (IsNeeded(next.atlas)) continue;
    next.page->Unload();
    break;
  }
}

bool AtlasResidency::NeedsFrame() const { return !leaving_.empty(); }

}  // namespace engine
