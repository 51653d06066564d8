#pragma once
// Application: services of the running application that the game asks for by name.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlatformBackend;

enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

class Application {
 public:
  // Quit: asks the main loop to end after the current frame. Never returns early.
  static void Quit(int exitCode = 0);
  static bool IsQuitRequested();
  static int ExitCode();
  // ResetQuitRequest: clears a request (tests that run several loops in one process).
  static void ResetQuitRequest();

  // OpenURL: opens the address with the default handler, without a shell: through the
  // platform backend (SDL_OpenURL) when one is set, else through the system's own
  // (os::OpenAddress; on Linux both run xdg-open). Only http(s):// and mailto: addresses
  // without control characters are opened; file: and every other scheme are refused (and
  // logged), so no address from outside can make the desktop open a local file. Returns
  // false for a refused address or when nothing could be started (SDL's opener on Linux
  // cannot tell that).
  static bool OpenURL(const std::string& url);
  // OpenFile: opens a file the game itself wrote (a photo) with the desktop's handler, by
  // its file:// address (engine::FileUri). False, and nothing started, unless `file` is an
  // absolute path to a regular file; false when nothing could be started.
  static bool OpenFile(const std::filesystem::path& file);

  static std::string Version();         // the build's version, "0.1.0"
  static std::string Identifier();      // reverse-domain application id
  static std::string ProductName();     // "Frillora"
  static std::string SystemLanguage();  // "English", "Japanese", "Thai", ... from the locale
  // NumberLocale: the user's locale for numbers ("de_DE.UTF-8"), "" when none is set.
  static std::string NumberLocale();
  // LanguageFromLocale: the language name for a locale string ("ja_JP.UTF-8" ->
  // "Japanese"); "English" for C/POSIX or none, "Unknown" for a language we do not name.
  static std::string LanguageFromLocale(std::string_view locale);
  static bool IsEditor() { return false; }

  // InternetReachability: reachable when the system shows a network interface
  // (os::HasNetworkInterface: other than loopback, up and running with an address).
  // FRILLORA_REACHABILITY=none|network (also offline|online) forces the answer (tests,
  // scripts); another value is logged and ignored.
  static NetworkReachability InternetReachability();

  // PersistentDataPath: the player's writable data folder; StreamingAssetsPath: the
  // game's read-only data files (see DataPaths).
  static std::filesystem::path PersistentDataPath();
  static std::filesystem::path StreamingAssetsPath();

  // SetPlatform: the backend that serves the clipboard; null when none (not owned).
  static void SetPlatform(PlatformBackend* backend);
  // Clipboard: false / empty without a platform or a clipboard (headless).
  static bool SetClipboardText(const std::string& text);
  // ShowFatalError: logs the message as an error and, with a platform that has windows,
  // shows it in a message box the player closes. For failures the game cannot go on
  // from (missing or damaged assets); the caller still decides to quit.
  static void ShowFatalError(const std::string& message);
  static std::string GetClipboardText();
};

}  // namespace engine
