/*
 * Converts a cairo image to straight-alpha RGBA in memory, then encodes it with libpng into a
 * temporary file that is renamed once complete. Errors inside libpng become C++ exceptions, so the
 * cleanup sits in a catch block.
 */
#include "tools/contentgen/bake/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace contentgen::bake {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng requires that its error handler never returns; throwing meets that.
[[noreturn]] void PngError(png_structp, png_const_charp message) { throw std::runtime_error(message); }

}  // namespace

void WritePng(const std::filesystem::path& file, const unsigned char* pixels, int width, int height,
              int stride) {
  std::vector<unsigned char> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint32_t argb;
      std::memcpy(&argb, pixels + static_cast<size_t>(y) * static_cast<size_t>(stride) + static_cast<size_t>(x) * 4, 4);
      const unsigned a = argb >> 24;
      unsigned char* out = rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
      // Avoids dividing by zero below and gives invisible pixels one uniform value.
      if (a == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
        continue;
      }
      // Undoes the premultiplication, with a / 2 added to round to nearest. For a stored 64 at
      // alpha 128: (16320 + 64) / 128 = 128.
      auto straight = [a](unsigned v) { return static_cast<unsigned char>((v * 255 + a / 2) / a); };
      out[0] = straight((argb >> 16) & 0xFF);
      out[1] = straight((argb >> 8) & 0xFF);
      out[2] = straight(argb & 0xFF);
      out[3] = static_cast<unsigned char>(a);
    }
  }

  std::filesystem::path temp = file;
  temp += ".part";
  std::unique_ptr<std::FILE, FileCloser> out(std::fopen(temp.c_str(), "wb"));
  if (!out) throw std::runtime_error("cannot write " + temp.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("out of memory encoding " + file.string());
  }
  try {
    png_init_io(png, out.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
      png_write_row(png, rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4);
    }
    png_write_end(png, nullptr);
  } catch (...) {
    png_destroy_write_struct(&png, &info);
    // The file is closed before its partial content is deleted.
    out.reset();
    std::filesystem::remove(temp);
    throw;
  }
  png_destroy_write_struct(&png, &info);
  // Flushing here exposes a late write error before the rename, as FileCloser ignores the result
  // of fclose.
  if (std::fflush(out.get()) != 0) throw std::runtime_error("cannot write " + temp.string());
  out.reset();
  std::filesystem::rename(temp, file);
}

}  // namespace contentgen::bake
