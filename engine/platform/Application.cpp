/*
 * Gives the game one static front for services that live elsewhere: the platform backend, the
 * operating system layer, the quit request and the data paths. The backend is a shared pointer set
 * through SetPlatform and guarded by one mutex; without it, addresses go to the system's handler,
 * the clipboard answers false or empty, and fatal errors are only logged. Addresses and files are
 * checked here before they are handed on. Language and network answers are worked out afresh on
 * each call from the locale and the environment.
 */
#include "engine/platform/Application.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>
#include <string_view>

#include "engine/backend/PlatformBackend.h"
#include "engine/core/Log.h"
#include "engine/core/QuitRequest.h"
#include "engine/io/DataPaths.h"
#include "engine/platform/FileUri.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/OperatingSystem.h"

namespace engine {
namespace {

// Guards the pointer and, except for the error box, the backend call made through it. It is not
// recursive, so a backend must not call back into OpenURL, the clipboard functions or SetPlatform
// from within such a call.
std::mutex platformMutex;
PlatformBackend* platform = nullptr;

// The schemes an address may have: web pages and mail. Anything else (a "-flag", "file:",
// "javascript:", an unknown handler) is refused before it reaches a handler; the game's own
// pictures go through OpenFile.
bool IsOpenableAddress(std::string_view url) {
  // Without the unsigned cast, bytes from 0x80 up, as in UTF-8 text, would be negative where char
  // is signed and be refused as control characters.
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  for (std::string_view scheme : {"https://", "http://", "mailto:"})
    if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) return true;
  return false;
}

}  // namespace

void Application::Quit(int code) { QuitRequest::Ask(code); }
bool Application::IsQuitRequested() { return QuitRequest::IsAsked(); }
int Application::ExitCode() { return QuitRequest::ExitCode(); }
void Application::ResetQuitRequest() { QuitRequest::Reset(); }

bool Application::OpenURL(const std::string& url) {
  if (!IsOpenableAddress(url)) {
    LogWarning("refusing to open the address: " + url);
    return false;
  }
  std::lock_guard<std::mutex> lock(platformMutex);
  // The backend's own way where it has one (SDL's), else the system's default handler.
  const bool opened = platform != nullptr ? platform->OpenURL(url) : os::OpenAddress(url);
  if (!opened) LogWarning("no handler could be started for " + url);
  return opened;
}

bool Application::OpenFile(const std::filesystem::path& file) {
  std::error_code ec;
  // A relative path is refused before the disk is looked at. With the error code passed, a missing
  // or unreadable file gives false here instead of an exception.
  if (!file.is_absolute() || !std::filesystem::is_regular_file(file, ec)) {
    LogWarning("refusing to open " + file.string() + ": not a file the game wrote");
    return false;
  }
  const std::string address = FileUri(file);
  if (!Gallery::SharePicture(address)) {
    LogWarning("no handler could be started for " + address);
    return false;
  }
  return true;
}

void Application::ShowFatalError(const std::string& message) {
  LogError(message);
  PlatformBackend* shown = nullptr;
  {
    // The lock covers only the copying of the pointer. The box stays up until the player closes
    // it, and holding the lock that long would block clipboard and address calls on other threads.
    // The backend must therefore stay alive until the box is closed, even if SetPlatform changes
    // the pointer meanwhile.
    std::lock_guard<std::mutex> lock(platformMutex);
    shown = platform;
  }
  if (shown != nullptr) shown->ShowErrorBox(message);
}

std::string Application::Version() { return FRILLORA_VERSION; }
std::string Application::Identifier() { return "org.frillora.Frillora"; }
std::string Application::ProductName() { return "Frillora"; }

std::string Application::LanguageFromLocale(std::string_view locale) {
  // "ja_JP.UTF-8", "th_TH", "en_GB:en", "pt_BR@latin": the language is the part before
  // the first '_', '.', '@' or ':'.
  const std::size_t end = locale.find_first_of("_.@:");
  // With no separator, end is npos and the whole string is taken. "ja_JP.UTF-8" is cut at 2 and
  // gives "ja"; ".UTF-8" gives an empty code, which counts as English below.
  std::string code(locale.substr(0, end));
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  struct Name {
    std::string_view code, name;
  };
  // Codes are compared whole, so "fil" does not match "fi" and ends as "Unknown". Keys must be
  // lower case, because the code was lowered before the search.
  static constexpr Name kNames[] = {
      {"en", "English"},    {"ja", "Japanese"},  {"th", "Thai"},      {"zh", "Chinese"},   {"ko", "Korean"},
      {"fr", "French"},     {"de", "German"},    {"es", "Spanish"},   {"it", "Italian"},   {"pt", "Portuguese"},
      {"ru", "Russian"},    {"nl", "Dutch"},     {"sv", "Swedish"},   {"da", "Danish"},    {"fi", "Finnish"},
      {"nb", "Norwegian"},  {"no", "Norwegian"}, {"pl", "Polish"},    {"tr", "Turkish"},   {"ar", "Arabic"},
      {"he", "Hebrew"},     {"el", "Greek"},     {"cs", "Czech"},     {"hu", "Hungarian"}, {"id", "Indonesian"},
      {"vi", "Vietnamese"}, {"uk", "Ukrainian"}, {"ro", "Romanian"},  {"sk", "Slovak"},    {"bg", "Bulgarian"},
      {"ca", "Catalan"},    {"eu", "Basque"},    {"is", "Icelandic"}, {"lt", "Lithuanian"}, {"lv", "Latvian"},
      {"et", "Estonian"},   {"sl", "Slovenian"}, {"hr", "Serbo-Croatian"}, {"sr", "Serbo-Croatian"},
      {"af", "Afrikaans"},  {"be", "Belarusian"}, {"fo", "Faroese"},
  };
  // The C and POSIX locales carry no language; the desktop default is English.
  if (code.empty() || code == "c" || code == "posix") return "English";
  for (const Name& entry : kNames)
    if (entry.code == code) return std::string(entry.name);
  return "Unknown";
}

std::string Application::NumberLocale() { return os::UserLocale(os::LocaleUse::Numbers); }

std::string Application::SystemLanguage() { return LanguageFromLocale(os::UserLocale(os::LocaleUse::Messages)); }

NetworkReachability Application::InternetReachability() {
  // An empty variable counts as unset. An unrecognised value is logged and then falls through to
  // the real interface check.
  if (const char* forced = std::getenv("FRILLORA_REACHABILITY"); forced != nullptr && forced[0] != '\0') {
    // "online" and "offline" are accepted too: older scripts say so.
    if (std::strcmp(forced, "network") == 0 || std::strcmp(forced, "online") == 0)
      return NetworkReachability::ReachableViaLocalAreaNetwork;
    if (std::strcmp(forced, "none") == 0 || std::strcmp(forced, "offline") == 0) return NetworkReachability::NotReachable;
    LogWarning(std::string("FRILLORA_REACHABILITY=") + forced + " is not none or network; ignored");
  }
  return os::HasNetworkInterface() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

std::filesystem::path Application::PersistentDataPath() { return DataPaths::PersistentDataPath(); }
std::filesystem::path Application::StreamingAssetsPath() { return DataPaths::StreamingAssetsPath(); }

void Application::SetPlatform(PlatformBackend* backend) {
  // Waits for a clipboard or address call in progress, so once this returns, none of those still
  // uses the previous backend.
  std::lock_guard<std::mutex> lock(platformMutex);
  platform = backend;
}

bool Application::SetClipboardText(const std::string& text) {
  std::lock_guard<std::mutex> lock(platformMutex);
  return platform != nullptr && platform->SetClipboardText(text);
}

std::string Application::GetClipboardText() {
  std::lock_guard<std::mutex> lock(platformMutex);
  return platform != nullptr ? platform->GetClipboardText() : std::string();
}

}  // namespace engine
