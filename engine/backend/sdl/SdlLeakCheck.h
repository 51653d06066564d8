#pragma once
// ForeignAllocations: while one lives, the leak checker of sanitizer builds ignores new
// allocations. For libraries that keep start-up allocations until exit and can neither be
// freed nor named in a suppression (Mesa unloads its driver first; fontconfig's parsed
// configuration). Nothing in a normal build.

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

#if defined(__SANITIZE_ADDRESS__)
using ForeignAllocations = __lsan::ScopedDisabler;
#else
struct ForeignAllocations {
  ForeignAllocations() {}  // user-provided, so an unused instance draws no warning
};
#endif

}  // namespace engine
