// The Linux desktop's services: its default handler (xdg-open), the network interfaces,
// the locale variables, the display variables and the GPU devices.

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstdlib>
#include <system_error>

#include "engine/platform/OperatingSystem.h"
#include "engine/platform/linux/Process.h"

namespace engine {
namespace {

std::string EnvOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

bool os::OpenAddress(const std::string& address) { return StartDetached({"xdg-open", address}); }

bool os::SharePicture(const std::string& fileAddress) { return StartDetached({"xdg-open", fileAddress}); }

// The gallery is a folder of the player's own: the picture is already where it belongs.
void os::PictureStored(const std::filesystem::path&) {}

bool os::HasNetworkInterface() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool reachable = false;
  for (ifaddrs* entry = list; entry != nullptr && !reachable; entry = entry->ifa_next) {
    if (entry->ifa_addr == nullptr) continue;
    const unsigned flags = entry->ifa_flags;
    if ((flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0 || (flags & IFF_LOOPBACK) != 0) continue;
    const int family = entry->ifa_addr->sa_family;
    reachable = family == AF_INET || family == AF_INET6;
  }
  freeifaddrs(list);
  return reachable;
}

std::string os::UserLocale(LocaleUse use) {
  // The POSIX order: LC_ALL overrides the category's own variable, which overrides LANG.
  std::string locale;
  for (const char* name : {"LC_ALL", use == LocaleUse::Numbers ? "LC_NUMERIC" : "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] != '\0') {
      locale = value;
      break;
    }
  }
  if (use == LocaleUse::Numbers) return locale;
  // Messages follow gettext: LANGUAGE's list (GNOME sets "ja_JP:en") comes first, unless
  // the locale is C, which turns translations off.
  const bool plain = locale == "C" || locale == "POSIX" || locale.starts_with("C.");
  const std::string languages = EnvOrEmpty("LANGUAGE");
  if (plain || languages.empty()) return locale;
  for (std::size_t start = 0; start <= languages.size();) {
    const std::size_t colon = std::min(languages.find(':', start), languages.size());
    if (colon > start) return languages.substr(start, colon - start);
    start = colon + 1;
  }
  return locale;
}

std::optional<std::string> os::MissingDisplay() {
  if (EnvOrEmpty("DISPLAY").empty() && EnvOrEmpty("WAYLAND_DISPLAY").empty())
    return "neither DISPLAY nor WAYLAND_DISPLAY is set";
  return std::nullopt;
}

std::string os::DisplayName() {
  std::string name;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (std::string value = EnvOrEmpty(variable); !value.empty())
      name += (name.empty() ? "" : ", ") + std::string(variable) + "=" + value;
  return name;
}

// A GPU the kernel drives shows up as a DRM device; without one, GL can only be Mesa's
// CPU rasteriser.
bool os::HasGpuDevice() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ignored)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
  }
  return false;
}

}  // namespace engine
