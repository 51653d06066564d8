/*
 * Walks the object tree depth first, parents before children, and calls StartDecode once for each
 * distinct texture on the images it meets. One set of started textures serves the whole walk, so a
 * texture shared by many sprites is queued at its first use.
 */
#include "engine/ui/StartDecodingShown.h"

#include <memory>
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace engine {
namespace {

void Visit(const GameObject& object, std::unordered_set<const Texture*>& started) {
  // Returning here skips the whole subtree, including children that are active themselves.
  if (!object.IsActiveSelf()) return;  // not drawn now: its art can wait until it shows
  auto start = [&started](const std::shared_ptr<Texture>& texture) {
    if (texture != nullptr && started.insert(texture.get()).second) texture->StartDecode();
  };
  for (const Image* image : object.GetComponents<Image>())
    if (const std::shared_ptr<Sprite>& sprite = image->GetSprite(); sprite != nullptr) start(sprite->texture);
  for (const RawImage* raw : object.GetComponents<RawImage>()) start(raw->GetTexture());
  for (const auto& child : object.Children()) Visit(*child, started);
}

}  // namespace

void StartDecodingShown(const GameObject& root) {
  std::unordered_set<const Texture*> started;
  Visit(root, started);
}

}  // namespace engine
