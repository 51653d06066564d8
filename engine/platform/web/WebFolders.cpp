// Where things are in the browser: the assets in the page's package, mounted at /assets;
// the player's data on /data, Emscripten's IDBFS over the browser's IndexedDB (mounted and
// read back before main starts, WebStorage.js); the gallery in memory, every picture
// offered as a download. Files live in memory (MEMFS) between copies into IndexedDB: each
// durable save starts one, and the game counts the save done once the copy is committed.

#include <emscripten.h>

#include <cerrno>
#include <string>

#include "engine/platform/OperatingSystem.h"

namespace engine {
namespace {
constexpr const char* kAssetsRoot = "/assets";
constexpr const char* kDataFolder = "/data";
constexpr const char* kPicturesFolder = "/pictures";
}  // namespace

std::filesystem::path os::DefaultAssetsRoot() { return kAssetsRoot; }
std::filesystem::path os::DefaultPlayerDataFolder() { return kDataFolder; }
std::filesystem::path os::PicturesFolder() { return kPicturesFolder; }

// MEMFS has no rename that refuses to replace: the caller looks first, then renames.
int os::RenameWithoutReplacing(const std::filesystem::path&, const std::filesystem::path&) { return ENOSYS; }

void os::FolderStored(const std::filesystem::path& folder) {
  const std::string path = folder.lexically_normal().string();
  if (path != kDataFolder && !path.starts_with(std::string(kDataFolder) + "/")) return;
  // One IndexedDB transaction copies every file changed since the last copy, so what is
  // stored is always the whole data folder as it was at the end of a save.
  EM_ASM({
    if (Module.frilloraStorage) Module.frilloraStorage.store();
  });
}

}  // namespace engine
