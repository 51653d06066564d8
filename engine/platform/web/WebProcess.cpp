// The process in a browser: one memory without mappings of its own (big blocks come from
// malloc), and ending means stopping the main loop; the page stays as it was.

#include <emscripten.h>

#include "engine/platform/OperatingSystem.h"

namespace engine {

void os::ApplyMemoryPolicy() {}
void* os::MapBigBlock(std::size_t) { return nullptr; }
std::size_t os::BigBlockLength(void*) { return 0; }
bool os::UnmapBigBlock(void*) { return false; }

void os::EndNow(int status) {
  emscripten_cancel_main_loop();
  EM_ASM({ if (Module.frilloraEnded) Module.frilloraEnded($0); }, status);
  emscripten_force_exit(status);
  __builtin_unreachable();
}

}  // namespace engine
