/*
 * Draws a sprite whole, in nine pieces or partly filled, or a plain rectangle when there is no
 * sprite. Draw first turns away invisible and empty cases, and DrawSliced and DrawFilled rely on
 * those checks for a valid sprite and texture. Simple and filled images are fitted by DrawRect,
 * then the trimmed frame is placed inside that untrimmed area. Fill amounts are measured on the
 * untrimmed area, so trimming a sprite does not change how its fill advances. If the texture
 * cannot be acquired, the sprite is not drawn.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/RenderBackend.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/FillGeometry.h"

namespace engine {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that don't overlap give a zero width or height, which callers test before drawing.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

float StartAngle(int origin) {
  switch (origin) {
    case Image::kOrigin360Right:
      return 0.0f;
    case Image::kOrigin360Top:
      return 90.0f;
    case Image::kOrigin360Left:
      return 180.0f;
    // Covers the bottom origin and any value outside the enum.
    default:
      return -90.0f;
  }
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
  if (!sprite_) return;
  Transform& t = GetTransform();
  t.SetAnchorMax(t.AnchorMin());
  t.SetSizeDelta(sprite_->size);
}

Vector2 Image::PreferredSize() const {
  if (!sprite_) return {-1, -1};
  return sprite_->size;
}

Rect Image::DrawRect(const Rect& rect) const {
  // These checks also guard the ratio divisions below.
  if (!sprite_ || !preserveAspect_ || sprite_->size.x <= 0 || sprite_->size.y <= 0 || rect.height <= 0) return rect;
  Rect r = rect;
  Vector2 pivot = GetTransform().Pivot();
  float spriteRatio = sprite_->size.x / sprite_->size.y;
  float rectRatio = rect.width / rect.height;
  // A sprite wider in proportion than the rectangle is limited by width. A 200 by 100 sprite in a
  // 100 by 100 rectangle becomes 50 high, and a pivot of 0.5 moves it up by 25.
  if (spriteRatio > rectRatio) {
    r.height = rect.width / spriteRatio;
    r.y += (rect.height - r.height) * pivot.y;
  } else {
    r.width = rect.height * spriteRatio;
    r.x += (rect.width - r.width) * pivot.x;
  }
  return r;
}

void Image::Draw(const DrawContext& context) {
  Color tint = DrawColor(context.alpha);
  if (tint.a <= 0) return;
  if (type_ == Type::Filled && fillAmount_ <= 0) return;
  if (!sprite_) {
    Rect r = context.rect;
    if (type_ == Type::Filled && fillMethod_ != FillMethod::Radial360)
      r = FillGeometry::Linear(r, fillAmount_, fillMethod_ == FillMethod::Vertical, fillOrigin_ == 1);
    DrawSolid(context, r, tint);
    return;
  }
  const Sprite& s = *sprite_;
  // Later code divides by the sprite and frame sizes, so zero sizes must stop here.
  if (!s.texture || s.size.x <= 0 || s.size.y <= 0 || s.frame.width <= 0 || s.frame.height <= 0) return;
  if (type_ == Type::Sliced) {
    DrawSliced(context, tint);
    return;
  }
  Rect full = DrawRect(context.rect);
  // The trimmed frame inside the untrimmed image; the offset runs down from the top.
  float sx = full.width / s.size.x, sy = full.height / s.size.y;
  Rect inner{full.x + s.trimOffset.x * sx, 0, s.trimSize.x * sx, s.trimSize.y * sy};
  // The trim offset counts down from the top while y grows upwards. With a full height of 100 at
  // scale 1, an offset of 10 and a trimmed height of 60, the bottom edge lands at 30.
  inner.y = full.y + full.height - s.trimOffset.y * sy - inner.height;
  // A full fill needs no cropping and takes the plain path below.
  if (type_ == Type::Filled && fillAmount_ < 1) {
    DrawFilled(context, full, inner, tint);
    return;
  }
  const BackendTexture* texture = s.texture->Acquire(context.renderer);
  if (texture == nullptr) return;
  context.renderer.DrawTexture(*texture, s.frame, context.QuadPixels(inner), tint);
}

void Image::DrawSliced(const DrawContext& context, Color tint) {
  const Sprite& s = *sprite_;
  const BackendTexture* texture = s.texture->Acquire(context.renderer);
  if (texture == nullptr) return;
  const Rect& r = context.rect;
  const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1.0f;
  // Source edges in texture pixels (rows run down), borders cut to what the frame holds.
  auto px = [ppu](float units) { return static_cast<int>(std::lround(std::max(0.0f, units) * ppu)); };
  int bl = px(border_.left), br = px(border_.right), bt = px(border_.top), bb = px(border_.bottom);
  // Borders too wide for the frame are replaced by half of it each, so the source columns never
  // overlap. In a frame 30 wide, borders of 20 and 20 become 15 and 15, and the middle column is
  // empty.
  if (bl + br > s.frame.width) bl = br = s.frame.width / 2;
  if (bt + bb > s.frame.height) bt = bb = s.frame.height / 2;
  const int sx[4] = {s.frame.x, s.frame.x + bl, s.frame.x + s.frame.width - br, s.frame.x + s.frame.width};
  const int sy[4] = {s.frame.y, s.frame.y + bt, s.frame.y + s.frame.height - bb, s.frame.y + s.frame.height};
  // Destination borders in units; a rectangle smaller than its borders shrinks them alike.
  float l = static_cast<float>(bl) / ppu, rr = static_cast<float>(br) / ppu;
  float t = static_cast<float>(bt) / ppu, b = static_cast<float>(bb) / ppu;
  if (l + rr > r.width && l + rr > 0) {
    // One factor for both sides keeps their proportion: borders of 20 and 10 in a width of 15
    // become 10 and 5.
    float k = r.width / (l + rr);
    l *= k;
    rr *= k;
  }
  if (t + b > r.height && t + b > 0) {
    float k = r.height / (t + b);
    t *= k;
    b *= k;
  }
  const float dx[4] = {r.x, r.x + l, r.x + r.width - rr, r.x + r.width};
  // Runs downwards to match the texture rows in sy, so a row's height is dy[row] minus dy[row +
  // 1].
  const float dy[4] = {r.y + r.height, r.y + r.height - t, r.y + b, r.y};  // top to bottom
  // Unrotated, the nine pieces meet on whole output pixels, so no seam opens between them.
  const bool axisAligned = context.world.b == 0 && context.world.c == 0;
  // Each grid corner is computed once and shared by the pieces around it, so neighbours meet
  // exactly even when rotated and left unrounded.
  Vector2 corner[4][4];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      Vector2 p = context.ToPixels({dx[i], dy[j]});
      corner[i][j] = axisAligned ? Vector2{std::round(p.x), std::round(p.y)} : p;
    }
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !fillCenter_) continue;
      RectInt source{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
      // Skips pieces that have no source pixels or no room, such as the edges of a sprite without
      // borders.
      if (source.width <= 0 || source.height <= 0 || dx[column + 1] - dx[column] <= 0 || dy[row] - dy[row + 1] <= 0) continue;
      context.renderer.DrawTexture(*texture, source,
                                   {corner[column][row], corner[column + 1][row], corner[column + 1][row + 1], corner[column][row + 1]},
                                   tint);
    }
}

void Image::DrawFilled(const DrawContext& context, const Rect& full, const Rect& inner, Color tint) {
  const Sprite& s = *sprite_;
  const BackendTexture* texture = s.texture->Acquire(context.renderer);
  if (texture == nullptr || inner.width <= 0 || inner.height <= 0) return;
  if (fillMethod_ != FillMethod::Radial360) {
    bool vertical = fillMethod_ == FillMethod::Vertical;
    // The fill runs over the untrimmed area and is then cut to the trimmed one. For an area 100
    // wide whose trimmed part spans 20 to 80, an amount of 0.1 shows nothing and 0.5 shows 20 to
    // 50.
    Rect visible = Intersect(FillGeometry::Linear(full, fillAmount_, vertical, fillOrigin_ == 1), inner);
    if (visible.width <= 0 || visible.height <= 0) return;
    // Crop the source to whole pixels and place the quad on exactly those pixels, so the
    // shown part is never stretched.
    RectInt source = s.frame;
    if (vertical) {
      // Fractions are taken from the top, as texture rows run down.
      float top = (inner.y + inner.height - (visible.y + visible.height)) / inner.height;
      float bottom = (inner.y + inner.height - visible.y) / inner.height;
      int p0 = static_cast<int>(std::lround(top * static_cast<float>(s.frame.height)));
      int p1 = static_cast<int>(std::lround(bottom * static_cast<float>(s.frame.height)));
      // A sliver that rounds to no whole pixel is not drawn.
      if (p1 <= p0) return;
      source.y = s.frame.y + p0;
      source.height = p1 - p0;
      float unit = inner.height / static_cast<float>(s.frame.height);
      // p1 is the lower pixel edge, so it gives the quad's bottom in upward coordinates.
      visible.y = inner.y + inner.height - static_cast<float>(p1) * unit;
      visible.height = static_cast<float>(p1 - p0) * unit;
    } else {
      float left = (visible.x - inner.x) / inner.width;
      float right = (visible.x + visible.width - inner.x) / inner.width;
      // Continuing the case of 20 to 50 within 20 to 80, left is 0 and right 0.5; a frame 60
      // pixels wide gives p0 = 0 and p1 = 30.
      int p0 = static_cast<int>(std::lround(left * static_cast<float>(s.frame.width)));
      int p1 = static_cast<int>(std::lround(right * static_cast<float>(s.frame.width)));
      if (p1 <= p0) return;
      source.x = s.frame.x + p0;
      source.width = p1 - p0;
      float unit = inner.width / static_cast<float>(s.frame.width);
      visible.x = inner.x + static_cast<float>(p0) * unit;
      visible.width = static_cast<float>(p1 - p0) * unit;
    }
    context.renderer.DrawTexture(*texture, source, context.QuadPixels(visible), tint);
    return;
  }
  // The turn is centred on the untrimmed area and only clipped to the trimmed one, so uneven
  // trimming does not shift the centre.
  auto pieces = FillGeometry::Radial360(full, inner, fillAmount_, StartAngle(fillOrigin_), fillClockwise_);
  const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  for (const auto& piece : pieces) {
    int base = static_cast<int>(vertices.size());
    for (Vector2 p : piece) {
      // Position within the trimmed area, 0 to 1, with v flipped to run down. It is then mapped
      // into the frame and divided by the texture's size.
      float u = (p.x - inner.x) / inner.width, v = (inner.y + inner.height - p.y) / inner.height;
      Vector2 uv{(static_cast<float>(s.frame.x) + u * static_cast<float>(s.frame.width)) / tw,
                 (static_cast<float>(s.frame.y) + v * static_cast<float>(s.frame.height)) / th};
      vertices.push_back({context.ToPixels(p), tint, uv});
    }
    // Fans triangles out from the piece's first point, which works because the pieces are convex.
    // Five points give (0,1,2), (0,2,3) and (0,3,4), shifted by base to this piece's own vertices.
    for (int i = 1; i + 1 < static_cast<int>(piece.size()); ++i) {
      indices.push_back(base);
      indices.push_back(base + i);
      indices.push_back(base + i + 1);
    }
  }
  // The pieces share one draw call, skipped when clipping has left none.
  if (!indices.empty()) context.renderer.DrawGeometry(texture, vertices, indices);
}

}  // namespace engine
