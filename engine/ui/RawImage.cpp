/*
 * Draws a texture region over a rectangle and reports that region's size in pixels. Both sizes
 * scale with uvRect_, so half a texture counts as half as wide.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/backend/RenderBackend.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"

namespace engine {

void RawImage::SetNativeSize() {
  if (!texture_) return;
  Transform& t = GetTransform();
  // With both anchors equal, the size delta is the full size rather than an addition to the
  // parent's span.
  t.SetAnchorMax(t.AnchorMin());
  t.SetSizeDelta({static_cast<float>(texture_->Width()) * uvRect_.width, static_cast<float>(texture_->Height()) * uvRect_.height});
}

Vector2 RawImage::PreferredSize() const {
  if (!texture_) return {-1, -1};
  return {static_cast<float>(texture_->Width()) * uvRect_.width, static_cast<float>(texture_->Height()) * uvRect_.height};
}

void RawImage::Draw(const DrawContext& context) {
  Color tint = DrawColor(context.alpha);
  if (tint.a <= 0) return;
  // Without a texture the rectangle is filled with the tint.
  if (!texture_) {
    DrawSolid(context, context.rect, tint);
    return;
  }
  const BackendTexture* texture = texture_->Acquire(context.renderer);
  if (texture == nullptr) return;
  const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
  int x0 = static_cast<int>(std::lround(uvRect_.x * w));
  int x1 = static_cast<int>(std::lround((uvRect_.x + uvRect_.width) * w));
  // uv runs up from the bottom; texture rows run down from the top.
  int y0 = static_cast<int>(std::lround((1.0f - uvRect_.y - uvRect_.height) * h));
  // For a height of 100, uv y 0.5 and height 0.5 give rows 0 to 50, the upper half.
  int y1 = static_cast<int>(std::lround((1.0f - uvRect_.y) * h));
  // A region that rounds to no pixels is not drawn.
  if (x1 <= x0 || y1 <= y0) return;
  context.renderer.DrawTexture(*texture, RectInt{x0, y0, x1 - x0, y1 - y0}, context.QuadPixels(context.rect), tint);
}

}  // namespace engine
