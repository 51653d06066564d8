// The binary dictionary reader (saved avatars) on any bytes: never a crash, a hang or an
// unbounded allocation; whatever it accepts writes back and reads back as the same map.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/io/Nrbf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto map = engine::ReadNrbfStringMap(bytes);
  if (!map) return 0;
  auto again = engine::ReadNrbfStringMap(engine::WriteNrbfStringMap(*map));
  if (!again || again->Size() != map->Size()) std::abort();
  for (const auto& [key, value] : *map) {
    const std::string* found = again->Find(key);
    if (found == nullptr || *found != value) std::abort();
  }
  return 0;
}
