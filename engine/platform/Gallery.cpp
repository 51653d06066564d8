#include "engine/platform/Gallery.h"

#include <cstdlib>
#include <ctime>
#include <mutex>
#include <set>
#include <string_view>

#include "engine/platform/OperatingSystem.h"

namespace engine {
namespace {

// Titles come from the game but end up in a file name: keep letters, digits, '-' and '_'.
std::string FileNameStem(const std::string& title) {
  std::string stem;
  for (char c : title) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    stem += plain ? c : '_';
  }
  return stem.empty() ? "Picture" : stem;
}

}  // namespace

std::filesystem::path Gallery::Folder() {
  if (const char* forced = std::getenv("FRILLORA_PICTURES_DIR"); forced != nullptr && forced[0] == '/')
    return forced;
  return os::PicturesFolder() / "Frillora";
}

std::filesystem::path Gallery::NewPictureFile(const std::string& title) {
  const std::filesystem::path folder = Folder();
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof(stamp), "%Y%m%d_%H%M%S", &local);
  const std::string base = FileNameStem(title) + "_" + stamp;
  // Saves are written by workers, so a name handed out a moment ago may not exist on disk
  // yet: remember every name given, or two photos in one second would share a file.
  static std::mutex mutex;
  static std::set<std::filesystem::path> given;
  std::lock_guard<std::mutex> lock(mutex);
  std::filesystem::path file = folder / (base + ".png");
  std::error_code ignored;
  for (int n = 2; given.contains(file) || std::filesystem::exists(file, ignored); ++n)
    file = folder / (base + "-" + std::to_string(n) + ".png");
  given.insert(file);
  return file;
}

std::future<ScreenCapture::SaveResult> Gallery::SavePicture(PixelImage pixels, const std::string& title,
                                                           const std::string& description, ScreenCapture::Done done) {
  // Where the gallery is no folder the player can open, the stored picture is offered.
  ScreenCapture::Done offered = [done = std::move(done)](const ScreenCapture::SaveResult& result) {
    if (result.saved) os::PictureStored(result.file);
    if (done) done(result);
  };
  return ScreenCapture::SavePngWithResultAsync(std::move(pixels), NewPictureFile(title), PngText{title, description},
                                     std::move(offered));
}

bool Gallery::SharePicture(const std::string& address) {
  // Only the gallery's own addresses: a file:// address as FileUri writes it has no
  // control character and nothing a handler could read as an option.
  constexpr std::string_view kFileScheme = "file:///";
  if (address.size() <= kFileScheme.size() || !address.starts_with(kFileScheme)) return false;
  for (const char c : address)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  return os::SharePicture(address);
}

}  // namespace engine
