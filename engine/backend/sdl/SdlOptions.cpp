// The SDL backend's options: renderer names, the environment, command-line flags and the
// message shown when there is no display.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/OperatingSystem.h"

namespace engine {

// Turns text from the environment and the command line into SdlOptions fields, and builds the text
// shown when no window can be opened. ApplyEnvironment and ConsumeSdlArgument both read renderer
// names through ParseRendererKind and overwrite the same field, so whichever runs later wins. A
// bad environment value is only logged, while a bad flag value is reported through the error
// string.
const char* const kSdlUsage =
    "  --headless         run offscreen, without a window (SDL's offscreen video driver)\n"
    "  --renderer NAME    software, accelerated or default (env FRILLORA_RENDERER;\n"
    "                     default: accelerated on a GPU, else software)\n"
    "  --window-size WxH  window size in pixels (default: the largest 9:16 window that fits the\n"
    "                     display, up to 540x960 scaled for its pixel density, or the last one)\n";

// Names match exactly, case included; "auto" is a second spelling of "default", so
// RendererKindName gives it back as "default".
std::optional<RendererKind> ParseRendererKind(std::string_view name) {
  if (name == "software") return RendererKind::Software;
  if (name == "accelerated") return RendererKind::Accelerated;
  if (name == "default" || name == "auto") return RendererKind::Default;
  return std::nullopt;
}

const char* RendererKindName(RendererKind kind) {
  switch (kind) {
    case RendererKind::Software: return "software";
    case RendererKind::Accelerated: return "accelerated";
    default: return "default";
  }
}

void ApplyEnvironment(SdlOptions* options) {
  const char* value = std::getenv("FRILLORA_RENDERER");
  if (value == nullptr || value[0] == '\0') return;
  if (std::optional<RendererKind> kind = ParseRendererKind(value)) {
    options->renderer = *kind;
  } else {
    LogWarning(std::string("FRILLORA_RENDERER=") + value + " is not software, accelerated or default; ignored");
  }
}

namespace {

// Splits at the first 'x'; a second one lands in the height and fails as a non-digit. A failed
// parse may already have written to the outputs, so callers must ignore them on false.
bool ParseSize(std::string_view text, int* width, int* height) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  auto number = [](std::string_view digits, int* out) {
    // Five digits reach at most 99999, so the sum below cannot overflow an int.
    if (digits.empty() || digits.size() > 5) return false;
    int value = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    *out = value;
    return value >= 16 && value <= 16384;
  };
  return number(text.substr(0, x), width) && number(text.substr(x + 1), height);
}

}  // namespace

// Returns true when the argument was one of these flags, even if its value was bad, and false when
// it is left to the caller. The error must be empty on entry, since a leftover one makes a good
// value be skipped.
bool ConsumeSdlArgument(int argc, const char* const* argv, int* index, SdlOptions* options, std::string* error) {
  const std::string_view arg = argv[*index];
  auto value = [&](std::string_view flag, std::string_view* out) {
    if (arg == flag) {
      if (*index + 1 >= argc) {
        *error = std::string(flag) + " needs a value";
        return true;
      }
      *out = argv[++*index];
      return true;
    }
    // Requiring '=' right after the name keeps a longer flag that merely starts the same from
    // matching.
    if (arg.size() > flag.size() && arg.substr(0, flag.size()) == flag && arg[flag.size()] == '=') {
      *out = arg.substr(flag.size() + 1);
      return true;
    }
    return false;
  };
  if (arg == "--headless") {
    options->headless = true;
    return true;
  }
  std::string_view text;
  if (value("--renderer", &text)) {
    // A flag without a value still counts as consumed; stopping here keeps that message from being
    // overwritten.
    if (!error->empty()) return true;
    if (std::optional<RendererKind> kind = ParseRendererKind(text)) options->renderer = *kind;
    else *error = "--renderer must be software, accelerated or default, not '" + std::string(text) + "'";
    return true;
  }
  if (value("--window-size", &text)) {
    if (!error->empty()) return true;
    int width = 0;
    int height = 0;
    if (ParseSize(text, &width, &height)) {
      options->width = width;
      options->height = height;
      options->sizeGiven = true;
    } else {
      *error = "--window-size must look like 540x960, not '" + std::string(text) + "'";
    }
    return true;
  }
  return false;
}

std::string NoDisplayMessage(std::string_view reason) {
  std::string message = "frillora: cannot open a window";
  if (!reason.empty()) message += " (" + std::string(reason) + ")";
  message += ".\n";
  // When the caller already passed the missing display as the reason, it is not printed twice.
  if (std::optional<std::string> missing = os::MissingDisplay(); missing && *missing != reason)
    message += "No display was found: " + *missing + ".\n";
  message += "To run without a display, start it with --headless.";
  return message;
}

}  // namespace engine
