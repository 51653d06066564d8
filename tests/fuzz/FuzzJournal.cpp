// The journal of an unfinished operation (read at start from the data folder) on any bytes:
// never a crash, a hang or an unbounded allocation; whatever it accepts names only plain
// file names and formats back to the same bytes.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/io/FileTransaction.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto entries = engine::ParseJournal(bytes);
  if (!entries) return 0;
  for (const auto& entry : *entries) {
    if (entry.name.empty() || entry.name.find('/') != std::string::npos || entry.name == "..") std::abort();
  }
  if (engine::FormatJournal(*entries) != bytes) std::abort();
  return 0;
}
