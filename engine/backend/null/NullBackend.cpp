/*
 * Stands in for the renderer, platform, fonts and audio with predictable results and no devices.
 * Draw calls are recorded in a current list that EndFrame turns into the last finished frame; text
 * sizes follow from character counts. The clock moves forward when a wait times out, and voices
 * end by comparing times, so nothing here really sleeps or plays.
 */
#include "engine/backend/null/NullBackend.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {
// Counts the bytes that do not continue a UTF-8 sequence (10xxxxxx), so a two-byte letter counts
// once.
int CountCodepoints(std::string_view utf8) {
  int count = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

// ----- NullRenderBackend -----

std::unique_ptr<BackendTexture> NullRenderBackend::CreateTexture(const PixelImage& image) {
  if (image.Empty()) return nullptr;
  return std::make_unique<NullTexture>(image.width, image.height, ++texturesCreated_);
}

void NullRenderBackend::BeginFrame(Color clear) {
  clear_ = clear;
  // A clip rectangle left set in one frame does not carry over into the next.
  clip_.reset();
  current_.clear();
}

void NullRenderBackend::DrawTexture(const BackendTexture& texture, const RectInt& source,
                                    const std::array<Vector2, 4>& corners, Color tint) {
  RecordedDraw draw;
  draw.kind = RecordedDraw::Kind::Texture;
  // Only the address is recorded, so the texture must still exist if a reader of the record
  // follows the pointer.
  draw.texture = &texture;
  draw.source = source;
  draw.corners = corners;
  draw.tint = tint;
  draw.clip = clip_;
  current_.push_back(std::move(draw));
}

void NullRenderBackend::DrawGeometry(const BackendTexture* texture, std::span<const DrawVertex> vertices,
                                     std::span<const int> indices) {
  RecordedDraw draw;
  draw.kind = RecordedDraw::Kind::Geometry;
  draw.texture = texture;
  // The spans belong to the caller and may be gone after this call, so their contents are copied.
  draw.vertices.assign(vertices.begin(), vertices.end());
  draw.indices.assign(indices.begin(), indices.end());
  draw.clip = clip_;
  if (!vertices.empty()) draw.tint = vertices.front().color;
  current_.push_back(std::move(draw));
}

void NullRenderBackend::EndFrame() {
  last_ = std::move(current_);
  // A moved-from vector has an unspecified state; clearing it makes it surely empty.
  current_.clear();
  ++frames_;
}

PixelImage NullRenderBackend::ReadPixels() {
  PixelImage image;
  if (frames_ == 0) return image;
  image.width = size_.x;
  image.height = size_.y;
  image.rgba.resize(static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y) * 4);
  // Recorded draws are not rasterised: each pixel gets the latest clear colour, fully opaque.
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    image.rgba[i] = ToByte(clear_.r);
    image.rgba[i + 1] = ToByte(clear_.g);
    image.rgba[i + 2] = ToByte(clear_.b);
    image.rgba[i + 3] = 255;
  }
  return image;
}

// ----- NullPlatformBackend -----

std::vector<InputEvent> NullPlatformBackend::PollEvents() {
  std::vector<InputEvent> events = std::move(queued_);
  queued_.clear();
  return events;
}

bool NullPlatformBackend::WaitForEvents(double timeoutSeconds) {
  waits_.push_back(timeoutSeconds);
  // Queued events are tested first, so a pending wake is not used up by them and ends a later
  // wait.
  if (!queued_.empty() || std::exchange(woken_, false)) return true;
  // Simulates the whole timeout passing. A negative timeout, meaning no limit, returns at once and
  // leaves the clock alone.
  if (timeoutSeconds > 0) now_ += timeoutSeconds;
  return false;
}

// ----- NullFontBackend -----

Vector2Int NullFontBackend::MeasureText(std::string_view utf8, const FontStyle& style) {
  // Each character is half the pixel size wide: five at size 32 measure 80 by 32. Multiplying
  // before the integer division loses at most half a pixel for the whole line.
  return {CountCodepoints(utf8) * style.pixelSize / 2, style.pixelSize};
}

PixelImage NullFontBackend::RenderText(std::string_view utf8, const FontStyle& style) {
  ++renders_;
  PixelImage image;
  Vector2Int size = MeasureText(utf8, style);
  if (size.x <= 0) return image;
  image.width = size.x;
  image.height = size.y;
  image.rgba.assign(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4, 255);
  return image;
}

// ----- NullAudioBackend -----

std::shared_ptr<BackendSound> NullAudioBackend::LoadSound(const std::string& path) {
  // A path containing "missing" lets a caller exercise the failed load without any file.
  if (path.find("missing") != std::string::npos) return nullptr;
  return std::make_shared<NullSound>(1.0);
}

int NullAudioBackend::Play(const std::shared_ptr<BackendSound>& sound, bool loop, float volume) {
  if (!sound) return -1;
  int voice = nextVoice_++;
  voices_[voice] = {sound, loop, volume, Now(), false};
  return voice;
}

void NullAudioBackend::Stop(int voice) {
  // The entry stays in the map, marked as stopped; an unknown id is ignored.
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.stopped = true;
}

bool NullAudioBackend::IsPlaying(int voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.stopped) return false;
  // A looping voice ends only through Stop; others end once the clock has moved on by the sound's
  // length.
  return it->second.loop || Now() - it->second.startedAt < it->second.sound->LengthSeconds();
}

void NullAudioBackend::SetVolume(int voice, float volume) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

}  // namespace engine
