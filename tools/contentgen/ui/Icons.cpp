// The interface atlas's icons: every pictogram on a button, a tinted tile or bare.

#include <cmath>
#include <stdexcept>
#include <tuple>

#include "tools/contentgen/catalog/CatalogBuilder.h"
#include "tools/contentgen/ui/UiParts.h"

namespace contentgen::ui {

using namespace contentgen::sketch;

namespace {

// Stops the build on an unknown name. Without this check the null glyph would reach DrawGlyph,
// which skips it silently, and the atlas would get a button with no picture.
Glyph Need(const std::string& name) {
  Glyph glyph = FindGlyph(name);
  if (glyph == nullptr) throw std::runtime_error("interface atlas: no glyph named " + name);
  return glyph;
}

// The size given here and the size used inside the draw callback are separate numbers, so they
// must be changed together.
SpriteDef Square(const std::string& name, double size, DrawFunction draw) {
  return SpriteDef{name, size, size, 0.5, 0.5, std::move(draw)};
}

}  // namespace

// Category tiles are white so the screens' idle and selected tints colour the whole tile.
void CategoryTile(cairo_t* cr, double size, Glyph glyph) {
  // For size 150 the shadow covers y 10 to 148 and the white tile y 6 to 140, so 8 units of shadow
  // show below it. The tile's middle is then y 73, which is why the glyph is centred at size / 2 -
  // 2.
  const double inset = 6;
  cairo_new_path(cr);
  RoundRect(cr, inset, inset + 4, size - 2 * inset, size - 2 * inset, size * 0.24);
  SetColor(cr, WithAlpha(color::kInk, 0.18));
  cairo_fill(cr);
  Plain(cr, [&](cairo_t* k) { RoundRect(k, inset, inset, size - 2 * inset, size - 2 * inset - 4, size * 0.24); },
        color::kWhite, 0);
  Stroke(cr, [&](cairo_t* k) { RoundRect(k, inset, inset, size - 2 * inset, size - 2 * inset - 4, size * 0.24); },
         Hex("#E8D9D0"), 4);
  DrawGlyph(cr, glyph, size / 2, size / 2 - 2, size * 0.7);
}

namespace {

// The big dress-up menu buttons: which category picture stands for each menu.
const std::pair<const char*, const char*> kMenuIcons[] = {
    {"head", "fh"}, {"makeup", "mo"}, {"hat", "ha"}, {"gear", "sh"}, {"cloth", "dr"}, {"acc", "ne"}};

// Round cream buttons carrying a coloured glyph.
const char* kCreamButtons[] = {"settings", "language", "exit",    "info",  "home",   "share",  "camera",
                               "trash",    "flip",     "text",    "pet",   "emoticon", "decoration",
                               "background", "avatar", "shop",    "cart",  "gacha",  "save",   "load",
                               "reset",    "exchange", "video",   "gift",  "coins",  "note",   "heart",
                               "star",     "lock",     "female",  "male"};
// Round pink buttons carrying a white glyph.
const char* kPinkButtons[] = {"close", "back", "left", "right", "check", "plus", "play"};

}  // namespace

// The glyph is centred 4 units above the middle of the sprite and scaled by glyphShare: a 180
// button with 0.62 gets a glyph 111.6 units wide. Calls that leave the share out use its declared
// default.
void DrawRoundButton(cairo_t* cr, double size, const Rgb& fill, Glyph glyph, double glyphShare) {
  ButtonBody(cr, 4, 4, size - 8, size - 4, (size - 8) / 2, fill);
  DrawGlyph(cr, glyph, size / 2, size / 2 - 4, size * glyphShare);
}

// Glyphs are looked up while the list is built, so a wrong name throws here and not during
// drawing. The callbacks hold their glyph by value because they run after the loop variables are
// gone.
std::vector<SpriteDef> IconSprites() {
  std::vector<SpriteDef> sprites;
  for (const std::string& code : catalog::DressupCategoryCodes()) {
    Glyph glyph = Need(code);
    sprites.push_back(Square("icon_" + code, 150, [glyph](cairo_t* cr) { CategoryTile(cr, 150, glyph); }));
  }
  for (const auto& [name, code] : kMenuIcons) {
    Glyph glyph = Need(code);
    sprites.push_back(Square(name, 180, [glyph](cairo_t* cr) { DrawRoundButton(cr, 180, color::kCream, glyph, 0.62); }));
  }
  // The gender switch shows the gender being dressed; the slot button shows whose slots open.
  for (const auto& [name, glyphName, fill] :
       {std::tuple<const char*, const char*, Rgb>{"femaleShop", "female", Hex("#FFE3EA")},
        {"maleShop", "male", Hex("#DDEEFC")},
        {"avatarIcon_female", "femaleFace", Hex("#FFE3EA")},
        {"avatarIcon_male", "maleFace", Hex("#DDEEFC")}}) {
    Glyph glyph = Need(glyphName);
    // A plain copy, because C++17 does not let a lambda capture a structured binding; the copies g
    // and s further down serve the same purpose.
    const Rgb tone = fill;
    sprites.push_back(Square(name, 150, [glyph, tone](cairo_t* cr) { DrawRoundButton(cr, 150, tone, glyph, 0.66); }));
  }
  for (const char* name : {"coin", "diamond"}) {
    Glyph glyph = Need(name);
    // Bare pictograms with no button behind them; the glyph box fills the whole 80-unit sprite.
    sprites.push_back(Square(name, 80, [glyph](cairo_t* cr) { DrawGlyph(cr, glyph, 40, 40, 80); }));
  }
  for (const char* name : {"sound", "noSound"}) {
    Glyph glyph = Need(name);
    sprites.push_back(Square(name, 130, [glyph](cairo_t* cr) { DrawRoundButton(cr, 130, color::kCream, glyph); }));
  }
  // Photo-booth switches: the active tool pink, the other one greyed.
  for (const auto& [name, glyphName] : {std::pair<const char*, const char*>{"moveMask", "move"}, {"rotateMask", "rotate"}}) {
    Glyph glyph = Need(glyphName);
    sprites.push_back(Square(name, 150, [glyph](cairo_t* cr) { DrawRoundButton(cr, 150, color::kPink, glyph); }));
    sprites.push_back(Square(std::string(name) + "_disable", 150, [glyph](cairo_t* cr) {
      DrawRoundButton(cr, 150, Hex("#E4E0E2"), glyph);
      // A white veil over both button and glyph, centred on the glyph at (75, 71). At 0.45 opacity
      // an opaque channel value v becomes 0.55 * v + 0.45, so even black turns mid-grey. It has to
      // come last to fade the pictogram as well.
      cairo_new_path(cr);
      cairo_arc(cr, 75, 71, 67, 0, 2 * M_PI);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
      cairo_fill(cr);
    }));
  }
  for (const char* name : kCreamButtons) {
    Glyph glyph = Need(name);
    sprites.push_back(Square(std::string("button_") + name, 140,
                             [glyph](cairo_t* cr) { DrawRoundButton(cr, 140, color::kCream, glyph); }));
  }
  for (const char* name : kPinkButtons) {
    Glyph glyph = Need(name);
    sprites.push_back(Square(std::string("buttonPink_") + name, 120,
                             [glyph](cairo_t* cr) { DrawRoundButton(cr, 120, color::kPink, glyph, 0.5); }));
  }
  // Exports each interface glyph without a button as well. At size 100 centred on (50, 50),
  // DrawGlyph's transform changes nothing. The prefix keeps these names apart from the button
  // sprites that use the same glyphs.
  for (const auto& [name, glyph] : InterfaceGlyphs()) {
    Glyph g = glyph;
    sprites.push_back(Square("glyph_" + name, 100, [g](cairo_t* cr) { DrawGlyph(cr, g, 50, 50, 100); }));
  }
  // Side choice of pair categories: left, right, both.
  for (const auto& [name, side] : {std::pair<const char*, int>{"side_left", 0}, {"side_right", 1}, {"side_both", 2}}) {
    const int s = side;
    sprites.push_back(Square(name, 120, [s](cairo_t* cr) {
      ButtonBody(cr, 4, 4, 112, 116, 56, color::kCream);
      for (int i = 0; i < 2; ++i) {
        // Value 2 lights both ovals, otherwise only the one whose index matches: side_left has s =
        // 0, so the oval at x 42 is pink and the one at 78 stays white.
        const bool on = s == 2 || s == i;
        const double x = i == 0 ? 42 : 78;
        Plain(cr, [x](cairo_t* k) { Ellipse(k, x, 56, 14, 18); }, on ? color::kPink : Hex("#FFFFFF"), 3.5);
      }
    }));
  }
  return sprites;
}

}  // namespace contentgen::ui
