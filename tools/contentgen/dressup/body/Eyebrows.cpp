// Eyebrows: the viewer's left brow above the left eye, mirrored by the game. Each brow is a
// tapered stroke, thick at the inner end near the nose and pointed at the outer end, in the
// hair colours so brows can match the hair.

#include "tools/contentgen/dressup/body/BodyParts.h"
#include "tools/contentgen/dressup/body/HairKit.h"

namespace contentgen::dressup::body {

namespace {

using draw::Color;
using draw::Pt;

// The spine runs from the inner end (x offset > 0) to the outer end, relative to the brow
// centre above the eye.
ColoredDraw Brow(std::vector<Pt> spine, std::vector<double> widths) {
  return [spine = std::move(spine), widths = std::move(widths)](cairo_t* cr, const Landmarks& L, const Color& c) {
    std::vector<Pt> placed;
    for (const Pt& p : spine) placed.push_back(Pt{L.eyeX + p.x, L.browY + p.y});
    const auto outline = AlongSpine(placed, widths);
    const Color fill = draw::Mix(c, draw::kInk, 0.25);
    draw::Shaded(cr, [&](cairo_t* k) { draw::SmoothClosed(k, outline); },
                 draw::Shade{.fill = fill, .shiftX = -2, .shiftY = -2, .lineWidth = 2.2, .highlight = false});
  };
}

// A short, rounded brow: a soft oval.
void Dot(cairo_t* cr, const Landmarks& L, const Color& c) {
  const Color fill = draw::Mix(c, draw::kInk, 0.25);
  draw::Shaded(cr, [&](cairo_t* k) { draw::EllipsePath(k, L.eyeX + 14, L.browY - 4, 13, 8); },
               draw::Shade{.fill = fill, .shiftX = -2, .shiftY = -2, .lineWidth = 2.2, .highlight = false});
}

std::vector<NamedColor> BrowSet(int n) {
  static const std::vector<std::vector<std::string>> sets{
      {"black", "brown", "blonde"}, {"brown", "auburn", "black"}, {"blonde", "pink", "blue"},
      {"black", "silver", "auburn"}, {"brown", "blonde", "pink"}, {"auburn", "black", "silver"}};
  return Pick(HairColors(), sets[static_cast<size_t>(n) % sets.size()]);
}

}  // namespace

std::vector<ItemDef> Eyebrows(bool male) {
  std::vector<ItemDef> out;
  if (male) {
    // The first brow is the one a new boy picks up first: straight, thick and blunt at the
    // inner end, where the girl's first brow is a thin arch.
    AddSilhouettes(out, "eb", male,
                   {{"eb_thick", Brow({{32, 3}, {4, -1}, {-24, -1}, {-32, 1}}, {7.5, 7.5, 6, 3}), BrowSet(0)},
                    {"eb_straight", Brow({{32, 2}, {0, -1}, {-32, 2}}, {5.5, 5, 2}), BrowSet(1)},
                    {"eb_angled", Brow({{30, 8}, {0, -2}, {-30, -4}}, {6, 5.5, 2}), BrowSet(2)},
                    {"eb_worried", Brow({{30, -8}, {0, -2}, {-30, 6}}, {5.5, 5, 2}), BrowSet(3)},
                    {"eb_bold", Brow({{28, 3}, {6, -6}, {-24, -4}, {-34, 4}}, {8, 8, 6, 2}), BrowSet(4)},
                    {"eb_short", Brow({{26, 2}, {6, -3}, {-14, -2}}, {5.5, 5, 2}), BrowSet(5)},
                    {"eb_raised", Brow({{30, 4}, {2, -10}, {-30, -2}}, {6, 5.5, 2}), BrowSet(0)},
                    {"eb_arch", Brow({{30, 4}, {4, -7}, {-22, -5}, {-34, 5}}, {6, 5.5, 4, 1.5}), BrowSet(1)}});
  } else {
    AddSilhouettes(out, "eb", male,
                   {{"eb_arch", Brow({{30, 4}, {4, -6}, {-22, -4}, {-34, 6}}, {4, 3.6, 2.6, 1}), BrowSet(0)},
                    {"eb_soft", Brow({{28, 2}, {2, -4}, {-28, 2}}, {4.5, 4, 1.5}), BrowSet(1)},
                    {"eb_straight", Brow({{30, 0}, {0, -2}, {-30, 0}}, {4, 3.6, 1.2}), BrowSet(2)},
                    {"eb_worried", Brow({{30, -8}, {4, -2}, {-30, 6}}, {4, 3.6, 1.2}), BrowSet(3)},
                    {"eb_sharp", Brow({{30, 8}, {2, -2}, {-30, -6}}, {4.5, 4, 1.2}), BrowSet(4)},
                    {"eb_dot", Dot, BrowSet(5)},
                    {"eb_thin", Brow({{30, 2}, {0, -3}, {-32, 1}}, {2.6, 2.4, 0.8}), BrowSet(0)},
                    {"eb_high", Brow({{28, 0}, {6, -14}, {-20, -12}, {-34, -2}}, {4, 3.6, 2.6, 1}), BrowSet(1)}});
  }
  return out;
}

}  // namespace contentgen::dressup::body
