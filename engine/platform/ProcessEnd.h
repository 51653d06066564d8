#pragma once
// ProcessEnd: the last step of a quit. Everything the game saves is durable when its call
// returns, so once the scenes are gone and the preferences written nothing is left to
// lose: the system takes back the memory, and the display and sound servers the window
// and the device, far faster than tearing each down in turn (a third of a quit's time).

namespace engine {

// TeardownIsSkippable: false in sanitizer builds, whose leak check needs the normal exit
// (and which so keep every teardown path exercised).
bool TeardownIsSkippable();

// EndProcessWithoutTeardown: finishes the background work that must finish (a photo being
// written), flushes the standard streams and ends the process with `status`, without
// static destructors or the platform's teardown.
[[noreturn]] void EndProcessWithoutTeardown(int status);

}  // namespace engine
