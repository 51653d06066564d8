/*
 * Redraws art by bilinear sampling: ComposePageFrom fills each frame of a page from the sprite of
 * the same name in another atlas, and ScaledImage resizes one whole image. Both walk the target's
 * pixels, map each pixel's centre back into the source, blend there with Sample and write with
 * Store. Fits has to accept the source rectangle first, because PixelAt reads without checking
 * bounds.
 */
#include "engine/render/PageFallback.h"

#include <algorithm>
#include <cmath>

#include "engine/render/AtlasLoader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct Premultiplied {
  float r = 0, g = 0, b = 0, a = 0;
};

Premultiplied PixelAt(const PixelImage& image, int x, int y) {
  const std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
  const float a = p[3] / 255.0f;
  return {p[0] * a, p[1] * a, p[2] * a, a};
}

// Bilinear over the rectangle `area` of `image`, at (x, y) in its pixels (pixel centres at
// i + 0.5). Points beyond the rectangle are transparent; inside it, its edge pixels
// stretch to its border, so a trimmed frame keeps hard edges.
Premultiplied Sample(const PixelImage& image, const RectInt& area, float x, float y) {
  if (x < 0 || y < 0 || x > static_cast<float>(area.width) || y > static_cast<float>(area.height)) return {};
  // Moves from pixel edges to pixel centres: x 2.25 in a width of 4 gives cx 1.75, so pixel 1
  // weighs a quarter and pixel 2 three quarters. The clamp also keeps cx from going negative, so
  // the cast below rounds down.
  const float cx = std::clamp(x - 0.5f, 0.0f, static_cast<float>(area.width - 1));
  const float cy = std::clamp(y - 0.5f, 0.0f, static_cast<float>(area.height - 1));
  const int x0 = static_cast<int>(cx), y0 = static_cast<int>(cy);
  // Stops at the frame's last pixel, so a neighbouring sprite on the same page never bleeds in.
  const int x1 = std::min(x0 + 1, area.width - 1), y1 = std::min(y0 + 1, area.height - 1);
  const float fx = cx - static_cast<float>(x0), fy = cy - static_cast<float>(y0);
  Premultiplied out;
  auto add = [&](int px, int py, float weight) {
    const Premultiplied p = PixelAt(image, area.x + px, area.y + py);
    out.r += p.r * weight;
    out.g += p.g * weight;
    out.b += p.b * weight;
    out.a += p.a * weight;
  };
  add(x0, y0, (1 - fx) * (1 - fy));
  add(x1, y0, fx * (1 - fy));
  add(x0, y1, (1 - fx) * fy);
  add(x1, y1, fx * fy);
  return out;
}

void Store(PixelImage& image, int x, int y, const Premultiplied& p) {
  std::uint8_t* out = image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
  // Also keeps the divisions below from dividing by zero.
  if (p.a <= 0.0f) {
    out[0] = out[1] = out[2] = out[3] = 0;
    return;
  }
  auto channel = [](float value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); };
  out[0] = channel(p.r / p.a);
  out[1] = channel(p.g / p.a);
  out[2] = channel(p.b / p.a);
  out[3] = channel(p.a * 255.0f);
}

// Checks the buffer's length as well as the frame, so the empty image of a page that failed to
// decode is refused too.
bool Fits(const PixelImage& image, const RectInt& frame) {
  return frame.x >= 0 && frame.y >= 0 && frame.width > 0 && frame.height > 0 &&
         frame.x + frame.width <= image.width && frame.y + frame.height <= image.height &&
         image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * 4;
}

}  // namespace

PixelImage ComposePageFrom(const PageLayout& layout, const std::filesystem::path& otherIndex, std::string* error) {
  auto fail = [&](std::string why) {
    if (error != nullptr) *error = std::move(why);
    return PixelImage{};
  };
  if (layout.width <= 0 || layout.height <= 0 || !(layout.scale > 0)) return fail("the page has no size");
  if (otherIndex.empty()) return fail("there is no other density");
  std::string loadError;
  // No fallback index is passed, so two damaged atlases cannot keep calling each other.
  std::shared_ptr<SpriteAtlas> other = LoadAtlasFromIndex(otherIndex, &loadError);
  if (!other) return fail("the other density cannot be loaded: " + loadError);

  PixelImage page{layout.width, layout.height, {}};
  // Starts fully transparent; the space between frames stays that way.
  page.rgba.assign(static_cast<std::size_t>(layout.width) * layout.height * 4, 0);
  for (const PageSprite& sprite : layout.sprites) {
    std::shared_ptr<Sprite> source = other->GetSprite(sprite.name);
    if (!source || !source->texture) return fail("the other density has no sprite \"" + sprite.name + "\"");
    const PixelImage& pixels = source->texture->Pixels();
    if (!Fits(pixels, source->frame)) return fail("the other density's page of \"" + sprite.name + "\" cannot be decoded");
    // Each pixel of this frame looks at the same place of the untrimmed image, in canvas
    // units, in the other density's frame.
    const float toOther = source->pixelsPerUnit;
    for (int y = 0; y < sprite.frame.height; ++y) {
      const float unitY = sprite.trimOffset.y + (static_cast<float>(y) + 0.5f) / layout.scale;
      const float otherY = (unitY - source->trimOffset.y) * toOther;
      for (int x = 0; x < sprite.frame.width; ++x) {
        // With scale 2, an offset of 10 and x 0, the centre lies at 10.25 units. If the other
        // sprite has offset 9 and density 1, that is 1.25 in its frame. Where it was trimmed
        // tighter, the point falls outside and Sample gives transparency.
        const float unitX = sprite.trimOffset.x + (static_cast<float>(x) + 0.5f) / layout.scale;
        const float otherX = (unitX - source->trimOffset.x) * toOther;
        Store(page, sprite.frame.x + x, sprite.frame.y + y, Sample(pixels, source->frame, otherX, otherY));
      }
    }
  }
  return page;
}

PixelImage ScaledImage(const PixelImage& image, int width, int height) {
  if (width <= 0 || height <= 0 || image.Empty() || !Fits(image, {0, 0, image.width, image.height})) return {};
  PixelImage scaled{width, height, {}};
  scaled.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
  // Source pixels per target pixel. From 4 wide to 2, sx is 2 and the first centre lands at 1.0,
  // midway between pixels 0 and 1, so each counts half.
  const float sx = static_cast<float>(image.width) / static_cast<float>(width);
  const float sy = static_cast<float>(image.height) / static_cast<float>(height);
  const RectInt whole{0, 0, image.width, image.height};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      Store(scaled, x, y, Sample(image, whole, (static_cast<float>(x) + 0.5f) * sx, (static_cast<float>(y) + 0.5f) * sy));
  return scaled;
}

}  // namespace engine
