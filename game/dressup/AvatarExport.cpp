/*
 * Flattens an outfit into one picture and hands it to the gallery. Save loads the gender's atlas
 * and passes Compose a lookup into it; Compose sizes a transparent canvas and runs Draw for each
 * worn layer, back to front, and Draw blends the sprite's pixels in through Over. The decoded
 * atlas pages are read during composing, so Save releases their pixels only afterwards.
 */
#include "game/dressup/AvatarExport.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/Runtime.h"
#include "engine/io/Resources.h"
#include "engine/platform/Gallery.h"
#include "engine/render/AtlasResidency.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "game/camera/PhotoSharing.h"
#include "game/dressup/AvatarPicture.h"
#include "game/dressup/AvatarTemplate.h"
#include "game/model/MainGameModel.h"

namespace game {
namespace {

// Over: straight-alpha source over straight-alpha destination.
void Over(std::uint8_t* d, const std::uint8_t* s) {
  const float sa = s[3] / 255.0f, da = d[3] / 255.0f;
  const float oa = sa + da * (1 - sa);
  // Both pixels are fully transparent: leaving here avoids dividing by zero below.
  if (oa <= 0) return;
  for (int c = 0; c < 3; ++c) {
    // Colours are stored without their alpha multiplied in, hence the division by oa. White at
    // alpha 128 over opaque black gives sa = 0.502, oa = 1 and a channel of 128; over an empty
    // pixel the source colour comes out unchanged.
    const float v = (s[c] * sa + d[c] * da * (1 - sa)) / oa;
    d[c] = static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
  }
  d[3] = static_cast<std::uint8_t>(std::clamp(std::lround(oa * 255), 0L, 255L));
}

void Draw(engine::PixelImage& out, engine::Sprite& sprite, bool mirrored) {
  if (!sprite.texture) return;
  const engine::PixelImage& page = sprite.texture->Pixels();
  if (page.Empty()) return;
  const float ppu = sprite.pixelsPerUnit;
  // The frame holds only the trimmed part of the art, so this offset, turned from units into
  // pixels, puts it back in its place on the full canvas: 12.5 units at 2 pixels per unit is
  // column 25.
  const int offsetX = static_cast<int>(std::lround(sprite.trimOffset.x * ppu));
  const int offsetY = static_cast<int>(std::lround(sprite.trimOffset.y * ppu));
  const engine::RectInt& frame = sprite.frame;
  for (int y = 0; y < frame.height; ++y) {
    const int sy = frame.y + y, dy = offsetY + y;
    // Rows outside the page or the canvas are dropped, as are columns below, so an oversized
    // offset clips the art instead of indexing past a buffer.
    if (sy < 0 || sy >= page.height || dy < 0 || dy >= out.height) continue;
    for (int x = 0; x < frame.width; ++x) {
      const int sx = frame.x + x;
      // Mirroring turns over the whole canvas, not just the frame, so left art lands on the right
      // side: on a 600-wide canvas, offset 100 and x = 0 give column 499.
      const int dx = mirrored ? out.width - 1 - (offsetX + x) : offsetX + x;
      if (sx < 0 || sx >= page.width || dx < 0 || dx >= out.width) continue;
      const std::uint8_t* s = &page.rgba[(static_cast<std::size_t>(sy) * static_cast<std::size_t>(page.width) + static_cast<std::size_t>(sx)) * 4];
      if (s[3] == 0) continue;
      Over(&out.rgba[(static_cast<std::size_t>(dy) * static_cast<std::size_t>(out.width) + static_cast<std::size_t>(dx)) * 4], s);
    }
  }
}

}  // namespace

engine::PixelImage AvatarExport::Compose(const Outfit& outfit, const SpriteLookup& lookup) {
  const std::vector<std::string> worn = AvatarPicture::WornItems(outfit);
  const std::vector<AvatarTemplate::StackLayer>& stack = AvatarTemplate::Stack();
  // The densest worn sprite sets the canvas scale, with 1 as the floor: at 2 pixels per unit the
  // canvas is 1200 x 2400, and an outfit with no sprites still gives 600 x 1200.
  float density = 1.0f;
  for (const std::string& name : worn)
    if (!name.empty())
      if (SpritePtr sprite = lookup(name)) density = std::max(density, sprite->pixelsPerUnit);
  engine::PixelImage out;
  out.width = static_cast<int>(std::lround(AvatarTemplate::kCanvasSize.x * density));
  out.height = static_cast<int>(std::lround(AvatarTemplate::kCanvasSize.y * density));
  out.rgba.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4, 0);
  for (std::size_t i = 0; i < stack.size(); ++i) {
    // worn and stack share their index, so item i takes its mirroring from layer i; the loop order
    // decides what covers what.
    if (worn[i].empty()) continue;
    if (SpritePtr sprite = lookup(worn[i])) Draw(out, *sprite, stack[i].mirrored);
  }
  return out;
}

std::future<engine::ScreenCapture::SaveResult> AvatarExport::Save(Gender gender, const Outfit& outfit) {
  const std::string atlasPath = std::string("Dressup/") + (gender == Gender::Male ? "Male" : "Female") + "DressupAtlas";
  std::shared_ptr<engine::SpriteAtlas> atlas = engine::Resources::LoadBestAtlas(atlasPath);
  engine::PixelImage pixels;
  // Without an atlas the image stays empty and still goes to SavePicture, so the caller gets a
  // future either way.
  if (atlas) {
    pixels = Compose(outfit, [&atlas](const std::string& name) { return atlas->GetSprite(name); });
    // The pixels were decoded for this picture: keep only those of a page the screen needs
    // and has not uploaded yet (the full-density pages are the screen's own at full size).
    const bool drawn = engine::Runtime::Current().GetSystem<engine::AtlasResidency>().IsNeeded(atlas);
    // Many sprites share one page; the set makes sure each page is considered once.
    std::unordered_set<engine::Texture*> seen;
    for (const std::shared_ptr<engine::Sprite>& sprite : atlas->GetSprites()) {
      engine::Texture* page = sprite->texture.get();
      if (page != nullptr && seen.insert(page).second && (!drawn || page->IsUploaded())) page->ReleasePixels();
    }
  }
  return engine::Gallery::SavePicture(std::move(pixels), PhotoSharing::Title(), PhotoSharing::kDescription);
}

}  // namespace game
