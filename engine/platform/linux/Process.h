#pragma once
// Process: starting desktop helpers (xdg-open, xdg-user-dir) without a shell, so nothing
// in an argument is ever interpreted as a command.

#include <optional>
#include <string>
#include <vector>

namespace engine {

// StartDetached: runs argv[0] (looked up in PATH) with the arguments and does not wait
// for it; the helper is reparented so it leaves no zombie. False when the program could
// not be started (not found, not executable, fork failed).
bool StartDetached(const std::vector<std::string>& argv);

// RunAndCapture: runs the program, waits for it and returns what it wrote to standard
// output (at most 64 KB). Nothing when it could not start or exited with a failure.
std::optional<std::string> RunAndCapture(const std::vector<std::string>& argv);

}  // namespace engine
