/*
 * Places, sizes and wires up screen objects for the screens. Sprite sizing follows one path: the
 * trimming helpers may swap in a packed copy, ShowNative puts the sprite on the image, and a size
 * delta worked out from trimSize then replaces the native size. Nothing is remembered between
 * calls, but the sizing helpers rename the sprite they show, which is the caller's own object
 * unless a copy took its place.
 */
#include "game/core/ExtensionMethods.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/Helpers.h"

namespace game {

engine::GameObject* AddToParent(engine::GameObject* parent, const std::string& resourcePath) {
  engine::GameObject* object = engine::Templates::Instantiate(resourcePath, parent);
  if (object == nullptr) return nullptr;
  engine::Transform& placement = object->GetTransform();
  placement.SetLocalPosition({0, 0, 0});
  placement.SetLocalEulerAngles({0, 0, 0});
  return object;
}

void ClearContainer(engine::GameObject* item) {
  if (item == nullptr) return;
  // Destruction waits for the end of the frame, so entries added right after this call share the
  // container with the old ones until then.
  for (const auto& child : item->Children()) engine::Object::Destroy(child.get());
}

namespace {

void RebuildContent(engine::ScrollRect& scrollRect) {
  if (engine::Transform* content = scrollRect.content.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

// The packed rectangle's size, in canvas units.
engine::Vector2 PackedSize(const engine::Sprite& sprite) { return sprite.trimSize; }

// The copy takes the packed size and drops the offset, so transparent margins no longer count: a
// 100 by 80 sprite packed as 60 by 40 becomes 60 by 40. The source is left untouched.
SpritePtr PackedCopy(const SpritePtr& source, bool keepName) {
  if (!source) return nullptr;
  auto copy = std::make_shared<engine::Sprite>(*source);
  copy->size = source->trimSize;
  copy->trimOffset = {0, 0};
  if (!keepName) copy->name.clear();
  return copy;
}

void ShowNative(engine::Image& icon, SpritePtr sprite) {
  icon.SetSprite(std::move(sprite));
  icon.SetPreserveAspect(true);
  icon.SetNativeSize();
}

}  // namespace

void ScrollToTop(engine::ScrollRect* scrollRect, bool isTop) {
  if (scrollRect == nullptr) return;
  // Laid out first, because a normalized position is relative to the content's size, which entries
  // added this frame may still change.
  RebuildContent(*scrollRect);
  scrollRect->SetVerticalNormalizedPosition(isTop ? 1.0f : 0.0f);
}

void ScrollToLeft(engine::ScrollRect* scrollRect, bool isLeft) {
  if (scrollRect == nullptr) return;
  RebuildContent(*scrollRect);
  // The left end is 0 here, whereas the top in ScrollToTop is 1.
  scrollRect->SetHorizontalNormalizedPosition(isLeft ? 0.0f : 1.0f);
}

void ChangeSprite(engine::Image* i, SpritePtr newSprite) {
  if (i == nullptr) return;
  // Decided before newSprite is moved from below, which leaves it null.
  const bool show = newSprite != nullptr;
  i->GetGameObject().SetActive(show);
  i->SetEnabled(show);
  i->SetSprite(std::move(newSprite));
  i->SetNativeSize();
}

SpritePtr CleanedSprite(SpritePtr sprite) {
  if (sprite) sprite->name = CleanedSpriteName(sprite->name);
  return sprite;
}

std::vector<SpritePtr> GetSprites(const engine::SpriteAtlas* s) {
  if (s == nullptr) return {};
  return s->GetSprites();
}

SpritePtr TrimAlpha(const SpritePtr& spriteIcon) { return PackedCopy(spriteIcon, true); }

// A positive maxHeight decides alone, and maxWidth is then ignored. A packed 300 by 200 sprite
// becomes 150 by 100 with maxHeight 100, and also with maxHeight 0 and maxWidth 150. Smaller
// sprites keep their packed size.
void ResizedSprite(engine::Image* icon, SpritePtr x, float maxWidth, float maxHeight) {
  if (icon == nullptr) return;
  ShowNative(*icon, x);
  if (!x) return;
  // Renames the shared object itself, so every holder of this sprite sees the clean name.
  CleanedSprite(x);
  const engine::Vector2 packed = PackedSize(*x);
  const float w = packed.x, h = packed.y;
  engine::Vector2 size = packed;
  if (maxHeight > 0) {
    if (h > maxHeight) size = {w / h * maxHeight, maxHeight};
  } else if (maxWidth > 0 && w > maxWidth) {
    size = {maxWidth, h / w * maxWidth};
  }
  icon->GetTransform().SetSizeDelta(size);
}

void ResizedSquare(engine::Image* icon, SpritePtr spriteIcon, float max, bool isNeedTrimAlpha) {
  if (icon == nullptr) return;
  // The copy has an empty name, so the renaming below cannot touch the caller's sprite.
  if (isNeedTrimAlpha) spriteIcon = PackedCopy(spriteIcon, false);
  ShowNative(*icon, spriteIcon);
  if (!spriteIcon) return;
  CleanedSprite(spriteIcon);
  const engine::Vector2 packed = PackedSize(*spriteIcon);
  const float w = packed.x, h = packed.y;
  engine::Vector2 size = packed;
  // The longer side goes into the square; a square picture larger than it shrinks too
  // (left at its native size it would spill over its cell and the cells around it).
  if (w < h) {
    // With max 60, a 40 by 80 sprite becomes 30 by 60. Equal sides take the other branch.
    if (h > max) size = {w / h * max, max};
  } else if (w > max) {
    size = {max, h / w * max};
  }
  icon->GetTransform().SetSizeDelta(size);
}

void FilledSquare(engine::Image* icon, SpritePtr spriteIcon, float side, bool isNeedTrimAlpha) {
  ResizedSquare(icon, std::move(spriteIcon), side, isNeedTrimAlpha);
  if (icon == nullptr || icon->GetSprite() == nullptr) return;
  const engine::Vector2 size = icon->GetTransform().SizeDelta();
  const float longer = std::max(size.x, size.y);
  // Enlarges what ResizedSquare left below the limit: 30 by 40 with side 80 doubles to 60 by 80.
  // The check for a positive length also keeps the division from meeting zero.
  if (longer > 0 && longer < side) icon->GetTransform().SetSizeDelta(size * (side / longer));
}

void SetSpriteWithMaxHeight(engine::Image* icon, SpritePtr spriteIcon, float maxHeight, bool isNeedTrimAlpha) {
  if (isNeedTrimAlpha) spriteIcon = PackedCopy(spriteIcon, false);
  // Width 0 means no width limit; if maxHeight is not positive either, the packed size stands.
  ResizedSprite(icon, std::move(spriteIcon), 0, maxHeight);
}

void SetSpriteWithMaxWidth(engine::Image* icon, SpritePtr spriteIcon, float maxWidth, bool isNeedTrimAlpha) {
  if (isNeedTrimAlpha) spriteIcon = PackedCopy(spriteIcon, false);
  // Height 0 is what lets ResizedSprite reach its width limit.
  ResizedSprite(icon, std::move(spriteIcon), maxWidth, 0);
}

engine::Vector2 local2DPosition(const engine::Transform& trans) {
  const engine::Vector3 p = trans.LocalPosition();
  return {p.x, p.y};
}

void SetY(engine::Transform& trans, float y) {
  engine::Vector3 p = trans.LocalPosition();
  p.y = y;
  trans.SetLocalPosition(p);
}

void SetMinimumLocalScale(engine::Transform& t) { t.SetLocalScale({0.01f, 0.01f, 1.0f}); }

void ExtendSizeDeltaY(engine::Transform& r, float extra) {
  const engine::Vector2 size = r.SizeDelta();
  // Adds to the current height, so repeated calls accumulate: 100 with extra 20 gives 120, then
  // 140.
  r.SetSizeDelta({size.x, size.y + extra});
}

void AddOnlyOneClickListener(engine::Button* b, std::function<void()> action) {
  if (b == nullptr) return;
  b->onClick.RemoveAllListeners();
  b->onClick.AddListener(std::move(action));
}

engine::Routine WaitForAnimationToFinish(engine::Animation* animation, std::function<void()> callback, float seconds) {
  // The animation may go before the routine does; a handle tells.
  engine::Ref<engine::Animation> player = animation;
  co_await engine::NextFrame{};
  // The handle is asked again after every wait. An animation destroyed midway ends the loop, and
  // the callback still runs.
  while (engine::Animation* a = player.Get()) {
    if (!a->IsPlaying()) break;
    co_await engine::NextFrame{};
  }
  if (seconds > 0) co_await engine::WaitSeconds{seconds};
  if (callback) callback();
}

}  // namespace game
