// Pictograms of the screens (money, tools, switches), in a 100 x 100 box.

#include <cmath>

#include "tools/contentgen/ui/Glyphs.h"
#include "tools/contentgen/ui/Sketch.h"

namespace contentgen::ui {

using namespace contentgen::sketch;

namespace {

const ShadeStyle kSoft{5, 3.5, true, 0.3, 0.22, 0.25};

void Coin(cairo_t* cr) {
  Shaded(cr, [](cairo_t* k) { Ellipse(k, 50, 52, 42, 42); }, color::kCoin, kSoft);
  Stroke(cr, [](cairo_t* k) { Ellipse(k, 50, 52, 30, 30); }, Shade(color::kCoin), 4);
  Plain(cr, [](cairo_t* k) { Star(k, 50, 53, 18, 8); }, Shade(color::kCoin), 0);
}

void Diamond(cairo_t* cr) {
  const auto gem = [](cairo_t* k) {
    SmoothClosed(k, {{26, 20, true}, {74, 20, true}, {94, 42, true}, {50, 92, true}, {6, 42, true}});
  };
  Shaded(cr, gem, color::kDiamond, kSoft);
  Stroke(cr, [](cairo_t* k) {
    cairo_move_to(k, 8, 42);
    cairo_line_to(k, 92, 42);
    cairo_move_to(k, 36, 20);
    cairo_line_to(k, 30, 42);
    cairo_line_to(k, 50, 90);
    cairo_line_to(k, 70, 42);
    cairo_line_to(k, 64, 20);
  }, Outline(color::kDiamond), 3);
}

}  // namespace

std::vector<std::pair<std::string, Glyph>> InterfaceGlyphs() {
  return {{"coin", Coin}, {"diamond", Diamond}};
}

}  // namespace contentgen::ui
