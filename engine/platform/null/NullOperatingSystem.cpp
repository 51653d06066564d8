// The null operating system: a system that offers none of the extras. Folders are
// relative to the working folder, nothing can be opened or shared, there is no network,
// no display setting, no GPU and no font, and a rename cannot refuse to replace (so the
// caller looks first). It keeps the seam complete: the tests link the engine against it.

#include <cerrno>
#include <cstdlib>

#include "engine/platform/OperatingSystem.h"

namespace engine {

std::filesystem::path os::DefaultAssetsRoot() { return "assets"; }
std::filesystem::path os::DefaultPlayerDataFolder() { return "frillora-data"; }
std::filesystem::path os::PicturesFolder() { return "pictures"; }
int os::RenameWithoutReplacing(const std::filesystem::path&, const std::filesystem::path&) { return ENOSYS; }
void os::FolderStored(const std::filesystem::path&) {}

bool os::OpenAddress(const std::string&) { return false; }
bool os::SharePicture(const std::string&) { return false; }
void os::PictureStored(const std::filesystem::path&) {}
bool os::HasNetworkInterface() { return false; }
std::string os::UserLocale(LocaleUse) { return {}; }
std::optional<std::string> os::MissingDisplay() { return std::nullopt; }
std::string os::DisplayName() { return {}; }
bool os::HasGpuDevice() { return false; }

bool os::PrepareFonts() { return true; }
std::optional<os::FontFile> os::FontFor(std::string_view, std::string_view, bool) { return std::nullopt; }
std::optional<os::FontFile> os::FontWithCharacter(char32_t, bool) { return std::nullopt; }

void os::ApplyMemoryPolicy() {}
void* os::MapBigBlock(std::size_t) { return nullptr; }
std::size_t os::BigBlockLength(void*) { return 0; }
bool os::UnmapBigBlock(void*) { return false; }
void os::EndNow(int status) { std::_Exit(status); }

}  // namespace engine
