/*
 * Renders the sprites of the interface atlas onto one labelled PNG for viewing by eye.
 * WriteInterfaceSheet fetches the atlas, sizes an image to a ten-column grid and has DrawCell
 * paint each sprite, scaled down if needed, above its name. The result goes to interface.png in
 * the given directory, and a failed write ends in an exception.
 */
#include "tools/contentgen/ui/InterfaceSheet.h"

#include <algorithm>
#include <stdexcept>

#include "tools/contentgen/Modules.h"
#include "tools/contentgen/ui/Sketch.h"

namespace contentgen::ui {

using namespace contentgen::sketch;

namespace {

constexpr int kColumns = 10;
constexpr double kCell = 200;
constexpr double kLabel = 34;
// Equals the 8 x 22 checker squares and leaves a 12-unit margin on both sides of a 200-unit cell,
// so these numbers depend on each other.
constexpr double kFit = 176;

void DrawCell(cairo_t* cr, const SpriteDef& sprite, double x, double y) {
  // A checker behind each sprite shows its transparent parts.
  for (int i = 0; i < 8; ++i) {
    for (int j = 0; j < 8; ++j) {
      cairo_rectangle(cr, x + 12 + i * 22, y + 12 + j * 22, 22, 22);
      cairo_set_source_rgb(cr, (i + j) % 2 ? 0.93 : 0.86, (i + j) % 2 ? 0.91 : 0.84, (i + j) % 2 ? 0.95 : 0.88);
      cairo_fill(cr);
    }
  }
  // The 1.0 limit prevents enlarging: a 150 sprite keeps its size, while a 180 one shrinks to
  // about 0.98.
  const double scale = std::min({1.0, kFit / sprite.width, kFit / sprite.height});
  cairo_save(cr);
  cairo_rectangle(cr, x + 12, y + 12, kFit, kFit);
  cairo_clip(cr);
  cairo_translate(cr, x + 12 + (kFit - sprite.width * scale) / 2, y + 12 + (kFit - sprite.height * scale) / 2);
  cairo_scale(cr, scale, scale);
  sprite.draw(cr);
  cairo_restore(cr);
  Text(cr, sprite.name, x + kCell / 2, y + kCell + kLabel / 2 - 4, 15, color::kInk);
}

}  // namespace

void WriteInterfaceSheet(const std::filesystem::path& dir) {
  const AtlasDef atlas = UiAtlas();
  // Rounds up so that a partly filled last row gets space: 41 sprites give 50 / 10 = 5 rows.
  const int rows = static_cast<int>((atlas.sprites.size() + kColumns - 1) / kColumns);
  const int width = static_cast<int>(kColumns * kCell);
  const int height = static_cast<int>(rows * (kCell + kLabel));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.99, 0.97, 0.94);
  cairo_paint(cr);
  for (std::size_t i = 0; i < atlas.sprites.size(); ++i) {
    const double x = static_cast<double>(i % kColumns) * kCell;
    const double y = static_cast<double>(i / kColumns) * (kCell + kLabel);
    DrawCell(cr, atlas.sprites[i], x, y);
  }
  cairo_destroy(cr);
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "interface.png").string();
  const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  // Released before the status check so that the throw does not leak the surface.
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + file);
}

}  // namespace contentgen::ui
