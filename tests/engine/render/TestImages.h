/*
 * WritePng encodes with the engine's own EncodePng and passes the bytes to WriteFile, which
 * creates the folders on the way. TempFolder gives such files a place that lasts as long as its
 * scope.
 */
#pragma once
// Helpers for render tests: temporary folders and PNG files written from pixels.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/render/PngCodec.h"

namespace engine::testing {

// TempFolder: a fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::random_device seed;
    // Two random numbers make it unlikely that tests running side by side share a folder.
    path_ = std::filesystem::temp_directory_path() / ("frillora-test-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // With an error code remove_all reports a failure instead of throwing, and a throw out of a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the folder while the other object still used it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline PixelImage SolidImage(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
  PixelImage image{width, height, {}};
  for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, a});
  return image;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so the file is complete on return.
  // Binary mode keeps PNG bytes from being altered as line ends.
  std::ofstream(path, std::ios::binary) << text;
}

inline void WritePng(const std::filesystem::path& path, const PixelImage& image) {
  std::vector<std::uint8_t> bytes = EncodePng(image, {}, 1);
  WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

}  // namespace engine::testing
