// frillora: the game's entry point. Reads the command line, opens the window (or the
// offscreen target), registers the game's scenes and runs the frame loop, optionally
// under an automation script.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "app/BrowserLoop.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlLargeBlocks.h"
#include "engine/core/Runtime.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPaths.h"
#include "engine/io/FileTransaction.h"
#include "engine/io/Resources.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/Application.h"
#include "engine/platform/OperatingSystem.h"
#include "engine/platform/ProcessEnd.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureWarmer.h"
#include "engine/testing/AutomationDriver.h"
#include "game/scenes/GameScenes.h"

namespace {

constexpr const char* kUsage =
    "Usage: frillora [options]\n"
    "A fashion dress-up game.\n"
    "\n"
    "Options:\n"
    "  --help             show this help and exit\n"
    "  --version          show the version and exit\n"
    "  --data-dir DIR     the player's data folder (env FRILLORA_DATA_DIR;\n"
    "                     default $XDG_DATA_HOME/frillora or ~/.local/share/frillora)\n"
    "  --assets DIR       the game's read-only data (env FRILLORA_ASSETS;\n"
    "                     default: the assets folder next to the bin folder)\n"
    "  --script FILE      play an automation script (a test tool), then quit; the status\n"
    "                     is 0 when every check passed\n"
    "  --screenshot-dir DIR\n"
    "                     where the script's screenshots go (default: the data folder);\n"
    "                     a screenshot is never written anywhere else\n"
    "  --size WxH         the same as --window-size (env FRILLORA_SIZE)\n"
    "  --scene NAME       start in scene NAME instead of \"Splash\" (development, benchmarks)\n"
    "  --continuous       redraw every frame at the display's rate even when nothing moves\n"
    "                     (debugging; by default a screen at rest is not redrawn, and the\n"
    "                     game sleeps until the next input or timed change)\n"
    "  --frame-stats      on exit, print to stderr how many frames were drawn and the bytes\n"
    "                     the textures hold (benchmarks)\n";

constexpr const char* kEnvironmentUsage =
    "\n"
    "Environment: FRILLORA_HEADLESS=1 is --headless; FRILLORA_RENDERER=NAME is --renderer NAME.\n"
    "Flags win over the environment.\n";

constexpr double kScriptFrameSeconds = 1.0 / 60.0;

bool EnvironmentFlag(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return false;
  std::string_view v = value;
  return v == "1" || v == "true" || v == "yes" || v == "on";
}

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

struct CommandLine {
  engine::SdlOptions sdl;
  std::string script;
  std::string screenshotDir;
  std::string scene = "Splash";
  bool continuous = false;
  bool frameStats = false;
  bool exitNow = false;
  int exitCode = 0;
};

// ApplySize: "WxH" through the backend's own parser, so both spellings agree.
bool ApplySize(const std::string& value, engine::SdlOptions* options, std::string* error) {
  const char* argv[] = {"frillora", "--window-size", value.c_str()};
  int index = 1;
  return engine::ConsumeSdlArgument(3, argv, &index, options, error) && error->empty();
}

CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine line;
  std::string error;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::printf("%s%s%s", kUsage, engine::kSdlUsage, kEnvironmentUsage);
      line.exitNow = true;
      return line;
    }
    if (arg == "--version") {
      std::printf("frillora %s\n", FRILLORA_VERSION);
      line.exitNow = true;
      return line;
    }
  }
  if (!engine::DataPaths::ConfigureFromCommandLine(argc, argv, &error)) {
    std::fprintf(stderr, "frillora: %s\n", error.c_str());
    line.exitNow = true;
    line.exitCode = 2;
    return line;
  }
  engine::ApplyEnvironment(&line.sdl);
  line.sdl.headless = EnvironmentFlag("FRILLORA_HEADLESS");
  // A script drives the game as a player would and writes files: only the command line,
  // never the environment alone, starts one.
  if (std::string size = EnvironmentValue("FRILLORA_SIZE"); !size.empty() && !ApplySize(size, &line.sdl, &error)) {
    std::fprintf(stderr, "frillora: FRILLORA_SIZE: %s\n", error.c_str());
    line.exitNow = true;
    line.exitCode = 2;
    return line;
  }
  for (int i = 1; i < argc && error.empty(); ++i) {
    std::string_view arg = argv[i];
    if (arg == "--data-dir" || arg == "--assets") {
      ++i;  // read by DataPaths above
      continue;
    }
    if (arg.starts_with("--data-dir=") || arg.starts_with("--assets=")) continue;
    if (arg == "--script" || arg == "--size" || arg == "--scene" || arg == "--screenshot-dir") {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        break;
      }
      std::string value = argv[++i];
      if (arg == "--script")
        line.script = value;
      else if (arg == "--screenshot-dir")
        line.screenshotDir = value;
      else if (arg == "--scene")
        line.scene = value;
      else
        ApplySize(value, &line.sdl, &error);
      continue;
    }
    if (arg == "--continuous") {
      line.continuous = true;
      continue;
    }
    if (arg == "--frame-stats") {
      line.frameStats = true;
      continue;
    }
    if (arg.starts_with("--script=")) {
      line.script = std::string(arg.substr(std::strlen("--script=")));
      continue;
    }
    if (arg.starts_with("--screenshot-dir=")) {
      line.screenshotDir = std::string(arg.substr(std::strlen("--screenshot-dir=")));
      continue;
    }
    if (engine::ConsumeSdlArgument(argc, argv, &i, &line.sdl, &error)) continue;
    error = "unknown option '" + std::string(arg) + "'";
  }
  if (error.empty() && !line.screenshotDir.empty() && line.script.empty()) error = "--screenshot-dir needs --script";
  if (!error.empty()) {
    std::fprintf(stderr, "frillora: %s\nTry 'frillora --help' for the options.\n", error.c_str());
    line.exitNow = true;
    line.exitCode = 2;
  }
  return line;
}

// SavePreferencesAtExit: what the player changed in the preference store and is not on
// disk yet reaches it now.
// Where the window was when the game ended ("x,y,w,h"), so the next start opens it there.
constexpr const char* kWindowKey = "windowPlacement";

void SavePreferencesAtExit() {
  try {
    engine::PlayerPrefs::SaveIfChanged();
  } catch (const std::system_error& error) {
    std::fprintf(stderr, "frillora: the preferences could not be saved: %s\n", error.what());
  }
}

// StartGame: the game's scenes on the runtime, and the first of them loaded; false (and
// told) when there is no such scene.
bool StartGame(engine::Runtime& runtime, const CommandLine& line) {
  // Prefetched atlas pages reach the renderer while the splash and title show.
  runtime.GetSystem<engine::TextureWarmer>();
  game::RegisterGameScenes();
  if (!runtime.HasScene(line.scene)) {
    std::fprintf(stderr, "frillora: there is no scene '%s'\n", line.scene.c_str());
    return false;
  }
  runtime.LoadSceneNow(line.scene);
  return true;
}

void PrintFrameStats(const engine::Runtime& runtime) {
  const engine::Texture::Resident textures = engine::Texture::ResidentBytes();
  constexpr double kMiB = 1024.0 * 1024.0;
  std::fprintf(stderr, "frillora: %lld frames drawn; textures at exit: %.1f MiB uploaded, %.1f MiB decoded pixels\n",
               static_cast<long long>(runtime.FramesDrawn()), static_cast<double>(textures.uploaded) / kMiB,
               static_cast<double>(textures.decoded) / kMiB);
}

}  // namespace

int main(int argc, char** argv) {
  engine::os::ApplyMemoryPolicy();
  engine::UseOwnMappingsForLargeBlocks();
  CommandLine line = ParseCommandLine(argc, argv);
  if (line.exitNow) return line.exitCode;
  // An operation a kill interrupted is completed (or, never begun on disk, dropped) before
  // anything reads the player's files; its temporary files go too, nothing else is touched.
  engine::RecoverFileTransaction(engine::DataPaths::PersistentDataPath());
  engine::RemoveStaleTemporaryFiles(engine::DataPaths::PersistentDataPath());

  // A script that cannot be read or parsed fails before any window opens.
  std::optional<engine::AutomationScript> script;
  if (!line.script.empty()) {
    std::string error;
    script = engine::LoadAutomationScript(line.script, &error);
    if (!script) {
      std::fprintf(stderr, "frillora: %s\n", error.c_str());
      return 2;
    }
  }

#ifdef __EMSCRIPTEN__
  // The page carries the small art set alone: a large screen draws it scaled rather than
  // asking for pages that are not there (docs/ARCHITECTURE.md, "The game in the browser").
  engine::Resources::SetLargestScale(0.5f);
#endif
  // The window opens where the player left it, when that still lies on a display.
  line.sdl.remembered = engine::ParseWindowRect(engine::PlayerPrefs::GetString(kWindowKey, ""));
  // A window nobody would see (no display, or one that does not answer) is refused here.
  std::string error;
  std::unique_ptr<engine::SdlPlatform> platform = engine::SdlPlatform::Create(line.sdl, &error);
  if (!platform) {
    std::fprintf(stderr, "%s%s\n", error.starts_with("frillora") ? "" : "frillora: ", error.c_str());
    if (!line.sdl.headless) engine::ShowStartupErrorBox(error);
    return 1;
  }
  engine::Application::SetPlatform(platform.get());
#ifdef __EMSCRIPTEN__
  // The browser owns the loop: everything the frames need lives on the heap, and main
  // returns while the game goes on.
  auto game = std::make_unique<app::BrowserGame>();
  game->runtime = std::make_unique<engine::Runtime>(
      engine::RuntimeBackends{platform.get(), &platform->Renderer(), &platform->Fonts(), platform->Audio()});
  if (!StartGame(*game->runtime, line)) return 2;
  if (script) {
    game->runtime->SetFixedTimeStep(kScriptFrameSeconds);
    game->driver = std::make_unique<engine::AutomationDriver>(*game->runtime, std::move(*script), line.screenshotDir);
  }
  game->platform = std::move(platform);
  game->atEnd = [game = game.get(), frameStats = line.frameStats](int) {
    game->platform->PrepareToExit();
    if (frameStats) PrintFrameStats(*game->runtime);
    engine::Application::SetPlatform(nullptr);
    SavePreferencesAtExit();
  };
  app::RunInBrowser(std::move(game));
  return 0;
#else
  int status = 0;
  {
    engine::Runtime runtime({platform.get(), &platform->Renderer(), &platform->Fonts(), platform->Audio()});
    if (!StartGame(runtime, line)) return 2;
    if (script) {
      // Scripts run on a fixed clock: the same frames every run, as fast as they draw.
      runtime.SetFixedTimeStep(kScriptFrameSeconds);
      engine::AutomationDriver driver(runtime, std::move(*script), line.screenshotDir);
      status = runtime.Run([&driver] { driver.AfterFrame(); });
    } else {
      runtime.SetContinuousDrawing(line.continuous);
      status = runtime.Run();
    }
    if (std::optional<engine::WindowRect> placed = platform->WindowPlacement(); placed && !script)
      engine::PlayerPrefs::SetString(kWindowKey, engine::FormatWindowRect(*placed));
    // Whatever the game saves is durable when its call returns, so nothing waits for the
    // sound to drain.
    platform->PrepareToExit();
    if (line.frameStats) PrintFrameStats(runtime);
  }
  engine::Application::SetPlatform(nullptr);
  SavePreferencesAtExit();
  if (engine::TeardownIsSkippable()) engine::EndProcessWithoutTeardown(status);
  return status;
#endif
}
