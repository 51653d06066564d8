#pragma once
// AvatarExport: the avatar alone as a picture with a transparent background, for use as a
// profile picture: every worn item composed back to front at the art's full density (the
// avatar's whole 600 x 1200 canvas at 1x), without the screen's background, menus or
// banner, stored in the pictures folder like a photo.

#include <functional>
#include <future>
#include <string>

#include "engine/render/ScreenCapture.h"
#include "game/core/ExtensionMethods.h"
#include "game/dressup/AvatarSlot.h"

namespace game {

class AvatarExport {
 public:
  using SpriteLookup = std::function<SpritePtr(const std::string& itemName)>;

  // Compose: the outfit as the avatar shows it (AvatarPicture::WornItems), each layer's
  // sprite from `lookup` (mirrored where the avatar turns the left art over). The image is
  // as large as the avatar's canvas at the sprites' density; transparent where no item is.
  static engine::PixelImage Compose(const Outfit& outfit, const SpriteLookup& lookup);

  // Save: composes the gender's outfit from its full-density atlas and writes it into the
  // pictures folder with the same title and description as a photo. The result arrives
  // on a worker; empty pixels give saved false.
  static std::future<engine::ScreenCapture::SaveResult> Save(Gender gender, const Outfit& outfit);
};

}  // namespace game
