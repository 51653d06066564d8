// The browser's services: addresses open in a new tab (only from a tap: the page's popup
// rule), pictures are offered as downloads or, where the browser shares files, shared;
// the internet check is the browser's online state, the language its first language.
// The canvas needs no display setting, and WebGL is the browser's own choice.

#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/OperatingSystem.h"

namespace engine {
namespace {

// OpenInNewTab: noopener, so the new page cannot reach back into the game's.
EM_JS(int, OpenInNewTab, (const char* address), {
  const opened = window.open(UTF8ToString(address), '_blank', 'noopener,noreferrer');
  // With noopener the browser answers null even when the tab opened.
  return 1;
});

// OfferFile: the file of the virtual file system as a download, or to the share sheet
// where the browser can share files and `share` is set. False when the file is missing.
EM_JS(int, OfferFile, (const char* path, int share), {
  const name = UTF8ToString(path);
  let bytes;
  try {
    bytes = FS.readFile(name);
  } catch (e) {
    return 0;
  }
  const fileName = name.substring(name.lastIndexOf('/') + 1);
  const blob = new Blob([bytes], {type : 'image/png'});
  if (share && navigator.canShare && typeof File !== 'undefined') {
    const file = new File([blob], fileName, {type : 'image/png'});
    if (navigator.canShare({files : [file]})) {
      navigator.share({files : [file]}).catch(function(e) { console.log('frillora: sharing ended: ' + e); });
      return 1;
    }
  }
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = fileName;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
  if (Module.frilloraPictures) Module.frilloraPictures.push(fileName);
  return 1;
});

EM_JS(int, BrowserIsOnline, (), { return navigator.onLine ? 1 : 0; });

// FirstLanguage: "ja-JP" from navigator.languages, written the way locales are ("ja_JP").
EM_JS(char*, FirstLanguage, (), {
  const list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
  const first = String(list[0] || '').replace('-', '_');
  const size = lengthBytesUTF8(first) + 1;
  const out = _malloc(size);
  stringToUTF8(first, out, size);
  return out;
});

}  // namespace

bool os::OpenAddress(const std::string& address) { return OpenInNewTab(address.c_str()) != 0; }

bool os::SharePicture(const std::string& fileAddress) {
  constexpr std::string_view kFileScheme = "file://";
  if (!fileAddress.starts_with(kFileScheme)) return false;
  // The gallery's own addresses: its file names are letters, digits, '-' and '_' alone.
  return OfferFile(fileAddress.substr(kFileScheme.size()).c_str(), 1) != 0;
}

void os::PictureStored(const std::filesystem::path& file) { OfferFile(file.c_str(), 0); }

bool os::HasNetworkInterface() { return BrowserIsOnline() != 0; }

std::string os::UserLocale(LocaleUse) {
  std::unique_ptr<char, decltype(&std::free)> language(FirstLanguage(), &std::free);
  return language ? std::string(language.get()) : std::string();
}

std::optional<std::string> os::MissingDisplay() { return std::nullopt; }
std::string os::DisplayName() { return {}; }
bool os::HasGpuDevice() { return true; }

}  // namespace engine
