// SdlPlatform: SDL initialisation, the window or offscreen target, the choice of renderer,
// event translation, the clock and desktop services.

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl/SdlAudioBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlBrowserTextField.h"
#include "engine/backend/sdl/SdlDisplayDensity.h"
#include "engine/backend/sdl/SdlFontBackend.h"
#include "engine/backend/sdl/SdlFullscreen.h"
#include "engine/backend/sdl/SdlLeakCheck.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Log.h"
#include "engine/io/DataPaths.h"
#include "engine/io/Resources.h"
#include "engine/platform/Application.h"
#include "engine/platform/OperatingSystem.h"
#include "engine/render/PngCodec.h"

namespace engine {
namespace {

KeyCode ToKeyCode(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_AC_BACK: return KeyCode::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Enter;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_F11: return KeyCode::F11;
    default: return KeyCode::Unknown;
  }
}

// The GL_RENDERER string of the current context, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
std::string GlRendererName() {
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return {};
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString(kGlRenderer);
  return name != nullptr ? reinterpret_cast<const char*>(name) : std::string();
}

// SDL's drivers that draw where nobody sees: SDL falls back to them when no display answers.
bool ShowsNothing(const char* videoDriver) {
  return videoDriver != nullptr && (std::strcmp(videoDriver, "offscreen") == 0 || std::strcmp(videoDriver, "dummy") == 0);
}

bool VideoDriverChosenByHand() {
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  return chosen != nullptr && chosen[0] != '\0';
}

bool IsCpuRasteriser(const std::string& glRenderer) {
  return glRenderer.find("llvmpipe") != std::string::npos || glRenderer.find("softpipe") != std::string::npos ||
         glRenderer.find("swrast") != std::string::npos || glRenderer.find("Software") != std::string::npos;
}

// WarmUp: one throw-away frame through every drawing path the renderer backend uses, so a
// GL driver compiles its shaders now rather than during the first real frame.
void WarmUp(SDL_Renderer* renderer) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SdlRenderer::kTextureFormat, SDL_TEXTUREACCESS_STATIC, 1, 1);
  const Uint32 white = 0xffffffffu;
  if (texture != nullptr) SDL_UpdateTexture(texture, nullptr, &white, 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_RenderClear(renderer);
  const SDL_FRect target{0, 0, 1, 1};
  SDL_RenderCopyF(renderer, texture, nullptr, &target);
  SDL_RenderCopyExF(renderer, texture, nullptr, &target, 0.0, nullptr, SDL_FLIP_HORIZONTAL);
  const SDL_Vertex triangle[3] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                                  {{1, 0}, {255, 255, 255, 255}, {1, 0}},
                                  {{0, 1}, {255, 255, 255, 255}, {0, 1}}};
  SDL_RenderGeometry(renderer, texture, triangle, 3, nullptr, 0);
  SDL_RenderGeometry(renderer, nullptr, triangle, 3, nullptr, 0);
  SDL_RenderPresent(renderer);
  if (texture != nullptr) SDL_DestroyTexture(texture);
}

// WrappedForBox: the message in lines of at most 60 bytes, broken at spaces: SDL's message
// box on X is as wide as its longest line, which would run off a small screen.
std::string WrappedForBox(const std::string& message) {
  constexpr std::size_t kWidth = 60;
  std::string wrapped;
  std::size_t lineStart = 0;
  std::size_t lastSpace = std::string::npos;
  for (char c : message) {
    if (c == '\n') {
      wrapped += c;
      lineStart = wrapped.size();
      lastSpace = std::string::npos;
      continue;
    }
    if (c == ' ') lastSpace = wrapped.size();
    wrapped += c;
    if (wrapped.size() - lineStart > kWidth && lastSpace != std::string::npos && lastSpace >= lineStart) {
      wrapped[lastSpace] = '\n';
      lineStart = lastSpace + 1;
      lastSpace = std::string::npos;
    }
  }
  return wrapped;
}

}  // namespace

void ShowStartupErrorBox(const std::string& message) {
  if (os::MissingDisplay()) return;  // no display at all: standard error is all there is
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Frillora", WrappedForBox(message).c_str(), nullptr) != 0)
    LogWarning(std::string("the message could not be shown in a window: ") + SDL_GetError());
}

namespace {

#ifndef __EMSCRIPTEN__
// PlaceWindow: the window the player left, when it still lies on a display; else one
// that fits the first display (SdlWindowPlacement).
WindowRect PlaceWindow(const std::optional<WindowRect>& remembered) {
  std::vector<WindowRect> areas;
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(display, &bounds) == 0) areas.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
  }
  if (areas.empty()) return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960};
  if (remembered)
    if (std::optional<WindowRect> kept = RememberedWindowOn(*remembered, areas)) return *kept;
  return FitFirstWindow(areas.front(), FirstDisplayDensity());
}
#endif

class SdlPlatformImpl final : public SdlPlatform {
 public:
  ~SdlPlatformImpl() override {
    Application::SetPlatform(nullptr);
    if (AudioSystem::Backend() == audio_.get()) AudioSystem::SetBackend(nullptr);
    // Cached art uploaded to this renderer must let go of it before the renderer goes.
    Resources::UnloadAll();
    audio_.reset();
    fonts_.reset();
    renderer_.reset();
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
  }

  bool Open(const SdlOptions& options, std::string* error) {
    options_ = options;
    // Without a display SDL quietly falls back to its offscreen driver, and the game would
    // run where nobody can see it. Say so instead, unless a video driver was chosen by hand.
    const bool mustShow = !options.headless && !VideoDriverChosenByHand();
    if (std::optional<std::string> missing = os::MissingDisplay(); mustShow && missing) {
      *error = NoDisplayMessage(*missing);
      return false;
    }
    SdlFontBackend::StartLoadingConfiguration();  // meanwhile SDL and the window start
    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Touch and mouse arrive separately: no synthetic mouse events for fingers or back.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    int started = 0;
    {
      // The display drivers SDL tries start D-Bus, which keeps what it allocates until exit.
      [[maybe_unused]] ForeignAllocations displayDrivers;
      started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    }
    if (started != 0) {
      *error = NoDisplayMessage(SDL_GetError());
      return false;
    }
    // So does a display that is named but does not answer (DISPLAY=:97 without an X server).
    if (mustShow && ShowsNothing(SDL_GetCurrentVideoDriver())) {
      const std::string named = os::DisplayName();
      *error = NoDisplayMessage(named.empty() ? "no display answers" : "no display answers at " + named);
      return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.headless) flags |= SDL_WINDOW_HIDDEN;
    WindowRect placed{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
#ifndef __EMSCRIPTEN__
    // In a browser the page sizes the canvas; a desktop window fits its display.
    if (!options.headless && !options.sizeGiven) placed = PlaceWindow(options.remembered);
#endif
    window_ = SDL_CreateWindow(options.title.c_str(), placed.x, placed.y, placed.w, placed.h, flags);
    if (window_ == nullptr) {
      *error = NoDisplayMessage(SDL_GetError());
      return false;
    }
    fullscreen_ = std::make_unique<SdlFullscreen>(window_);
    if (!CreateRenderer(options.renderer, error)) return false;
    // After the renderer: SDL may make the window anew for it, without its icon.
#ifndef __EMSCRIPTEN__
    if (!options.headless) SetWindowIcon();
#endif
    wakeEvent_ = SDL_RegisterEvents(1);
    SDL_StopTextInput();  // SDL starts with text input on; it belongs to focused text fields only

    std::string fontError;
    fonts_ = SdlFontBackend::Create(&fontError);
    if (!fonts_) {
      *error = "frillora: no usable font: " + fontError + " (install fonts-noto-core and fonts-noto-cjk)";
      return false;
    }
    if (options.audio) audio_ = SdlAudioBackend::Create();
    AudioSystem::SetBackend(audio_.get());
    Application::SetPlatform(this);
    Resources::SetOutputSize(renderer_->OutputSize());
    start_ = SDL_GetPerformanceCounter();
    return true;
  }

  std::vector<InputEvent> PollEvents() override {
    std::vector<InputEvent> events = std::move(waited_);
    waited_.clear();
    SDL_Event event;
    if (fullscreen_) fullscreen_->Poll();
    while (SDL_PollEvent(&event) != 0) Translate(event, &events);
    return events;
  }

  bool WaitForEvents(double timeoutSeconds) override {
    SDL_Event event;
    // Whole milliseconds, rounded up: waking a hair early would only mean waiting again.
    int milliseconds = timeoutSeconds < 0 ? -1 : static_cast<int>(std::ceil(timeoutSeconds * 1000.0));
    // The full-screen check a moment after F11 runs when the events are next read.
    if (const int check = fullscreen_ ? fullscreen_->CheckDueIn() : -1; check >= 0)
      milliseconds = milliseconds < 0 ? check : std::min(milliseconds, check);
    if (SDL_WaitEventTimeout(&event, milliseconds) == 0) return false;
    Translate(event, &waited_);  // handed out by the next PollEvents, in order
    return true;
  }

  void WakeFromAnyThread() override {
    // SDL_PushEvent is safe from any thread and ends SDL_WaitEventTimeout at once.
    if (wakeEvent_ == static_cast<Uint32>(-1)) return;
    SDL_Event event{};
    event.type = wakeEvent_;
    SDL_PushEvent(&event);
  }

  void SleepUntil(double seconds) override {
    // A signal (SDL turns SIGTERM and SIGINT into a quit) cuts the sleep short only when
    // it asked to quit: the exit then starts at once instead of at the next refresh.
    for (double remaining = seconds - NowSeconds(); remaining > 0; remaining = seconds - NowSeconds()) {
      const auto whole = static_cast<time_t>(remaining);
      const timespec span{whole, static_cast<long>((remaining - static_cast<double>(whole)) * 1e9)};
      if (nanosleep(&span, nullptr) == 0 || errno != EINTR) return;
      if (SDL_QuitRequested()) return;
    }
  }

  double RefreshSeconds() const override {
    SDL_DisplayMode mode;
    const int display = window_ != nullptr ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (options_.headless || SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) != 0 || mode.refresh_rate <= 0)
      return 1.0 / 60.0;
    return 1.0 / mode.refresh_rate;
  }

  bool PresentWaitsForRefresh() const override { return vsync_; }

  double NowSeconds() const override {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) / static_cast<double>(SDL_GetPerformanceFrequency());
  }

  RenderBackend& Renderer() override { return *renderer_; }
  FontBackend& Fonts() override { return *fonts_; }
  AudioBackend* Audio() override { return audio_.get(); }
  RendererKind ActiveRenderer() const override { return active_; }

  // SetWindowIcon: the window manager's icon (_NET_WM_ICON on X) from the art of the
  // desktop entry's icon; a window without one keeps the system's default.
  void SetWindowIcon() {
    for (const char* density : {"0.5x", "1x"}) {
      const PixelImage icon = DecodePngFile(DataPaths::ResourcesPath() / density / "Icon" / "frillora.png");
      if (icon.Empty()) continue;
      SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
          const_cast<std::uint8_t*>(icon.rgba.data()), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
      if (surface == nullptr) return;
      SDL_SetWindowIcon(window_, surface);  // SDL copies the pixels
      SDL_FreeSurface(surface);
      return;
    }
  }

  void ShowErrorBox(const std::string& message) override {
    if (options_.headless) return;  // nobody would see it, and nobody could close it
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, options_.title.c_str(), WrappedForBox(message).c_str(), window_);
  }

  std::optional<WindowRect> WindowPlacement() const override {
    if (window_ == nullptr || options_.headless) return std::nullopt;
    if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0) return std::nullopt;
    if (fullscreen_ && fullscreen_->IsOn()) return std::nullopt;
    WindowRect rect;
    SDL_GetWindowPosition(window_, &rect.x, &rect.y);
    SDL_GetWindowSize(window_, &rect.w, &rect.h);
    return rect;
  }
  std::string RendererDescription() const override { return description_; }
  bool IsHeadless() const override { return options_.headless; }

  void PrepareToExit() override {
    if (audio_) audio_->SilenceAtExit();
  }

  void FinishDrawing() override {
    // Reading a pixel back makes the driver complete everything queued before it.
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer_->Handle(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  }

#ifdef __EMSCRIPTEN__
  void StartTextInput() override {
    SDL_StartTextInput();
    OpenBrowserTextField();
  }
  void StopTextInput() override {
    SDL_StopTextInput();
    CloseBrowserTextField();
  }
#else
  void StartTextInput() override { SDL_StartTextInput(); }
  void StopTextInput() override { SDL_StopTextInput(); }
#endif

  void SetTextInputRect(const RectInt& rect) override {
    const Vector2 scale = WindowPerOutputPixel();
    SDL_Rect r{static_cast<int>(static_cast<float>(rect.x) * scale.x), static_cast<int>(static_cast<float>(rect.y) * scale.y),
               static_cast<int>(static_cast<float>(rect.width) * scale.x), static_cast<int>(static_cast<float>(rect.height) * scale.y)};
    SDL_SetTextInputRect(&r);
#ifdef __EMSCRIPTEN__
    PlaceBrowserTextField(r);
#endif
  }

  void SetFullscreen(bool fullscreen) override {
    if (fullscreen == IsFullscreen()) return;
    if (options_.headless) {
      headlessFullscreen_ = fullscreen;
      return;
    }
    if (!fullscreen_->Set(fullscreen)) LogWarning(std::string("cannot change full screen: ") + SDL_GetError());
  }
  bool IsFullscreen() const override {
    return options_.headless || !fullscreen_ ? headlessFullscreen_ : fullscreen_->IsOn();
  }

  bool SetClipboardText(const std::string& text) override {
    if (options_.headless) return false;
    return SDL_SetClipboardText(text.c_str()) == 0;
  }
  std::string GetClipboardText() override {
    if (options_.headless || SDL_HasClipboardText() != SDL_TRUE) return {};
    char* text = SDL_GetClipboardText();
    std::string copy = text != nullptr ? text : "";
    SDL_free(text);
    return copy;
  }

  // SDL 2.26 on Linux starts xdg-open in a grandchild and answers once it has forked, so
  // a missing xdg-open still reads as opened here.
  bool OpenURL(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    LogWarning(std::string("SDL cannot open the address: ") + SDL_GetError());
    return false;
  }

 private:
  bool CreateRenderer(RendererKind wanted, std::string* error) {
    // By default a GL that is only Mesa's CPU rasteriser is not used: with art baked for
    // the output SDL's software renderer draws a frame as fast on an idle machine with many
    // cores, and several times faster once other work shares them (bench/RenderBench.cpp).
    // Without a GPU device GL can be nothing else, so it is not even opened (75-140 ms).
    if (wanted == RendererKind::Accelerated || (wanted == RendererKind::Default && os::HasGpuDevice())) {
      Uint32 flags = SDL_RENDERER_ACCELERATED | (options_.vsync && !options_.headless ? SDL_RENDERER_PRESENTVSYNC : 0);
      SDL_Renderer* accelerated = nullptr;
      {
        // Mesa keeps what it allocates for a context (driver options) until exit.
        [[maybe_unused]] ForeignAllocations driver;
        accelerated = SDL_CreateRenderer(window_, -1, flags);
      }
      if (accelerated != nullptr) {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(accelerated, &info);
        const std::string gl = GlRendererName();
        if (wanted == RendererKind::Accelerated || !IsCpuRasteriser(gl)) {
          {
            // ... and what it compiles for the first frame (shaders).
            [[maybe_unused]] ForeignAllocations driver;
            WarmUp(accelerated);
          }
          renderer_ = std::make_unique<SdlRenderer>(accelerated, /*drawIntoTexture=*/true);
          active_ = RendererKind::Accelerated;
          vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
          description_ = std::string(info.name) + (gl.empty() ? "" : " (" + gl + ")");
          return true;
        }
        SDL_DestroyRenderer(accelerated);
      } else if (wanted == RendererKind::Accelerated) {
        LogWarning(std::string("no accelerated renderer (") + SDL_GetError() + "); using the software renderer");
      }
    }
    // Without this, SDL presents the software frame through a GL texture: 30 ms a frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* software = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (software == nullptr) {
      *error = std::string("frillora: no renderer works: ") + SDL_GetError();
      return false;
    }
    renderer_ = std::make_unique<SdlRenderer>(software);
    active_ = RendererKind::Software;
    description_ = "software";
    return true;
  }

  Vector2 WindowPerOutputPixel() const {
    int windowW = 0;
    int windowH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    const Vector2Int output = renderer_->OutputSize();
    if (output.x <= 0 || output.y <= 0) return {1, 1};
    return {static_cast<float>(windowW) / static_cast<float>(output.x),
            static_cast<float>(windowH) / static_cast<float>(output.y)};
  }

  Vector2 MouseToOutput(int x, int y) const {
    const Vector2 scale = WindowPerOutputPixel();
    return {static_cast<float>(x) / scale.x, static_cast<float>(y) / scale.y};
  }

  // Fingers get pointer ids from 1 up, reused once lifted; the mouse is always pointer 0.
  int PointerForFinger(SDL_FingerID finger, bool allocate) {
    auto found = fingers_.find(finger);
    if (found != fingers_.end()) return found->second;
    if (!allocate) return -1;
    int id = 1;
    for (bool taken = true; taken; ++id) {
      taken = false;
      for (const auto& [key, value] : fingers_) taken = taken || value == id;
      if (!taken) break;
    }
    fingers_[finger] = id;
    return id;
  }

  void Translate(const SDL_Event& event, std::vector<InputEvent>* out) {
    InputEvent input;
    switch (event.type) {
      case SDL_QUIT:
        input.type = InputEventType::Quit;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
        input.type = event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp;
        input.pointerId = 0;
        input.position = MouseToOutput(event.button.x, event.button.y);
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        input.type = InputEventType::PointerMove;
        input.pointerId = 0;
        input.position = MouseToOutput(event.motion.x, event.motion.y);
        break;
      case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.y == 0) return;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        input.type = InputEventType::Wheel;
        input.position = MouseToOutput(x, y);
        const int steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        input.wheel = static_cast<float>(steps);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const int id = PointerForFinger(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
        if (id < 0) return;
        const Vector2Int output = renderer_->OutputSize();
        input.type = event.type == SDL_FINGERDOWN   ? InputEventType::PointerDown
                     : event.type == SDL_FINGERUP ? InputEventType::PointerUp
                                                  : InputEventType::PointerMove;
        input.pointerId = id;
        input.position = {event.tfinger.x * static_cast<float>(output.x), event.tfinger.y * static_cast<float>(output.y)};
        if (event.type == SDL_FINGERUP) fingers_.erase(event.tfinger.fingerId);
        break;
      }
      case SDL_KEYDOWN:
        input.type = InputEventType::Key;
        input.key = ToKeyCode(event.key.keysym.sym);
        if ((event.key.keysym.mod & KMOD_CTRL) != 0) {
          const bool shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
          if (event.key.keysym.sym == SDLK_z) input.key = shift ? KeyCode::Redo : KeyCode::Undo;
          if (event.key.keysym.sym == SDLK_y) input.key = KeyCode::Redo;
        }
        if (input.key == KeyCode::Unknown) return;
        break;
      case SDL_TEXTINPUT:
        input.type = InputEventType::TextInput;
        input.text = event.text.text;
        break;
      case SDL_TEXTEDITING:
        input.type = InputEventType::TextEditing;
        input.text = event.edit.text;
        input.editCursor = event.edit.start;
        break;
      case SDL_TEXTEDITING_EXT:
        // Long compositions (a Japanese sentence) come whole here instead of cut at 32 bytes.
        input.type = InputEventType::TextEditing;
        input.text = event.editExt.text != nullptr ? event.editExt.text : "";
        input.editCursor = event.editExt.start;
        SDL_free(event.editExt.text);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED) return;
        {
          input.type = InputEventType::WindowResized;
          const Vector2Int output = renderer_->OutputSize();
          input.position = {static_cast<float>(output.x), static_cast<float>(output.y)};
          Resources::SetOutputSize(output);
        }
        break;
      default:
        return;
    }
    out->push_back(std::move(input));
  }

  SdlOptions options_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<SdlFontBackend> fonts_;
  std::unique_ptr<SdlAudioBackend> audio_;
  RendererKind active_ = RendererKind::Software;
  std::string description_;
  std::unique_ptr<SdlFullscreen> fullscreen_;
  bool headlessFullscreen_ = false;
  bool vsync_ = false;
  Uint32 wakeEvent_ = static_cast<Uint32>(-1);
  std::vector<InputEvent> waited_;  // the event that ended a wait
  Uint64 start_ = 0;
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace

SdlPlatform::~SdlPlatform() = default;

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const SdlOptions& options, std::string* error) {
  auto platform = std::make_unique<SdlPlatformImpl>();
  if (!platform->Open(options, error)) return nullptr;
  return platform;
}

}  // namespace engine
