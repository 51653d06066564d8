// The photo booth's own buttons: bring the selected object to the front, and undo.

#include <cmath>

#include "tools/contentgen/ui/UiParts.h"

namespace contentgen::ui {

using namespace contentgen::sketch;

namespace {

// Two cards, the front one pink and lifted over the back one, with an arrow pointing up.
void ToFront(cairo_t* cr) {
  Plain(cr, [](cairo_t* k) { RoundRect(k, 10, 38, 50, 50, 10); }, Hex("#F4EAE4"), 0);
  Stroke(cr, [](cairo_t* k) { RoundRect(k, 10, 38, 50, 50, 10); }, color::kInk, 5);
  Plain(cr, [](cairo_t* k) { RoundRect(k, 34, 14, 52, 52, 10); }, color::kPink, 0);
  Stroke(cr, [](cairo_t* k) { RoundRect(k, 34, 14, 52, 52, 10); }, color::kInk, 5);
  Stroke(cr, [](cairo_t* k) {
    cairo_move_to(k, 60, 54);
    cairo_line_to(k, 60, 28);
    cairo_move_to(k, 50, 38);
    cairo_line_to(k, 60, 26);
    cairo_line_to(k, 70, 38);
  }, color::kWhite, 6);
}

// A curved arrow turning back to the left.
void Undo(cairo_t* cr) {
  Stroke(cr, [](cairo_t* k) { cairo_arc(k, 54, 58, 28, -M_PI * 0.95, M_PI * 0.55); }, color::kInk, 8);
  Plain(cr, [](cairo_t* k) {
    cairo_move_to(k, 8, 56);
    cairo_line_to(k, 40, 56);
    cairo_line_to(k, 24, 32);
    cairo_close_path(k);
  }, color::kInk, 0);
}

SpriteDef Round(const std::string& name, Glyph glyph) {
  return SpriteDef{name, 140, 140, 0.5, 0.5, [glyph](cairo_t* cr) { DrawRoundButton(cr, 140, color::kCream, glyph); }};
}

}  // namespace

std::vector<SpriteDef> BoothSprites() { return {Round("button_toFront", ToFront), Round("button_undo", Undo)}; }

}  // namespace contentgen::ui
