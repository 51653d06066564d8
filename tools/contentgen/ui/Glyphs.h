#pragma once
// Interface pictograms, each drawn in a 100 x 100 unit box, so one drawing serves as a bare
// icon, on a button, or large on a card.

#include <cairo.h>

#include <string>
#include <utility>
#include <vector>

namespace contentgen::ui {

using Glyph = void (*)(cairo_t*);

// One pictogram per wardrobe category code ("ha", "fh", ... "fa").
std::vector<std::pair<std::string, Glyph>> CategoryGlyphs();
// Named pictograms for the screens: "face", "lipstick", "coin", "camera", ...
std::vector<std::pair<std::string, Glyph>> InterfaceGlyphs();
// Looks a glyph up in both lists; nullptr when there is none.
Glyph FindGlyph(const std::string& name);

// Draws a glyph fitted into the square (cx - size/2, cy - size/2, size, size).
void DrawGlyph(cairo_t* cr, Glyph glyph, double cx, double cy, double size);

}  // namespace contentgen::ui
