#pragma once
// Application: services of the running application that the game asks for by name.

#include <string>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

class Application {
 public:
  // Quit: asks the main loop to end after the current frame. Never returns early.
  static void Quit(int exitCode = 0);
  static bool IsQuitRequested();
  static int ExitCode();

  // OpenURL: opens the address with the desktop's default handler (xdg-open), without a
  // shell. Returns false when nothing could be started.
  static bool OpenURL(const std::string& url);

  static std::string Version();         // the build's version, "0.1.0"
  static std::string Identifier();      // reverse-domain application id
  static std::string ProductName();     // "Frillora"
  static std::string SystemLanguage();  // "English", "Japanese", "Thai", ... from the locale
  static bool IsEditor() { return false; }

  // InternetReachability: reachable when a non-loopback interface is up with an address.
  // FRILLORA_REACHABILITY=online|offline forces the answer (tests, scripts).
  static NetworkReachability InternetReachability();
};

}  // namespace engine
