/*
 * Parses, formats and mixes colours whose channels run from 0 to 1. Mix does the blending for
 * Lighten, Darken, OutlineOf and ShadowOf, which all keep the alpha of the colour they start from;
 * SetColor hands a result to cairo.
 */
#include "tools/contentgen/draw/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace contentgen::draw {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

}  // namespace

// The magenta fallback keeps the requested alpha. Each digit pair becomes a byte over 255: "80" is
// 8 * 16 + 0 = 128, about 0.502.
Color Hex(const std::string& hex, double alpha) {
  std::string digits = (!hex.empty() && hex[0] == '#') ? hex.substr(1) : hex;
  if (digits.size() != 6) return Color{1, 0, 1, alpha};
  int v[6];
  for (int i = 0; i < 6; ++i) {
    v[i] = HexDigit(digits[static_cast<size_t>(i)]);
    if (v[i] < 0) return Color{1, 0, 1, alpha};
  }
  return Color{(v[0] * 16 + v[1]) / 255.0, (v[2] * 16 + v[3]) / 255.0, (v[4] * 16 + v[5]) / 255.0,
               alpha};
}

std::string ToHex(const Color& c) {
  // Clamping keeps each channel to two hex digits, so the text and its terminator fill the 8
  // characters exactly.
  auto byte = [](double v) { return static_cast<int>(std::lround(Clamp01(v) * 255.0)); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

// t is not clamped, so values outside 0 to 1 overshoot the two colours.
Color Mix(const Color& a, const Color& b, double t) {
  return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
               a.a + (b.a - a.a) * t};
}

Color Lighten(const Color& c, double t) { return Mix(c, Color{1, 1, 1, c.a}, t); }

Color Darken(const Color& c, double t) { return Mix(c, Color{0, 0, 0, c.a}, t); }

Color WithAlpha(const Color& c, double alpha) { return Color{c.r, c.g, c.b, alpha}; }

Color OutlineOf(const Color& fill) { return WithAlpha(Mix(fill, kInk, 0.5), fill.a); }

Color ShadowOf(const Color& fill) {
  // Multiplying by a dusty rose keeps shadows warm instead of grey, which suits pastels.
  const Color tint{0.86, 0.74, 0.80, 1};
  Color shaded{fill.r * tint.r, fill.g * tint.g, fill.b * tint.b, fill.a};
  // Only 85% of the tint is applied: white comes out near 0.88, 0.78, 0.83.
  return Mix(fill, shaded, 0.85);
}

void SetColor(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

}  // namespace contentgen::draw
