/*
 * Turns sprite and texture definitions into files by way of cairo surfaces. For an atlas,
 * WriteAtlas rejects duplicate names and sorts the sprites, then for each density bakes them in
 * parallel and passes the results to WriteAtlasAt, which packs them, draws the pages and writes
 * the JSON index. The vector of baked sprites and the placements share one index, so neither may
 * be reordered alone. Textures take a shorter path: drawn at full size and written without
 * trimming or packing.
 */
#include "tools/contentgen/bake/Baker.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "tools/contentgen/bake/Parallel.h"
#include "tools/contentgen/bake/PngWriter.h"
#include "tools/contentgen/bake/RectPacker.h"

namespace contentgen::bake {

namespace {

// Rounds up so a partly covered last pixel is kept: 101 units at 0.5 give 50.5, hence 51. The
// small subtraction stops floating-point noise just above a whole number from adding a pixel, and
// the minimum of 1 keeps a zero-sized canvas drawable.
int PixelSize(double units, double scale) { return std::max(1, static_cast<int>(std::ceil(units * scale - 1e-6))); }

struct Surface {
  cairo_surface_t* surface;
  explicit Surface(int w, int h) : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {
    // cairo reports failure through an error surface, not a null pointer. It has to be released
    // here because the destructor does not run when the constructor throws.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(surface);
      throw std::runtime_error("cannot create a " + std::to_string(w) + " x " + std::to_string(h) +
                               " drawing surface");
    }
  }
  ~Surface() { cairo_surface_destroy(surface); }
  // A copy would release the same cairo surface twice.
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
};

// Runs a draw function in canvas units, with round joins and caps as the starting line style. An
// empty function leaves the surface transparent.
void Draw(cairo_surface_t* surface, double scale, const DrawFunction& draw) {
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale, scale);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (draw) draw(cr);
  // A cairo context keeps its first error, so one check after drawing covers every call made by
  // the draw function.
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  // Pending drawing must reach the pixel buffer before callers read it directly.
  cairo_surface_flush(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(std::string("drawing failed: ") + cairo_status_to_string(status));
  }
}

void EnsureParent(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
}

// Writes under a temporary name and renames at the end, so a failed write never leaves a partial
// file under the final name. The inner block closes the stream before the rename.
void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::path temp = file;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + temp.string());
  }
  std::filesystem::rename(temp, file);
}

std::string BaseName(const std::string& resourcePath) {
  const size_t slash = resourcePath.rfind('/');
  return slash == std::string::npos ? resourcePath : resourcePath.substr(slash + 1);
}

// PackPages: the first-page sprites on pages of their own first, then the rest after them.
PackedPages PackPages(const AtlasDef& atlas, const std::vector<BakedSprite>& baked) {
  // Names listed here without a matching sprite have no effect, since membership is only tested
  // for sprites that were baked.
  const std::set<std::string> first(atlas.firstPage.begin(), atlas.firstPage.end());
  PackedPages packed;
  packed.placements.resize(baked.size());
  // Two separate packing runs keep the groups from sharing a page. The first group goes first so
  // that its pages start at 0; if it is empty, the remaining sprites start there instead.
  for (const bool firstGroup : {true, false}) {
    std::vector<std::size_t> members;
    std::vector<RectSize> sizes;
    for (std::size_t i = 0; i < baked.size(); ++i) {
      if (first.contains(baked[i].name) != firstGroup) continue;
      members.push_back(i);
      sizes.push_back(RectSize{baked[i].w, baked[i].h});
    }
    if (members.empty()) continue;
    const PackedPages group = PackRects(sizes, kMaxPageSize, kPadding);
    const int pageOffset = static_cast<int>(packed.pageSizes.size());
    for (std::size_t k = 0; k < members.size(); ++k) {
      // PackRects numbers pages from 0 in each run, so the pages already collected are added. With
      // one first page, a sprite on page 0 of the second run ends up on page 1. members[k] maps
      // the group position back to the index in baked.
      Placement placement = group.placements[k];
      placement.page += pageOffset;
      packed.placements[members[k]] = placement;
    }
    packed.pageSizes.insert(packed.pageSizes.end(), group.pageSizes.begin(), group.pageSizes.end());
  }
  return packed;
}

void WriteAtlasAt(const AtlasDef& atlas, const std::vector<BakedSprite>& baked, const Density& density,
                  const std::filesystem::path& resourcesDir) {
  const PackedPages packed = PackPages(atlas, baked);

  const std::filesystem::path base = resourcesDir / density.folder / atlas.resourcePath;
  EnsureParent(base);
  const std::string name = BaseName(atlas.resourcePath);

  // Each job owns its surface and output file and only reads the shared placements, so pages need
  // no locking.
  ParallelFor(packed.pageSizes.size(), [&](size_t page) {
    const RectSize size = packed.pageSizes[page];
    Surface surface(size.w, size.h);
    unsigned char* data = cairo_image_surface_get_data(surface.surface);
    const int stride = cairo_image_surface_get_stride(surface.surface);
    for (size_t i = 0; i < baked.size(); ++i) {
      if (packed.placements[i].page != static_cast<int>(page)) continue;
      const BakedSprite& s = baked[i];
      for (int row = 0; row < s.h; ++row) {
        // Copies row by row because page rows are stride bytes apart while sprite rows are tightly
        // packed. Pixels no sprite covers stay transparent, as cairo clears new image surfaces.
        std::memcpy(data + static_cast<size_t>(packed.placements[i].y + row) * static_cast<size_t>(stride) +
                        static_cast<size_t>(packed.placements[i].x) * 4,
                    s.pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(s.w) * 4,
                    static_cast<size_t>(s.w) * 4);
      }
    }
    cairo_surface_mark_dirty(surface.surface);
    WritePng(base.parent_path() / (name + "_" + std::to_string(page) + ".png"), data, size.w, size.h, stride);
  });

  // The ordered JSON type keeps keys in insertion order, so the index text is stable between runs.
  // A page that fails to write throws above, before any index is written.
  nlohmann::ordered_json index;
  index["format"] = "frillora-atlas";
  index["version"] = 1;
  index["name"] = name;
  index["scale"] = density.scale;
  nlohmann::ordered_json pages = nlohmann::ordered_json::array();
  for (size_t page = 0; page < packed.pageSizes.size(); ++page) {
    pages.push_back(name + "_" + std::to_string(page) + ".png");
  }
  index["pages"] = pages;
  nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
  for (size_t i = 0; i < baked.size(); ++i) {
    const BakedSprite& s = baked[i];
    nlohmann::ordered_json entry;
    entry["name"] = s.name;
    entry["page"] = packed.placements[i].page;
    entry["x"] = packed.placements[i].x;
    entry["y"] = packed.placements[i].y;
    entry["w"] = s.w;
    entry["h"] = s.h;
    entry["sourceW"] = s.sourceW;
    entry["sourceH"] = s.sourceH;
    entry["offsetX"] = s.offsetX;
    entry["offsetY"] = s.offsetY;
    entry["pivotX"] = s.pivotX;
    entry["pivotY"] = s.pivotY;
    sprites.push_back(std::move(entry));
  }
  index["sprites"] = sprites;
  WriteText(base.string() + ".atlas.json", index.dump() + "\n");
}

}  // namespace

const std::vector<Density>& Densities() {
  // Adding an entry here makes every atlas and texture bake at that density too.
  static const std::vector<Density> densities{{"1x", 1.0}, {"0.5x", 0.5}};
  return densities;
}

BakedSprite BakeSprite(const SpriteDef& sprite, double scale) {
  BakedSprite out;
  out.name = sprite.name;
  out.sourceW = PixelSize(sprite.width, scale);
  out.sourceH = PixelSize(sprite.height, scale);
  // The pivot is relative to the untrimmed canvas, so trimming leaves it unchanged; the offsets
  // and source size record where the frame sat.
  out.pivotX = sprite.pivotX;
  out.pivotY = sprite.pivotY;

  Surface surface(out.sourceW, out.sourceH);
  Draw(surface.surface, scale, sprite.draw);
  const unsigned char* data = cairo_image_surface_get_data(surface.surface);
  const int stride = cairo_image_surface_get_stride(surface.surface);

  // The bounds start inverted, so the first visible pixel sets all four and maxX stays -1 when
  // there is none.
  int minX = out.sourceW, minY = out.sourceH, maxX = -1, maxY = -1;
  for (int y = 0; y < out.sourceH; ++y) {
    const unsigned char* row = data + static_cast<size_t>(y) * static_cast<size_t>(stride);
    for (int x = 0; x < out.sourceW; ++x) {
      uint32_t argb;
      std::memcpy(&argb, row + static_cast<size_t>(x) * 4, 4);
      // Alpha is the top byte of the native-endian pixel. Even the faintest non-zero alpha counts
      // as visible and widens the frame.
      if ((argb >> 24) == 0) continue;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  // One transparent pixel with zero offsets gives the packer a valid rectangle to place.
  if (maxX < 0) {
    out.w = out.h = 1;
    out.pixels.assign(4, 0);
    return out;
  }
  out.offsetX = minX;
  out.offsetY = minY;
  // Both bounds are inclusive, hence the 1: columns 10 to 14 make a width of 5.
  out.w = maxX - minX + 1;
  out.h = maxY - minY + 1;
  out.pixels.resize(static_cast<size_t>(out.w) * static_cast<size_t>(out.h) * 4);
  for (int y = 0; y < out.h; ++y) {
    std::memcpy(out.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(out.w) * 4,
                data + static_cast<size_t>(minY + y) * static_cast<size_t>(stride) + static_cast<size_t>(minX) * 4,
                static_cast<size_t>(out.w) * 4);
  }
  return out;
}

void WriteAtlas(const AtlasDef& atlas, const std::filesystem::path& resourcesDir) {
  std::set<std::string> names;
  for (const SpriteDef& s : atlas.sprites) {
    if (!names.insert(s.name).second) {
      throw std::runtime_error(atlas.resourcePath + " has two sprites named '" + s.name + "'");
    }
  }
  // The index lists sprites by name; the game's lookups rely on that order.
  std::vector<const SpriteDef*> sorted;
  // Pointers avoid copying the definitions and stay valid because atlas outlives this call.
  for (const SpriteDef& s : atlas.sprites) sorted.push_back(&s);
  std::sort(sorted.begin(), sorted.end(), [](const SpriteDef* a, const SpriteDef* b) { return a->name < b->name; });

  for (const Density& density : Densities()) {
    // Sized up front so each job fills only its own slot, which keeps the sorted order however the
    // threads interleave.
    std::vector<BakedSprite> baked(sorted.size());
    ParallelFor(sorted.size(), [&](size_t i) { baked[i] = BakeSprite(*sorted[i], density.scale); });
    WriteAtlasAt(atlas, baked, density, resourcesDir);
  }
}

// Keeps the whole canvas, transparent borders included, so the image size depends only on the
// definition and the density.
void WriteTexture(const TextureDef& texture, const std::filesystem::path& resourcesDir) {
  for (const Density& density : Densities()) {
    const int w = PixelSize(texture.width, density.scale), h = PixelSize(texture.height, density.scale);
    Surface surface(w, h);
    Draw(surface.surface, density.scale, texture.draw);
    const std::filesystem::path file = resourcesDir / density.folder / (texture.resourcePath + ".png");
    EnsureParent(file);
    WritePng(file, cairo_image_surface_get_data(surface.surface), w, h,
             cairo_image_surface_get_stride(surface.surface));
  }
}

}  // namespace contentgen::bake
