/*
 * Renders the wardrobe of each gender into PNG grids of dressed avatars. WriteContactSheets
 * indexes the items in a Wardrobe, then runs one job per category plus two for complete outfits.
 * Each job builds labelled Outfit cells, starting from BaseOutfit and changing them through Wear,
 * and WriteSheet draws them. The jobs share the Wardrobe by reference, so it has to stay unchanged
 * while they run.
 */
#include "tools/contentgen/dressup/ContactSheets.h"

#include <cairo.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/contentgen/bake/Parallel.h"
#include "tools/contentgen/draw/Draw.h"
#include "tools/contentgen/dressup/DrawingOrder.h"
#include "tools/contentgen/dressup/ItemDef.h"
#include "tools/contentgen/dressup/Landmarks.h"

namespace contentgen::dressup {

namespace {

// The sprite pointers are borrowed from the item list, which must outlive this index and must not
// be resized.
struct Wardrobe {
  std::string gender;
  std::map<std::string, const SpriteDef*> sprites;              // by name
  std::map<std::string, std::vector<std::string>> byCategory;   // code -> item names in name order
  std::map<std::string, std::string> colourOf;                   // name -> colour name ("" when none)
};

// Categories whose items are small and on the head: their sheets zoom in on the face.
bool IsHeadCategory(const std::string& code) {
  // Codes left out, such as bh, th and rb, get the full-figure view.
  static const std::vector<std::string> head{"ey", "eb", "mo", "ch", "fp", "gs", "fa", "fh",
                                             "ph", "mh", "ea", "ho", "hr", "ha", "ne"};
  return std::find(head.begin(), head.end(), code) != head.end();
}

void DrawAvatar(cairo_t* cr, const Wardrobe& w, const Outfit& outfit) {
  DrawOutfit(cr, outfit, [&w](const std::string& name) -> const SpriteDef* {
    auto sprite = w.sprites.find(name);
    // A null result makes DrawOutfit skip the layer, so an outfit may name an item the wardrobe
    // lacks.
    return sprite == w.sprites.end() ? nullptr : sprite->second;
  });
}

Outfit BaseOutfit(const Wardrobe& w) {
  Outfit base;
  for (const char* name : {"sk_00", "in_00", "bo_00"}) {
    // The first two characters of the name are the category code: "sk_00" goes under "sk".
    if (w.sprites.count(name)) base[std::string(name, 2)] = name;
  }
  return base;
}

// Applies the avatar's outfit rules that matter for a preview.
void Wear(Outfit& outfit, const std::string& code, const std::string& item) {
  // The last call wins: a dress removes inner and bottom, but wearing "in" or "bo" afterwards puts
  // them back beside it. Callers therefore have to choose the order.
  outfit[code] = item;
  if (code == "dr") {
    outfit.erase("in");
    outfit.erase("bo");
  }
  if (code == "th") outfit.erase("bh");
  if (code == "bh") outfit.erase("th");
}

void Label(cairo_t* cr, const std::string& text, double cx, double y, double size) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // Centres the visible ink rather than the pen position: width 40 and bearing 2 around cx = 100
  // start the pen at 78, so the ink spans 80 to 120.
  cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, y);
  draw::SetColor(cr, draw::kInk);
  cairo_show_text(cr, text.c_str());
}

void WriteSheet(const std::filesystem::path& file, const std::string& title,
                const std::vector<std::pair<std::string, Outfit>>& cells, const Wardrobe& w, bool zoomHead) {
  // A cell shows the canvas region [x0, x0 + viewW] x [y0, y0 + viewH] at `scale`.
  // Head sheets start at the canvas top, so hats, horns and ribbon backs show whole.
  const double x0 = zoomHead ? 100 : 0, y0 = 0;
  const double viewW = zoomHead ? 400 : kCanvasW, viewH = zoomHead ? 560 : kCanvasH;
  const double scale = zoomHead ? 0.5 : 0.34;
  // The extra pixels hold the margins and the label strip: a head cell is 400 * 0.5 + 16 = 216
  // wide and 560 * 0.5 + 36 = 316 high.
  const int cellW = static_cast<int>(viewW * scale) + 16, cellH = static_cast<int>(viewH * scale) + 36;
  // At least one column, even without cells, keeps the row division valid. Fourteen cells give 6
  // columns and (14 + 5) / 6 = 3 rows.
  const int columns = std::min<int>(6, std::max<int>(1, static_cast<int>(cells.size())));
  const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  const int width = columns * cellW + 16, height = rows * cellH + 60;

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  draw::SetColor(cr, draw::Hex("#FFF8EE"));
  cairo_paint(cr);
  Label(cr, title, width / 2.0, 36, 22);
  for (size_t i = 0; i < cells.size(); ++i) {
    // The remainder picks the column and the quotient the row: with 6 columns of head cells, i = 7
    // lands in column 1, row 1, at (224, 368).
    const int cx = 8 + static_cast<int>(i) % columns * cellW, cy = 52 + static_cast<int>(i) / columns * cellH;
    cairo_save(cr);
    draw::RoundRectPath(cr, cx + 2, cy, cellW - 4, cellH - 6, 14);
    draw::SetColor(cr, draw::Hex("#FFFFFF"));
    cairo_fill_preserve(cr);
    draw::SetColor(cr, draw::Hex("#F3D9DF"));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The clip ends 30 pixels above the cell's bottom, so long items cannot run into the label or
    // the next cell. The restore lifts it before the label is drawn.
    cairo_rectangle(cr, cx + 6, cy + 4, cellW - 12, cellH - 34);
    cairo_clip(cr);
    cairo_translate(cr, cx + 8, cy + 4);
    cairo_scale(cr, scale, scale);
    // Moves the region's corner to the cell's origin. In a head sheet the avatar's centre line, x
    // = 300, lands at (300 - 100) * 0.5 = 100, the middle of the 200 pixel view.
    cairo_translate(cr, -x0, -y0);
    DrawAvatar(cr, w, cells[i].second);
    cairo_restore(cr);
    Label(cr, cells[i].first, cx + cellW / 2.0, cy + cellH - 14, 15);
  }
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  // Thrown only after the surface is destroyed, so a failed write does not leak it.
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + file.string());
}

// A few complete outfits, each taking a different item of every category.
std::vector<std::pair<std::string, Outfit>> Outfits(const Wardrobe& w) {
  std::vector<std::pair<std::string, Outfit>> outfits;
  // Each look skips some layers so that it reads as an outfit, not as everything at once.
  const std::vector<std::vector<std::string>> looks{
      {"sk", "bh", "fh", "ey", "eb", "mo", "ch", "dr", "so", "sh", "hr", "ne"},
      {"sk", "th", "fh", "mh", "ey", "eb", "mo", "in", "bo", "to", "sh", "ha", "ea"},
      {"sk", "bh", "fh", "ph", "ey", "eb", "mo", "fp", "dr", "gl", "sh", "wi", "ho", "ba"},
      {"sk", "bh", "fh", "ey", "eb", "mo", "ch", "gs", "in", "bo", "so", "sh", "rb", "ta"},
      {"sk", "th", "fh", "ey", "eb", "mo", "fa", "in", "bo", "to", "sh", "ha", "wi"},
  };
  for (size_t look = 0; look < looks.size(); ++look) {
    Outfit outfit = BaseOutfit(w);
    for (const std::string& code : looks[look]) {
      auto items = w.byCategory.find(code);
      // Also keeps the modulo below from dividing by zero. In the first look "sk" gives 115 * 3 +
      // 107 = 452, so among ten items it picks index 2. Adding items to a category can therefore
      // change its picks.
      if (items == w.byCategory.end() || items->second.empty()) continue;
      // Spread the picks so different looks use different silhouettes and colours.
      const size_t pick = (look * 7 + code[0] * 3 + code[1]) % items->second.size();
      Wear(outfit, code, items->second[pick]);
    }
    outfits.emplace_back("look " + std::to_string(look + 1), outfit);
  }
  return outfits;
}

// Complete outfits drawn at random with a fixed seed, so the same sheet comes back until the
// wardrobe changes: every layer gets a chance to meet every other.
std::vector<std::pair<std::string, Outfit>> RandomOutfits(const Wardrobe& w, unsigned seed, int count) {
  std::mt19937 random(seed);
  // Each call consumes a number from the shared generator, so adding, removing or reordering draws
  // changes all the choices that follow. The standard distributions may also give other results
  // with another standard library.
  const auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
  static const std::set<std::string> hair{"fh", "bh", "th", "mh", "ph"};
  const auto wear = [&](Outfit& outfit, const std::string& code) {
    const auto items = w.byCategory.find(code);
    if (items == w.byCategory.end() || items->second.empty()) return;
    // A player matches the hair layers' colour, so the random looks do too.
    const std::string hairColour = hair.count(code) && outfit.count("fh") ? w.colourOf.at(outfit.at("fh")) : "";
    std::vector<std::string> choices;
    for (const std::string& name : items->second) {
      // The defaults already come from BaseOutfit, so they remain only where nothing else is
      // picked.
      if (name == "in_00" || name == "bo_00") continue;
      if (!hairColour.empty() && w.colourOf.at(name) != hairColour) continue;
      choices.push_back(name);
    }
    // Without this, size() - 1 would wrap around on an empty list. A hair layer with no item in
    // the front hair's colour is simply left off.
    if (choices.empty()) return;
    Wear(outfit, code, choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(random)]);
  };
  std::vector<std::pair<std::string, Outfit>> outfits;
  for (int n = 0; n < count; ++n) {
    Outfit outfit = BaseOutfit(w);
    // Front hair has to come before bh, th, mh and ph, because their colour filter reads it from
    // the outfit.
    for (const char* code : {"sk", "fh", "ey", "eb", "mo", "sh"}) wear(outfit, code);
    wear(outfit, chance(0.75) ? "bh" : "th");
    // A dress replaces the base inner and bottom through Wear. The other branch picks both anew
    // and may add a top, so about 0.6 * 0.6 = 36% of the looks try for one.
    if (chance(0.4)) {
      wear(outfit, "dr");
    } else {
      for (const char* code : {"in", "bo"}) wear(outfit, code);
      if (chance(0.6)) wear(outfit, "to");
    }
    for (const auto& [code, p] : std::vector<std::pair<const char*, double>>{
             {"so", 0.5}, {"ch", 0.5}, {"ha", 0.35}, {"hr", 0.2}, {"rb", 0.15}, {"ea", 0.3}, {"ho", 0.1},
             {"gs", 0.2}, {"fa", 0.08}, {"ne", 0.3}, {"ba", 0.15}, {"wi", 0.15}, {"ta", 0.1}, {"gl", 0.15},
             {"fp", 0.15}, {"mh", 0.2}, {"ph", 0.2}}) {
      // The draw happens even when the category turns out to be empty.
      if (chance(p)) wear(outfit, code);
    }
    outfits.emplace_back("#" + std::to_string(n + 1), outfit);
  }
  return outfits;
}

}  // namespace

void WriteContactSheets(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  for (const std::string gender : {"female", "male"}) {
    const std::vector<ItemDef> items = AllItems(gender);
    Wardrobe w;
    w.gender = gender;
    for (const ItemDef& item : items) {
      // Every item needs at least one sprite, and the first must be the item itself, not an extra
      // such as a swatch.
      w.sprites[item.info.name] = &item.sprites.front();
      w.byCategory[item.info.category].push_back(item.info.name);
      w.colourOf[item.info.name] = item.info.colorName;
    }
    // A vector of the codes lets each job find its category by index, which the map cannot do.
    std::vector<std::string> codes;
    for (const auto& [code, names] : w.byCategory) codes.push_back(code);
    bake::ParallelFor(codes.size() + 2, [&](size_t i) {
      if (i == codes.size()) {
        WriteSheet(dir / (gender + "_outfits.png"), gender + " outfits", Outfits(w), w, false);
        return;
      }
      if (i == codes.size() + 1) {
        // The title spells out the count and seed, so change it together with the arguments below.
        WriteSheet(dir / (gender + "_random_outfits.png"), gender + " · 20 random outfits (seed 16)",
                   RandomOutfits(w, 16, 20), w, false);
        return;
      }
      const std::string& code = codes[i];
      std::vector<std::pair<std::string, Outfit>> cells;
      // The code came from this same map, so operator[] finds it and inserts nothing; an insertion
      // would alter the map the jobs share.
      for (const std::string& name : w.byCategory[code]) {
        // Skin cells start empty and get only the default inner and bottom, so the skin in each
        // comes from the item being shown.
        Outfit outfit = code == "sk" ? Outfit{} : BaseOutfit(w);
        if (code == "sk" && w.sprites.count("in_00")) {
          outfit["in"] = "in_00";
          outfit["bo"] = "bo_00";
        }
        // Replaces the base item of the same category and applies the exclusions, so a dress is
        // shown without the default inner and bottom.
        Wear(outfit, code, name);
        cells.emplace_back(name, outfit);
      }
      WriteSheet(dir / (gender + "_" + code + ".png"), gender + " · " + code + " (" +
                 std::to_string(cells.size()) + " items)", cells, w, IsHeadCategory(code));
    });
  }
}

}  // namespace contentgen::dressup
