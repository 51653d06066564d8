// Horns: horns, antlers and ears that rise from the crown on the viewer's left; the game
// mirrors the piece for the right. Their roots overlap the hair so they grow out of it.

#include <algorithm>
#include <cmath>

#include "tools/contentgen/dressup/body/HairKit.h"
#include "tools/contentgen/dressup/head/HeadParts.h"

namespace contentgen::dressup::head {

namespace {

using draw::Color;
using draw::Pt;

void Solid(cairo_t* cr, const std::vector<Pt>& outline, const Color& c) {
  draw::Shaded(cr, [&](cairo_t* k) { draw::SmoothClosed(k, outline); },
               draw::Shade{.fill = c, .shiftX = -4, .shiftY = -4, .lineWidth = 3.4});
}

// Ridges across a horn: short strokes following its spine.
void Ridges(cairo_t* cr, const std::vector<Pt>& outline, const std::vector<std::vector<Pt>>& lines, const Color& c) {
  // Clipping to the horn's own outline stops the line ends from spilling over its edge.
  draw::Clipped(cr, [&](cairo_t* k) { draw::SmoothClosed(k, outline); }, [&](cairo_t* k) {
    // The lines are gathered into one path and stroked once, so the half-transparent colour does
    // not build up where they touch.
    for (const auto& l : lines) draw::SmoothOpen(k, l);
    draw::SetColor(k, draw::WithAlpha(draw::OutlineOf(c), 0.5));
    cairo_set_line_width(k, 2.4);
    cairo_stroke(k);
  });
}

// The returned drawing owns its spine and widths, so it stays valid after this call. It paints the
// body first and then, if asked, one ridge across each inner spine point.
ColoredDraw Tapered(std::vector<Pt> spine, std::vector<double> widths, bool ridged) {
  return [spine = std::move(spine), widths = std::move(widths), ridged](cairo_t* cr, const Landmarks&, const Color& c) {
    const auto outline = body::AlongSpine(spine, widths);
    Solid(cr, outline, c);
    if (!ridged) return;
    std::vector<std::vector<Pt>> lines;
    // Each direction is taken from the neighbours on both sides, so the end points get no ridge:
    // the seven-point ram spine gives five ridges, the three-point oni spine one. Writing i + 1 <
    // size also copes with an empty spine, where size - 1 would wrap.
    for (size_t i = 1; i + 1 < spine.size(); ++i) {
      const Pt& p = spine[i];
      const double dx = spine[i + 1].x - spine[i - 1].x, dy = spine[i + 1].y - spine[i - 1].y;
      // The lower bound avoids dividing by zero when the two neighbours coincide.
      const double len = std::max(1e-6, std::hypot(dx, dy));
      // A widths list shorter than the spine reuses its last entry; it must hold at least one.
      const double w = widths[std::min(i, widths.size() - 1)];
      // The ridge runs w to each side at right angles to the direction. For the dragon's second
      // point (196, 82), the direction is (-50, -82) and w is 14, so it goes from about (184, 89)
      // to (208, 75).
      lines.push_back({{p.x + dy / len * w, p.y - dx / len * w}, {p.x - dy / len * w, p.y + dx / len * w}});
    }
    Ridges(cr, outline, lines, c);
  };
}

void Devil(cairo_t* cr, const Landmarks&, const Color& c) {
  Solid(cr, {Pt{190, 136}, {178, 100}, Pt{170, 44}, {206, 84}, Pt{238, 116}}, c);
}

void Unicorn(cairo_t* cr, const Landmarks&, const Color& c) {
  const std::vector<Pt> cone{Pt{194, 132}, Pt{188, 40}, Pt{232, 120}};
  Solid(cr, cone, c);
  Ridges(cr, cone, {{{196, 116}, {222, 104}}, {{194, 94}, {214, 84}}, {{192, 72}, {206, 64}}}, c);
}

void Antler(cairo_t* cr, const Landmarks&, const Color& c) {
  const std::vector<Pt> beam{{208, 126}, {194, 84}, {170, 48}, {150, 18}};
  // The beam goes down first; both side branches start close to its line and are painted over it,
  // which hides their roots.
  Solid(cr, body::AlongSpine(beam, {9, 8, 6, 2}), c);
  Solid(cr, body::AlongSpine({{196, 90}, {214, 66}, {226, 42}}, {6, 5, 2}), c);
  Solid(cr, body::AlongSpine({{174, 54}, {150, 44}, {130, 48}}, {5, 4, 2}), c);
}

void CatEar(cairo_t* cr, const Landmarks&, const Color& c) {
  Solid(cr, {Pt{166, 154}, {164, 110}, Pt{168, 56}, {212, 78}, Pt{250, 106}}, c);
  // Mixing the item colour into the fixed pink lets the inner ear change slightly with each colour
  // variant.
  draw::FillPath(cr, [](cairo_t* k) { draw::SmoothClosed(k, {Pt{182, 134}, Pt{180, 82}, Pt{226, 108}}); },
                 draw::Mix(draw::Hex("#FFB3C6"), c, 0.25));
}

}  // namespace

std::vector<ItemDef> Horns(bool male) {
  std::vector<ItemDef> out;
  const Silhouette ram{"ho_ram",
                       Tapered({{200, 138}, {158, 118}, {122, 144}, {112, 196}, {132, 232}, {164, 230}, {170, 204}},
                               {20, 22, 20, 18, 14, 10, 4}, true),
                       Colors({"ivory", "charcoal", "brown"})};
  const Silhouette dragon{"ho_dragon", Tapered({{216, 128}, {196, 82}, {166, 46}, {126, 26}}, {18, 14, 9, 3}, true),
                          Colors({"charcoal", "crimson", "turquoise"})};
  const Silhouette devil{"ho_devil", Devil, Colors({"crimson", "charcoal", "lilac"})};
  const Silhouette antler{"ho_antler", Antler, Colors({"brown", "ivory", "gold"})};
  const Silhouette ox{"ho_ox", Tapered({{200, 150}, {150, 128}, {120, 92}, {116, 56}}, {16, 14, 10, 3}, false),
                      Colors({"ivory", "charcoal", "gold"})};
  const Silhouette oni{"ho_oni", Tapered({{232, 124}, {226, 86}, {218, 58}}, {16, 11, 3}, true),
                       Colors({"crimson", "lemon", "sky"})};
  const Silhouette unicorn{"ho_unicorn", Unicorn, Colors({"pearl", "lilac", "gold"})};
  const Silhouette cat{"ho_cat", CatEar, Colors({"charcoal", "cream", "peach", "lilac"})};
  // Both branches add the same eight silhouettes and differ only in their order, so a new one has
  // to go into both lists.
  if (male) {
    body::AddSilhouettes(out, "ho", male,
                         {devil, ram, dragon, antler, ox, oni, unicorn, cat});
  } else {
    body::AddSilhouettes(out, "ho", male,
                         {devil, ram, unicorn, cat, antler, dragon, ox, oni});
  }
  return out;
}

}  // namespace contentgen::dressup::head
