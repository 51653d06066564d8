// The atlas index parser on any text: never a crash; an atlas it accepts has only sprites
// whose frames lie inside their page. The index is read as if it lay in a folder holding
// one page, "page.png", whose header says 2048 x 2048 (only headers are read here).

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/render/AtlasLoader.h"
#include "engine/render/Texture.h"

namespace {

std::filesystem::path PageFolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("frillora-fuzz-atlas-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The PNG signature and an IHDR chunk of 2048 x 2048, RGBA: all ReadPngHeader looks at.
    const unsigned char header[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                    0, 0, 0x08, 0, 0, 0, 0x08, 0, 8, 6, 0, 0, 0, 0, 0, 0, 0};
    std::ofstream(dir / "page.png", std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
    return dir;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto atlas = engine::LoadAtlasFromIndexText(text, PageFolder() / "Fuzz.atlas.json", &error);
  if (!atlas) return 0;
  for (const auto& sprite : atlas->GetSprites()) {
    const auto& frame = sprite->frame;
    if (!sprite->texture || frame.x < 0 || frame.y < 0 || frame.x + frame.width > sprite->texture->Width() ||
        frame.y + frame.height > sprite->texture->Height())
      std::abort();
  }
  return 0;
}
