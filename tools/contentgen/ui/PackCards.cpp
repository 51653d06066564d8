// Pack cards: a ribbon-wrapped card showing the pictures of the categories the pack holds,
// so a card reads the same in every language and a new pack in the shop rules gets its
// card without new art.

#include <algorithm>
#include <cmath>

#include "tools/contentgen/ui/UiParts.h"

namespace contentgen::ui {

using namespace contentgen::sketch;

namespace {

constexpr double kW = 480;
constexpr double kH = 320;

// Card colours, taken in turn by the packs.
const char* kThemes[][2] = {{"#FFE3EA", "#FF9FB4"}, {"#DDEEFC", "#8FC0EC"}, {"#EDE3FB", "#BFA5EC"},
                            {"#DDF4E7", "#8FD3B0"}, {"#FFF1CC", "#F5C85A"}, {"#FBE0E8", "#E5879F"}};

void Card(cairo_t* cr, const std::vector<Glyph>& glyphs, const Rgb& paper, const Rgb& ribbon) {
  cairo_new_path(cr);
  RoundRect(cr, 8, 16, kW - 16, kH - 20, 40);
  SetColor(cr, WithAlpha(color::kInk, 0.2));
  cairo_fill(cr);
  const auto card = [](cairo_t* k) { RoundRect(k, 6, 6, kW - 12, kH - 18, 40); };
  Plain(cr, card, paper, 0);
  cairo_save(cr);
  cairo_new_path(cr);
  card(cr);
  cairo_clip(cr);
  // Polka dots and a diagonal ribbon across the corner.
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 9; ++x) {
      Plain(cr, [x, y](cairo_t* k) { Ellipse(k, 20 + x * 56.0 + (y % 2) * 28, 20 + y * 56.0, 7, 7); },
            WithAlpha(color::kWhite, 0.6), 0);
    }
  }
  Plain(cr, [](cairo_t* k) {
    cairo_move_to(k, kW - 150, 0); cairo_line_to(k, kW - 90, 0); cairo_line_to(k, kW, 90); cairo_line_to(k, kW, 150);
    cairo_close_path(k);
  }, ribbon, 0);
  cairo_restore(cr);
  Stroke(cr, card, Outline(ribbon), 5);
  // Up to three pictures of what is inside, the first one largest.
  const double sizes[] = {170, 120, 120};
  const Pt places[] = {{170, 160}, {330, 110}, {340, 220}};
  const size_t count = std::min<size_t>(3, glyphs.size());
  for (size_t i = count; i-- > 0;) {
    Plain(cr, [&](cairo_t* k) { Ellipse(k, places[i].x, places[i].y, sizes[i] * 0.58, sizes[i] * 0.58); },
          WithAlpha(color::kWhite, 0.85), 0);
    DrawGlyph(cr, glyphs[i], places[i].x, places[i].y, sizes[i]);
  }
  Plain(cr, [](cairo_t* k) { Sparkle(k, 60, 60, 44); Sparkle(k, 420, 270, 34); }, Hex("#FFD34D"), 3);
}

}  // namespace

std::vector<SpriteDef> PackCards(const std::vector<PackCardInfo>& packs) {
  std::vector<SpriteDef> sprites;
  for (size_t i = 0; i < packs.size(); ++i) {
    std::vector<Glyph> glyphs;
    for (const std::string& code : packs[i].categories) {
      // Room codes have no category picture; stand in with the room tools' pictures.
      Glyph glyph = FindGlyph(code == "bg" ? "background" : code == "obj" ? "decoration"
                              : code == "emo" ? "emoticon" : code == "pet" ? "pet" : code == "txtB_" ? "text" : code);
      if (glyph != nullptr && std::find(glyphs.begin(), glyphs.end(), glyph) == glyphs.end()) glyphs.push_back(glyph);
    }
    if (glyphs.empty()) glyphs.push_back(FindGlyph("gift"));
    const Rgb paper = Hex(kThemes[i % 6][0]);
    const Rgb ribbon = Hex(kThemes[i % 6][1]);
    sprites.push_back(SpriteDef{packs[i].image, kW, kH, 0.5, 0.5,
                                [glyphs, paper, ribbon](cairo_t* cr) { Card(cr, glyphs, paper, ribbon); }});
  }
  return sprites;
}

}  // namespace contentgen::ui
