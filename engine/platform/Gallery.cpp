#include "engine/platform/Gallery.h"

#include <cstdlib>
#include <ctime>
#include <mutex>
#include <set>

#include "engine/platform/Process.h"

namespace engine {
namespace {

std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  return home != nullptr && home[0] == '/' ? std::filesystem::path(home) : std::filesystem::path("/tmp");
}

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
  std::filesystem::path pictures;
  if (std::optional<std::string> answer = RunAndCapture({"xdg-user-dir", "PICTURES"})) {
    while (!answer->empty() && (answer->back() == '\n' || answer->back() == '\r')) answer->pop_back();
    // xdg-user-dir answers $HOME itself when no pictures folder is configured; a gallery
    // in the home folder's root would litter it.
    if (!answer->empty() && answer->front() == '/' && std::filesystem::path(*answer) != HomeFolder())
      pictures = *answer;
  }
  if (pictures.empty()) pictures = HomeFolder() / "Pictures";
  return pictures / "Frillora";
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
  return ScreenCapture::SavePngWithResultAsync(std::move(pixels), NewPictureFile(title), PngText{title, description},
                                     std::move(done));
}

}  // namespace engine
