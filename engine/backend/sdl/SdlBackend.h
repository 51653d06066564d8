#pragma once
// SdlBackend: the game's real backend on SDL2: a resizable window, or an offscreen target
// with --headless (SDL's "offscreen" video driver), with a selectable renderer, SDL_ttf
// text and SDL_mixer sound. This header includes no SDL header, so main() can use it.
//
// Sections: options and their parsing; the no-display message; SdlPlatform.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/backend/AudioBackend.h"
#include "engine/backend/FontBackend.h"
#include "engine/backend/PlatformBackend.h"
#include "engine/backend/RenderBackend.h"
#include "engine/backend/sdl/SdlWindowPlacement.h"

namespace engine {

// ---- Options ------------------------------------------------------------------------

// RendererKind: SDL's accelerated renderer (OpenGL: what a phone or desktop GPU runs),
// SDL's software renderer, or by default the accelerated one when it runs on a GPU and the
// software one when GL would only be Mesa's CPU rasteriser (slower, and erratic under load).
enum class RendererKind { Default, Software, Accelerated };

struct SdlOptions {
  bool headless = false;  // offscreen video driver: no window, nothing shown
  RendererKind renderer = RendererKind::Default;
  int width = 540;        // offscreen target size in pixels, and the window's with --window-size
  int height = 960;
  bool sizeGiven = false; // --window-size: else a window fits the display (SdlWindowPlacement)
  std::optional<WindowRect> remembered;  // the window the player left last time, if any
  std::string title = "Frillora";
  bool vsync = true;      // the accelerated renderer presents in step with the display (never headless)
  bool audio = true;      // false: never open an audio device
};

// ParseRendererKind: "software", "accelerated" or "default" (also "auto"); nothing else.
std::optional<RendererKind> ParseRendererKind(std::string_view name);
const char* RendererKindName(RendererKind kind);

// ApplyEnvironment: FRILLORA_RENDERER=software|accelerated sets the renderer (an unknown
// value is logged and ignored). Flags applied afterwards win over it.
void ApplyEnvironment(SdlOptions* options);

// ConsumeSdlArgument: reads the backend's flags at argv[*index]: --headless,
// --renderer NAME (also --renderer=NAME), --window-size WxH. Advances *index past a value
// it used. Returns false when argv[*index] is not one of them; on a bad value returns
// true and sets *error.
bool ConsumeSdlArgument(int argc, const char* const* argv, int* index, SdlOptions* options, std::string* error);

// The lines main() adds to its --help text for these flags.
extern const char* const kSdlUsage;

// ---- No display -----------------------------------------------------------------------

// NoDisplayMessage: what to tell the player when no window can be opened: the reason,
// what the platform finds missing (os::MissingDisplay) when the reason does not say it,
// and the advice to run with --headless.
std::string NoDisplayMessage(std::string_view reason);

// ShowStartupErrorBox: the reason the game could not start (no renderer, no font) in a
// message box of its own, for a player who started it from a menu; does nothing where no
// box can be shown (no display) and waits until it is closed otherwise.
void ShowStartupErrorBox(const std::string& message);

// ---- SdlPlatform -----------------------------------------------------------------------

class SdlPlatform : public PlatformBackend {
 public:
  // Create: initialises SDL, opens the window (or offscreen target) and the renderer,
  // fonts and (when a device exists) audio. Null with *error set when no window can be
  // opened or no renderer works. Without --headless (and without SDL_VIDEODRIVER chosen
  // by hand) a window nobody would see counts as none: no display named (os::MissingDisplay)
  // or one named that does not answer, where SDL would fall back to drawing offscreen.
  // The message then comes from NoDisplayMessage.
  static std::unique_ptr<SdlPlatform> Create(const SdlOptions& options, std::string* error);
  // Closes everything it opened; textures still alive afterwards become inert.
  ~SdlPlatform() override;

  // Fonts: the text backend (always present).
  virtual FontBackend& Fonts() = 0;
  // Audio: the sound backend, or null when there is no audio device or audio is off.
  virtual AudioBackend* Audio() = 0;
  // ActiveRenderer: the renderer actually in use (Default resolved).
  virtual RendererKind ActiveRenderer() const = 0;
  // RendererDescription: the SDL driver name, and the GL renderer string when there is one.
  virtual std::string RendererDescription() const = 0;
  // IsHeadless: running on the offscreen driver.
  virtual bool IsHeadless() const = 0;
  // WindowPlacement: the window's position and size now, to open it so next time; nothing
  // headless or in full screen.
  virtual std::optional<WindowRect> WindowPlacement() const = 0;
  // PrepareToExit: the process is about to end: the sound stops now, before the scenes go.
  // Where the platform is torn down after all (builds that check for leaks), closing the
  // audio device then waits 50 to 80 ms for SDL's audio thread.
  virtual void PrepareToExit() = 0;
  // FinishDrawing: waits until the renderer has carried out every call so far (a GL
  // renderer queues them). For timing frames; a frame never needs it.
  virtual void FinishDrawing() = 0;

 protected:
  SdlPlatform() = default;
};

}  // namespace engine
