/*
 * Draws the application icon as a PNG at each listed size and once as an SVG, inside a hicolor
 * folder tree. WriteDesktopIcons creates the folder, then a writer makes a cairo surface, has
 * DrawIcon paint on it and destroys it on success and failure alike. Check turns a cairo error
 * into an exception, which stops the run and leaves the files already written in place.
 */
#include "tools/contentgen/ui/DesktopIcons.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <stdexcept>
#include <string>

#include "tools/contentgen/bake/PngWriter.h"
#include "tools/contentgen/ui/UiParts.h"

namespace contentgen::ui {
namespace {

void Check(cairo_status_t status, const std::filesystem::path& file) {
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot draw " + file.string() + ": " + cairo_status_to_string(status));
  }
}

void DrawIcon(cairo_surface_t* surface, int size, const std::filesystem::path& file) {
  cairo_t* cr = cairo_create(surface);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  DrawApplicationIcon(cr, size);
  // The status lives in the context, so it is read before the destroy. Check may throw and
  // therefore comes after it, or the context would leak.
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  Check(status, file);
}

void WritePngIcon(const std::filesystem::path& file, int size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  try {
    Check(cairo_surface_status(surface), file);
    DrawIcon(surface, size, file);
    // Cairo may hold back drawing, so the flush must come before the pixel bytes are read
    // directly.
    cairo_surface_flush(surface);
    bake::WritePng(file, cairo_image_surface_get_data(surface), size, size, cairo_image_surface_get_stride(surface));
  } catch (...) {
    cairo_surface_destroy(surface);
    throw;
  }
  cairo_surface_destroy(surface);
}

void WriteSvgIcon(const std::filesystem::path& file) {
  constexpr int kSize = 512;
  cairo_surface_t* surface = cairo_svg_surface_create(file.c_str(), kSize, kSize);
  try {
    Check(cairo_surface_status(surface), file);
    DrawIcon(surface, kSize, file);
    // Finishing writes out the rest of the SVG. Checking the status afterwards catches write
    // errors that a bare destroy would not report.
    cairo_surface_finish(surface);
    Check(cairo_surface_status(surface), file);
  } catch (...) {
    cairo_surface_destroy(surface);
    throw;
  }
  cairo_surface_destroy(surface);
}

}  // namespace

const std::vector<int>& DesktopIconSizes() {
  static const std::vector<int> sizes = {16, 24, 32, 48, 64, 128, 256, 512};
  return sizes;
}

void WriteDesktopIcons(const std::filesystem::path& dir) {
  const std::string name = std::string(kDesktopIconName);
  for (int size : DesktopIconSizes()) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path file = dir / "hicolor" / folder / "apps" / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    WritePngIcon(file, size);
  }
  const std::filesystem::path svg = dir / "hicolor" / "scalable" / "apps" / (name + ".svg");
  std::filesystem::create_directories(svg.parent_path());
  WriteSvgIcon(svg);
}

}  // namespace contentgen::ui
