#pragma once
// Resources: the game's art and sounds, loaded by resource path ("UIAtlas",
// "Room/Backgrounds/bg_01", "Sounds/Bgm") from the assets root's Resources folder.
//
// Art comes in two densities, 1x (drawn for 1080 x 1920 output) and 0.5x (540 x 960);
// the density that matches the output is loaded, the other one when a file is missing.
// Paths are confined to the Resources folder: an absolute path, a ".." or "." part, an
// empty part, a backslash or a NUL is refused. Loaded things are cached and shared in the
// current runtime's ResourceCache; ask on the runtime's (main) thread.

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace engine {

class Resources {
 public:
  // LoadAtlas: the atlas at "<density>/<path>.atlas.json", the other density's when the
  // preferred one is missing or damaged (its index or a page). Null (and a logged warning
  // per density tried) when neither loads, or the path is refused. Only page headers are read: sprites
  // know their sizes at once, pixels decode on worker threads or at first draw.
  static std::shared_ptr<SpriteAtlas> LoadAtlas(const std::string& resourcePath);

  // LoadBestAtlas: the atlas at the highest density shipped (1x, else 0.5x), whatever the
  // output; for pictures made at full size (an exported avatar). Cached with the others.
  static std::shared_ptr<SpriteAtlas> LoadBestAtlas(const std::string& resourcePath);

  // PrefetchAtlas: loads the atlas (as LoadAtlas) and queues its pages for decoding now,
  // so they are ready before the screen that needs them; once decoded, the runtime's
  // TextureWarmer (when it has one) uploads them a page a frame.
  static void PrefetchAtlas(const std::string& resourcePath);

  // LoadTexture: the texture at "<density>/<path>.png", decoding on a worker thread.
  // Null when missing, not a PNG, or refused.
  static std::shared_ptr<Texture> LoadTexture(const std::string& resourcePath);

  // LoadAudioClip: the clip at "<path>.wav" or "<path>.ogg". Null when neither file
  // exists or the path is refused; a clip without sound when there is no audio backend
  // or the backend cannot decode it.
  static std::shared_ptr<AudioClip> LoadAudioClip(const std::string& resourcePath);

  // LoadAudioClipSoon: as LoadAudioClip, with the decoding on a worker thread (for the
  // music, whose decoding would hold up a frame by several milliseconds). A clip already
  // cached is ready at once; one decoded this way is not cached.
  static std::shared_future<std::shared_ptr<AudioClip>> LoadAudioClipSoon(const std::string& resourcePath);

  // SetOutputSize: picks the density for this output size (1x when the letter-boxed canvas
  // is drawn at 0.75 or more of its 1080 x 1920 reference, else 0.5x). Cached art of the
  // other density stays valid; new loads use the new one.
  static void SetOutputSize(Vector2Int outputPixels);
  // SetLargestScale: the largest density this install ships (1.0 by default; the browser
  // build ships the small set alone, 0.5, so a large screen never asks for pages that would
  // only fall back). Takes effect at the next SetOutputSize.
  static void SetLargestScale(float scale);
  // PreferredScale: 1.0 or 0.5.
  static float PreferredScale();

  // IsSafeResourcePath: the confinement rule above.
  static bool IsSafeResourcePath(std::string_view resourcePath);

  // FindFile: the existing file for the path and suffix, trying the preferred density
  // first when `densityFolders` is set. Nothing when refused or missing.
  static std::optional<std::filesystem::path> FindFile(std::string_view resourcePath, std::string_view suffix,
                                                       bool densityFolders);

  // UnloadAll: forgets every atlas, texture and clip the current runtime cached and drops
  // the renderer copies of cached textures (call before the renderer is destroyed).
  // Objects still held by callers stay valid.
  static void UnloadAll();
};

}  // namespace engine
