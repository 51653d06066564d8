#pragma once
// Colours for the wardrobe art: parsing, mixing and the derived tones the shading recipe
// uses (shadow, outline), so every item derives them the same way.

#include <cairo.h>

#include <string>

namespace contentgen::draw {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;
};

// "#RRGGBB" or "RRGGBB"; anything unreadable gives magenta so a typo shows at once.
Color Hex(const std::string& hex, double alpha = 1.0);
// "#RRGGBB" (alpha dropped), for the catalogues' colour buttons.
std::string ToHex(const Color& c);
Color Mix(const Color& a, const Color& b, double t);  // t = 0 gives a, 1 gives b
Color Lighten(const Color& c, double t);              // towards white
Color Darken(const Color& c, double t);               // towards black
Color WithAlpha(const Color& c, double alpha);

// The outline ink, never black.
inline const Color kInk{0x5A / 255.0, 0x3E / 255.0, 0x4B / 255.0, 1};
inline const Color kWhite{1, 1, 1, 1};

// The outline of a fill: the fill mixed half-and-half with the ink.
Color OutlineOf(const Color& fill);
// The one soft shadow tone of a fill: a little darker, a little warmer and more saturated.
Color ShadowOf(const Color& fill);

void SetColor(cairo_t* cr, const Color& c);

}  // namespace contentgen::draw
