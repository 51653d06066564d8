#pragma once
// QuitRequest: the process's wish to end the frame loop, with its exit code. Kept in the
// core so that the loop needs no platform service to ask; Application::Quit sets it.

namespace engine {

class QuitRequest {
 public:
  // Ask: the loop ends after this frame. A failure asked first (a nonzero code) keeps its
  // code: a later quit with 0 (a script that ends) never turns it into a success.
  static void Ask(int exitCode);
  static bool IsAsked();
  static int ExitCode();
  static void Reset();
};

}  // namespace engine
