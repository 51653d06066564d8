// Art of the shop, the gacha page and the reward popups that the shared controls lack:
// the room category tiles, the room shop-type button, the "owned" ribbon of item cards and
// the cream strip the gacha preview runs on. Drawn with the same tile, button and shading
// recipes as the dress-up icons, so both screens read as one game.

#include <stdexcept>
#include <utility>

#include "tools/contentgen/ui/UiParts.h"

namespace contentgen::ui {

using namespace contentgen::sketch;

namespace {

Glyph Need(const std::string& name) {
  Glyph glyph = FindGlyph(name);
  if (glyph == nullptr) throw std::runtime_error("interface atlas: no glyph named " + name);
  return glyph;
}

SpriteDef Sprite(const std::string& name, double w, double h, DrawFunction draw) {
  return SpriteDef{name, w, h, 0.5, 0.5, std::move(draw)};
}

// The room's categories as the shop and the photo booth name them, with their pictures.
const std::pair<const char*, const char*> kRoomCategoryGlyphs[] = {
    {"bg", "background"}, {"obj", "decoration"}, {"emo", "emoticon"}, {"pet", "pet"}, {"txtB_", "text"}};

const Rgb kMint = Hex("#9EDDBE");

}  // namespace

std::vector<SpriteDef> ShopSprites() {
  std::vector<SpriteDef> sprites;
  for (const auto& [code, glyphName] : kRoomCategoryGlyphs) {
    Glyph glyph = Need(glyphName);
    sprites.push_back(Sprite(std::string("icon_") + code, 150, 150, [glyph](cairo_t* cr) { CategoryTile(cr, 150, glyph); }));
  }
  // The third shop type beside "femaleShop" and "maleShop".
  Glyph room = Need("decoration");
  sprites.push_back(Sprite("roomShop", 150, 150, [room](cairo_t* cr) {
    DrawRoundButton(cr, 150, Hex("#E2F5EA"), room, 0.66);
  }));
  // A ribbon across the top of an item card the player owns already; the word is a label.
  sprites.push_back(Sprite("owned_ribbon", 180, 56, [](cairo_t* cr) {
    Shaded(cr, [](cairo_t* k) { RoundRect(k, 4, 4, 172, 46, 23); }, kMint, ShadeStyle{5, 3, true});
  }));
  // The strip the gacha preview scrolls on: cream with a soft pink rim.
  sprites.push_back(Sprite("preview_strip", 960, 260, [](cairo_t* cr) {
    cairo_new_path(cr);
    RoundRect(cr, 6, 12, 948, 242, 44);
    SetColor(cr, WithAlpha(color::kInk, 0.16));
    cairo_fill(cr);
    PlainOutlined(cr, [](cairo_t* k) { RoundRect(k, 6, 6, 948, 240, 44); }, color::kCream, color::kPink, 5);
  }));
  return sprites;
}

}  // namespace contentgen::ui
