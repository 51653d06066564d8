/*
 * Turns resource paths into atlases, textures and audio clips and shares them through the current
 * runtime's ResourceCache. The blocking loads look in the cache under its mutex, do the file work
 * with the mutex released, then lock again to insert; if another thread was first, its object is
 * returned. Atlases and textures come in two densities, 1x and 0.5x: SetOutputSize picks the
 * preferred one, and the other stands in when a file is missing or damaged.
 */
#include "engine/io/Resources.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/DataPaths.h"
#include "engine/io/ResourceCache.h"
#include "engine/render/AtlasLoader.h"
#include "engine/render/PageFallback.h"
#include "engine/render/PngCodec.h"
#include "engine/render/TextureWarmer.h"
#include "engine/render/WorkerPool.h"

namespace engine {
namespace {

using Cache = ResourceCache;

Cache& TheCache() { return Runtime::Current().GetSystem<ResourceCache>(); }

// The density follows the one window of the process (the platform sets it before any
// runtime exists), so it is not part of a runtime's cache.
std::atomic<float> preferredScale{1.0f};
std::atomic<float> largestScale{1.0f};  // SetLargestScale

const char* DensityFolder(float scale) { return scale >= 1.0f ? "1x" : "0.5x"; }

// Path "ui/shop" at scale 1.0 becomes "1x:ui/shop", so both densities of one path can be cached
// side by side.
std::string CacheKey(float scale, const std::string& path) { return std::string(DensityFolder(scale)) + ":" + path; }

float OtherScale(float scale) { return scale >= 1.0f ? 0.5f : 1.0f; }

std::filesystem::path IndexFile(float scale, const std::string& resourcePath) {
  return DataPaths::ResourcesPath() / DensityFolder(scale) / (resourcePath + ".atlas.json");
}

// LoadAtlasAt: the atlas of that density; a page that fails to decode is drawn from the
// other density's (AtlasLoader).
std::shared_ptr<SpriteAtlas> LoadAtlasAt(float scale, const std::string& resourcePath, std::string* error) {
  return LoadAtlasFromIndex(IndexFile(scale, resourcePath), error, IndexFile(OtherScale(scale), resourcePath));
}

std::shared_ptr<SpriteAtlas> LoadAtlasUncached(const std::string& resourcePath) {
  if (!Resources::IsSafeResourcePath(resourcePath)) {
    LogWarning("resource path refused: " + resourcePath);
    return nullptr;
  }
  // The preferred density first; a damaged index or page there falls back to the other
  // density's intact art (drawn scaled) rather than to no art at all.
  const float preferred = Resources::PreferredScale();
  // An index that exists but does not load is logged in the loop. This flag separates that case
  // from a missing atlas, so the not-found warning appears only when neither density has an index.
  bool found = false;
  for (float scale : {preferred, OtherScale(preferred)}) {
    std::error_code ignored;
    if (!std::filesystem::exists(IndexFile(scale, resourcePath), ignored)) continue;
    found = true;
    std::string error;
    std::shared_ptr<SpriteAtlas> atlas = LoadAtlasAt(scale, resourcePath, &error);
    if (atlas) return atlas;
    LogWarning("atlas " + resourcePath + " (" + DensityFolder(scale) + ") cannot be loaded: " + error);
  }
  if (!found) LogWarning("atlas not found: " + resourcePath);
  return nullptr;
}

}  // namespace

// Splits the path at '/' and refuses an empty, "." or ".." part: "ui/shop" gives "ui" and "shop"
// and passes, "ui/../x" stops at "..", and "ui//x" at the empty part. Only the text is examined,
// not the disk.
bool Resources::IsSafeResourcePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

// Returns the first candidate that is a regular file, the preferred density before the other. A
// missing file gives nothing and no log line, so callers write that warning; a refused path is
// logged here.
std::optional<std::filesystem::path> Resources::FindFile(std::string_view resourcePath, std::string_view suffix,
                                                         bool densityFolders) {
  if (!IsSafeResourcePath(resourcePath)) {
    LogWarning("resource path refused: " + std::string(resourcePath));
    return std::nullopt;
  }
  const std::filesystem::path root = DataPaths::ResourcesPath();
  const std::string relative = std::string(resourcePath) + std::string(suffix);
  std::vector<std::filesystem::path> candidates;
  if (densityFolders) {
    const float preferred = PreferredScale();
    candidates.push_back(root / DensityFolder(preferred) / relative);
    candidates.push_back(root / DensityFolder(preferred >= 1.0f ? 0.5f : 1.0f) / relative);
  } else {
    candidates.push_back(root / relative);
  }
  for (const std::filesystem::path& candidate : candidates) {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(candidate, ignored)) return candidate;
  }
  return std::nullopt;
}

std::shared_ptr<SpriteAtlas> Resources::LoadAtlas(const std::string& resourcePath) {
  Cache& cache = TheCache();
  const std::string key = CacheKey(PreferredScale(), resourcePath);
  {
    std::lock_guard<std::mutex> lock(cache.mutex);
    if (auto found = cache.atlases.find(key); found != cache.atlases.end()) return found->second;
  }
  // Parse outside the lock: a prefetch on another thread must not stall the frame.
  std::shared_ptr<SpriteAtlas> atlas = LoadAtlasUncached(resourcePath);
  if (!atlas) return nullptr;
  std::lock_guard<std::mutex> lock(cache.mutex);
  // Two threads may have loaded it at once; keep the first so sprites stay shared.
  return cache.atlases.emplace(key, atlas).first->second;
}

// Tries 1x before 0.5x whatever the preferred scale is, and caches under the density whose index
// was used. The keys are those of LoadAtlas, so the two methods reuse each other's atlases.
std::shared_ptr<SpriteAtlas> Resources::LoadBestAtlas(const std::string& resourcePath) {
  if (!IsSafeResourcePath(resourcePath)) {
    LogWarning("resource path refused: " + resourcePath);
    return nullptr;
  }
  Cache& cache = TheCache();
  for (float scale : {1.0f, 0.5f}) {
    const std::string key = CacheKey(scale, resourcePath);
    {
      std::lock_guard<std::mutex> lock(cache.mutex);
      if (auto found = cache.atlases.find(key); found != cache.atlases.end()) return found->second;
    }
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(IndexFile(scale, resourcePath), ignored)) continue;
    std::string error;
    std::shared_ptr<SpriteAtlas> atlas = LoadAtlasAt(scale, resourcePath, &error);
    if (!atlas) {
      LogWarning("atlas " + resourcePath + " cannot be loaded: " + error);
      continue;
    }
    std::lock_guard<std::mutex> lock(cache.mutex);
    return cache.atlases.emplace(key, atlas).first->second;
  }
  LogWarning("atlas not found: " + resourcePath);
  return nullptr;
}

// The cache keeps the atlas alive after this local pointer goes, so a later LoadAtlas at the same
// density finds it with decoding already started.
void Resources::PrefetchAtlas(const std::string& resourcePath) {
  if (std::shared_ptr<SpriteAtlas> atlas = LoadAtlas(resourcePath)) {
    StartDecodingPages(*atlas);
    if (TextureWarmer* warmer = Runtime::Current().FindSystem<TextureWarmer>()) warmer->Queue(*atlas);
  }
}

std::shared_ptr<Texture> Resources::LoadTexture(const std::string& resourcePath) {
  Cache& cache = TheCache();
  const std::string key = CacheKey(PreferredScale(), resourcePath);
  {
    std::lock_guard<std::mutex> lock(cache.mutex);
    if (auto found = cache.textures.find(key); found != cache.textures.end()) return found->second;
  }
  std::optional<std::filesystem::path> file = FindFile(resourcePath, ".png", true);
  std::optional<PngHeader> header;
  if (file) header = ReadPngHeader(*file);
  if (!header) {
    LogWarning("texture not found or not a PNG: " + resourcePath);
    return nullptr;
  }
  // A file that fails to decode after all gives way to the other density's, scaled.
  auto fileAt = [&](float scale) { return DataPaths::ResourcesPath() / DensityFolder(scale) / (resourcePath + ".png"); };
  const float preferred = PreferredScale();
  const std::filesystem::path other = *file == fileAt(preferred) ? fileAt(OtherScale(preferred)) : fileAt(preferred);
  auto texture = std::make_shared<Texture>(
      header->width, header->height,
      [path = *file, other, width = header->width, height = header->height] {
        PixelImage pixels = DecodePngFile(path);
        if (pixels.width == width && pixels.height == height) return pixels;
        if (PngDecodesAbandoned()) return PixelImage{};  // the game is ending, not damaged art
        pixels = ScaledImage(DecodePngFile(other), width, height);
        if (pixels.Empty()) {
          LogError("texture " + path.string() + " cannot be decoded in either density");
        } else {
          LogWarning("texture " + path.string() + " cannot be decoded; " + other.string() + " is drawn instead");
        }
        return pixels;
      },
      file->string());
  texture->StartDecode();
  std::lock_guard<std::mutex> lock(cache.mutex);
  return cache.textures.emplace(key, texture).first->second;
}

namespace {

// FindClipFile: the clip's file, WAV first; a warning when there is none.
std::optional<std::filesystem::path> FindClipFile(const std::string& resourcePath) {
  std::optional<std::filesystem::path> file = Resources::FindFile(resourcePath, ".wav", false);
  if (!file) file = Resources::FindFile(resourcePath, ".ogg", false);
  if (!file) LogWarning("audio clip not found: " + resourcePath);
  return file;
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so "click" stays whole while
// "sfx/ui/click" gives "click".
std::string ClipName(const std::string& resourcePath) { return resourcePath.substr(resourcePath.rfind('/') + 1); }

}  // namespace

// Clips are keyed by the bare path, as they have no density. A missing file gives null, but a
// missing backend or a failed decode gives a named clip without sound, which is not cached, so the
// next call tries again.
std::shared_ptr<AudioClip> Resources::LoadAudioClip(const std::string& resourcePath) {
  Cache& cache = TheCache();
  {
    std::lock_guard<std::mutex> lock(cache.mutex);
    if (auto found = cache.clips.find(resourcePath); found != cache.clips.end()) return found->second;
  }
  std::optional<std::filesystem::path> file = FindClipFile(resourcePath);
  if (!file) return nullptr;
  std::shared_ptr<BackendSound> sound;
  if (AudioBackend* backend = AudioSystem::Backend()) {
    sound = backend->LoadSound(file->string());
    if (!sound) LogWarning("audio clip cannot be decoded: " + resourcePath);
  }
  std::string name = ClipName(resourcePath);
  auto clip = std::make_shared<AudioClip>(std::move(name), std::move(sound));
  // A clip loaded without a backend stays silent; cache only clips that have sound, so a
  // backend set later still gets to decode them.
  if (!clip->Sound()) return clip;
  std::lock_guard<std::mutex> lock(cache.mutex);
  return cache.clips.emplace(resourcePath, clip).first->second;
}

// The future is ready at once for a cached clip, a missing file (null) or a missing backend (a
// silent clip); otherwise a worker fills it. The decoded clip reaches the caller through the
// future alone and is not put into the cache here.
std::shared_future<std::shared_ptr<AudioClip>> Resources::LoadAudioClipSoon(const std::string& resourcePath) {
  std::promise<std::shared_ptr<AudioClip>> now;
  {
    Cache& cache = TheCache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    if (auto found = cache.clips.find(resourcePath); found != cache.clips.end()) {
      now.set_value(found->second);
      return now.get_future().share();
    }
  }
  std::optional<std::filesystem::path> file = FindClipFile(resourcePath);
  if (!file) {
    now.set_value(nullptr);
    return now.get_future().share();
  }
  std::string name = ClipName(resourcePath);
  AudioBackend* backend = AudioSystem::Backend();
  if (backend == nullptr) {
    now.set_value(std::make_shared<AudioClip>(std::move(name), nullptr));
    return now.get_future().share();
  }
  // std::promise can only be moved, so a shared_ptr holds it and keeps the lambda copyable. If the
  // job is dropped unrun, the promise dies without a value and get() on the future throws
  // std::future_error.
  auto later = std::make_shared<std::promise<std::shared_ptr<AudioClip>>>();
  std::shared_future<std::shared_ptr<AudioClip>> result = later->get_future().share();
  WorkerPool::Shared().Post(
      [later, backend, path = file->string(), name = std::move(name), resourcePath] {
        std::shared_ptr<BackendSound> sound = AudioSystem::LoadSoundWith(backend, path);
        if (!sound) LogWarning("audio clip cannot be decoded: " + resourcePath);
        later->set_value(std::make_shared<AudioClip>(name, std::move(sound)));
      },
      WorkerPool::Job::MayBeAbandoned);
  return result;
}

// The tighter side against 1080x1920 decides. An output of 810x1440 gives 0.75 on both sides and
// picks 1x if the largest scale allows it; 1080x1200 gives 1.0 and 0.625, so 0.5x is picked. A
// zero or negative side leaves the scale as it was.
void Resources::SetOutputSize(Vector2Int output) {
  if (output.x <= 0 || output.y <= 0) return;
  const float canvasScale = std::min(static_cast<float>(output.x) / 1080.0f, static_cast<float>(output.y) / 1920.0f);
  preferredScale.store(canvasScale >= 0.75f && largestScale.load() >= 1.0f ? 1.0f : 0.5f);
}

// Stores the cap only; preferredScale follows at the next SetOutputSize, so set the cap before
// calling that.
void Resources::SetLargestScale(float scale) { largestScale.store(scale >= 1.0f ? 1.0f : 0.5f); }

float Resources::PreferredScale() { return preferredScale.load(); }

void Resources::UnloadAll() {
  // No runtime, nothing cached: the caches went with their runtimes.
  if (!Runtime::HasCurrent()) return;
  TheCache().Clear();
}

// The maps are swapped out under the lock and their art is released after it, so a thread that
// looks something up does not wait for the release work.
void ResourceCache::Clear() {
  std::map<std::string, std::shared_ptr<SpriteAtlas>> droppedAtlases;
  std::map<std::string, std::shared_ptr<Texture>> droppedTextures;
  {
    std::lock_guard<std::mutex> lock(mutex);
    droppedAtlases.swap(atlases);
    droppedTextures.swap(textures);
    clips.clear();
  }
  // Dropping the pointers would not be enough, since art still held elsewhere stays alive; its
  // renderer copy is therefore released explicitly. Atlas textures are reached through their
  // sprites, and a sprite may have none.
  for (auto& [key, atlas] : droppedAtlases)
    for (const std::shared_ptr<Sprite>& sprite : atlas->GetSprites())
      if (sprite->texture) sprite->texture->ReleaseBackendTexture();
  for (auto& [key, texture] : droppedTextures) texture->ReleaseBackendTexture();
}

}  // namespace engine
