// The harnesses run the loaders without a runtime: a worker that finishes a decode has no
// frame loop to wake. Linking the real Redraw would pull in the whole runtime.

#include "engine/core/Redraw.h"

namespace engine {

void Redraw::WakeFromAnyThread() {}

}  // namespace engine
