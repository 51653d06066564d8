#pragma once
// QuitRequest: the process's wish to end the frame loop, with its exit code. Kept in the
// core so that the loop needs no platform service to ask; Application::Quit sets it.

namespace engine {

class QuitRequest {
 public:
  static void Ask(int exitCode);
  static bool IsAsked();
  static int ExitCode();
  static void Reset();
};

}  // namespace engine
