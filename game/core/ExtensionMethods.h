#pragma once
// ExtensionMethods: the operations on screen objects that every screen shares.
//
//   Lists        AddToParent, ClearContainer, CreateScrollList
//   Scrolling    ScrollToTop, ScrollToLeft
//   Sprites      ChangeSprite, CleanedSprite, GetSprites, TrimAlpha, ResizedSprite,
//                ResizedSquare, SetSpriteWithMaxHeight, SetSpriteWithMaxWidth
//   Transforms   local2DPosition, SetY, SetMinimumLocalScale, ExtendSizeDeltaY
//   Buttons      AddOnlyOneClickListener
//   Animation    WaitForAnimationToFinish
//
// A missing sprite, image or template never crashes: the operation logs or does nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Animation;
class Button;
class Image;
class ScrollRect;
struct Sprite;
class SpriteAtlas;
class Transform;
}  // namespace engine

namespace game {

using SpritePtr = std::shared_ptr<engine::Sprite>;

// AddToParent: a new instance of the screen template at `resourcePath`, the last child of
// `parent` at local position zero with no rotation and the template's scale. Null (logged
// by the engine) when there is no such template.
engine::GameObject* AddToParent(engine::GameObject* parent, const std::string& resourcePath);
template <class T>
T* AddToParent(engine::GameObject* parent, const std::string& resourcePath) {
  engine::GameObject* object = AddToParent(parent, resourcePath);
  return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// ClearContainer: destroys every child of `item` (they go at the end of the frame).
void ClearContainer(engine::GameObject* item);

// CreateScrollList: clears the container, then adds one entry of `templatePath` per
// element in order and, when `action` is given, hands it the element and the entry's U.
// An entry whose template lacks a U is still added; the action then gets null.
template <class T, class U>
void CreateScrollList(engine::GameObject* scrollContainer, const std::vector<T>& list, const std::string& templatePath,
                      const std::function<void(const T&, U*)>& action) {
  ClearContainer(scrollContainer);
  for (const T& element : list) {
    U* entry = AddToParent<U>(scrollContainer, templatePath);
    if (action) action(element, entry);
  }
}

// ScrollToTop / ScrollToLeft: lays the content out now, then shows its top (or bottom),
// its left (or right) end.
void ScrollToTop(engine::ScrollRect* scrollRect, bool isTop);
void ScrollToLeft(engine::ScrollRect* scrollRect, bool isLeft);

// ChangeSprite: shows the image exactly when there is a sprite, sets it, native size.
void ChangeSprite(engine::Image* i, SpritePtr newSprite);
// CleanedSprite: renames the sprite in place (no "(Clone)", no outer white space).
SpritePtr CleanedSprite(SpritePtr sprite);
// GetSprites: every sprite of the atlas, in its order; empty for no atlas.
std::vector<SpritePtr> GetSprites(const engine::SpriteAtlas* s);
// TrimAlpha: a new sprite of the source's packed (trimmed) rectangle, with its pivot and name.
SpritePtr TrimAlpha(const SpritePtr& spriteIcon);
// ResizedSprite: sets the sprite and fits its packed size into maxHeight, else maxWidth.
void ResizedSprite(engine::Image* icon, SpritePtr x, float maxWidth, float maxHeight);
// ResizedSquare: fits the sprite's longer side into `max`, aspect kept; smaller sprites
// keep their native size.
void ResizedSquare(engine::Image* icon, SpritePtr spriteIcon, float max, bool isNeedTrimAlpha);
// FilledSquare: the same, but a smaller sprite is scaled up too, so its longer side is
// `side`: a prize or a list entry fills its card however small the item's art is.
void FilledSquare(engine::Image* icon, SpritePtr spriteIcon, float side, bool isNeedTrimAlpha);
void SetSpriteWithMaxHeight(engine::Image* icon, SpritePtr spriteIcon, float maxHeight, bool isNeedTrimAlpha);
void SetSpriteWithMaxWidth(engine::Image* icon, SpritePtr spriteIcon, float maxWidth, bool isNeedTrimAlpha);

engine::Vector2 local2DPosition(const engine::Transform& trans);
void SetY(engine::Transform& trans, float y);
// SetMinimumLocalScale: (0.01, 0.01, 1), the start size of a popup that grows in.
void SetMinimumLocalScale(engine::Transform& t);
void ExtendSizeDeltaY(engine::Transform& r, float extra);

// AddOnlyOneClickListener: removes every listener code added to the button, then adds
// `action`; the template's own listeners stay.
void AddOnlyOneClickListener(engine::Button* b, std::function<void()> action);

// WaitForAnimationToFinish: a routine for the caller to start on one of its components:
// one frame, then frame by frame while the animation plays, then `seconds` of game time
// when positive, then `callback`. A missing animation counts as stopped.
engine::Routine WaitForAnimationToFinish(engine::Animation* animation, std::function<void()> callback, float seconds);

}  // namespace game
