#pragma once
// NullBackend: an in-memory backend for unit tests. Nothing is drawn or played: draw
// calls are recorded, time moves only when told to, input comes from a script of events,
// and text is measured with a fixed advance per character.
//
// Sections: NullRenderBackend, NullPlatformBackend, NullFontBackend, NullAudioBackend,
// NullBackend (all four together, ready to hand to a Runtime).

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/AudioBackend.h"
#include "engine/backend/FontBackend.h"
#include "engine/backend/PlatformBackend.h"
#include "engine/backend/RenderBackend.h"
#include "engine/core/Runtime.h"

namespace engine {

class NullTexture : public BackendTexture {
 public:
  NullTexture(int width, int height, int serial) : width_(width), height_(height), serial_(serial) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  int Serial() const { return serial_; }

 private:
  int width_, height_, serial_;
};

// One recorded draw call. Geometry calls keep their vertices; texture calls their quad.
struct RecordedDraw {
  enum class Kind { Texture, Geometry } kind = Kind::Texture;
  const BackendTexture* texture = nullptr;
  RectInt source;
  std::array<Vector2, 4> corners{};
  Color tint;
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  std::optional<RectInt> clip;
};

class NullRenderBackend : public RenderBackend {
 public:
  explicit NullRenderBackend(Vector2Int outputSize = {540, 960}) : size_(outputSize) {}
  std::unique_ptr<BackendTexture> CreateTexture(const PixelImage& image) override;
  Vector2Int OutputSize() const override { return size_; }
  void SetOutputSize(Vector2Int size) { size_ = size; }
  void BeginFrame(Color clear) override;
  void DrawTexture(const BackendTexture& texture, const RectInt& source, const std::array<Vector2, 4>& corners,
                   Color tint) override;
  void DrawGeometry(const BackendTexture* texture, std::span<const DrawVertex> vertices,
                    std::span<const int> indices) override;
  void SetClipRect(const std::optional<RectInt>& clip) override { clip_ = clip; }
  void EndFrame() override;
  // ReadPixels: a frame of the output size filled with the clear colour.
  PixelImage ReadPixels() override;

  // The draw calls of the last finished frame, and of the one being drawn.
  const std::vector<RecordedDraw>& LastFrame() const { return last_; }
  int FramesPresented() const { return frames_; }
  int TexturesCreated() const { return texturesCreated_; }

 private:
  Vector2Int size_;
  Color clear_;
  std::optional<RectInt> clip_;
  std::vector<RecordedDraw> current_, last_;
  int frames_ = 0;
  int texturesCreated_ = 0;
};

class NullPlatformBackend : public PlatformBackend {
 public:
  explicit NullPlatformBackend(RenderBackend& renderer) : renderer_(renderer) {}
  std::vector<InputEvent> PollEvents() override;
  double NowSeconds() const override { return now_; }
  RenderBackend& Renderer() override { return renderer_; }
  void StartTextInput() override { textInput_ = true; }
  void StopTextInput() override { textInput_ = false; }
  void SetTextInputRect(const RectInt& outputRect) override { textInputRect_ = outputRect; }
  void SetFullscreen(bool fullscreen) override { fullscreen_ = fullscreen; }
  bool IsFullscreen() const override { return fullscreen_; }
  bool SetClipboardText(const std::string& text) override {
    clipboard_ = text;
    return true;
  }

  // Frame pacing on the test clock: a wait with events queued (or after a wake) ends at
  // once; one with a timeout moves the clock on by it; one without a limit returns at once
  // and is counted, because nothing else could ever end it. Sleeps move the clock on.
  bool WaitForEvents(double timeoutSeconds) override;
  void WakeFromAnyThread() override { woken_ = true; }
  void SleepUntil(double seconds) override { now_ = std::max(now_, seconds); }
  // Waits: the timeout of every WaitForEvents so far (negative: no limit).
  const std::vector<double>& Waits() const { return waits_; }

  // Advance: moves the clock on. Queue: events handed out by the next PollEvents.
  void Advance(double seconds) { now_ += seconds; }
  void Queue(InputEvent event) { queued_.push_back(std::move(event)); }
  bool IsTextInputActive() const { return textInput_; }
  const RectInt& TextInputRect() const { return textInputRect_; }
  const std::string& Clipboard() const { return clipboard_; }

 private:
  RenderBackend& renderer_;
  double now_ = 0;
  bool woken_ = false;
  std::vector<double> waits_;
  std::vector<InputEvent> queued_;
  bool textInput_ = false;
  RectInt textInputRect_;
  bool fullscreen_ = false;
  std::string clipboard_;
};

// Every UTF-8 character advances half the pixel size; a line is the pixel size high.
class NullFontBackend : public FontBackend {
 public:
  Vector2Int MeasureText(std::string_view utf8, const FontStyle& style) override;
  PixelImage RenderText(std::string_view utf8, const FontStyle& style) override;
  int MissingGlyphs(std::string_view) override { return 0; }
  int RenderCount() const { return renders_; }

 private:
  int renders_ = 0;
};

class NullSound : public BackendSound {
 public:
  explicit NullSound(double length) : length_(length) {}
  double LengthSeconds() const override { return length_; }

 private:
  double length_;
};

// Voices "play" for the sound's length of the platform clock; loops until stopped.
class NullAudioBackend : public AudioBackend {
 public:
  explicit NullAudioBackend(const PlatformBackend* clock = nullptr) : clock_(clock) {}
  // LoadSound: any path gives a one-second sound except those containing "missing".
  std::shared_ptr<BackendSound> LoadSound(const std::string& path) override;
  int Play(const std::shared_ptr<BackendSound>& sound, bool loop, float volume) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetVolume(int voice, float volume) override;

  struct Voice {
    std::shared_ptr<BackendSound> sound;
    bool loop = false;
    float volume = 1;
    double startedAt = 0;
    bool stopped = false;
  };
  const std::map<int, Voice>& Voices() const { return voices_; }
  int PlayCount() const { return nextVoice_; }

 private:
  double Now() const { return clock_ != nullptr ? clock_->NowSeconds() : 0.0; }
  const PlatformBackend* clock_;
  std::map<int, Voice> voices_;
  int nextVoice_ = 0;
};

// NullBackend: the four together. Backends() is what a Runtime takes.
struct NullBackend {
  explicit NullBackend(Vector2Int outputSize = {540, 960})
      : renderer(outputSize), platform(renderer), audio(&platform) {}
  RuntimeBackends Backends() { return {&platform, &renderer, &fonts, &audio}; }

  NullRenderBackend renderer;
  NullPlatformBackend platform;
  NullFontBackend fonts;
  NullAudioBackend audio;
};

}  // namespace engine
