// Mouths: one image in the middle of the face. Every mouth fills the area of the skin's
// small smile, so the quiet face never shows through.

#include "tools/contentgen/dressup/body/BodyParts.h"

namespace contentgen::dressup::body {

namespace {

using draw::Color;
using draw::Pt;

// Mouth shapes are offsets from this line and from mouthY. The skin's own smile reaches 13 to each
// side and from mouthY - 3 to mouthY + 5, plus its stroke, so a new shape has to cover at least
// that.
constexpr double kX = kCenterX;

// An open mouth never shows the lip tint itself: the interior, tongue and outline are all derived
// from it by mixing with fixed colours, so one tint recolours the whole mouth consistently.
Color Inside(const Color& tint) { return draw::Mix(draw::Darken(tint, 0.35), draw::Hex("#9E3552"), 0.45); }
Color Tongue(const Color& tint) { return draw::Mix(draw::Lighten(tint, 0.25), draw::Hex("#F7889F"), 0.6); }

// An open mouth: the interior, a tongue at the bottom, optional teeth along the top.
void Open(cairo_t* cr, const std::vector<Pt>& shape, const Color& tint, double tongueY, double teethY = 0) {
  auto path = [&](cairo_t* k) { draw::SmoothClosed(k, shape); };
  draw::FillPath(cr, path, Inside(tint));
  draw::Clipped(cr, path, [&](cairo_t* k) {
    draw::FillPath(k, [&](cairo_t* c) { draw::EllipsePath(c, kX, tongueY + 10, 18, 12); }, Tongue(tint));
    if (teethY > 0) {
      // The block is larger than the visible teeth; the clip trims it to the mouth's upper edge.
      draw::FillPath(k, [&](cairo_t* c) { cairo_rectangle(c, kX - 40, teethY - 20, 80, 20); }, draw::kWhite);
    }
  });
  // The outline comes last and outside the clip, so it keeps its full width and covers the edges
  // of the tongue and teeth.
  draw::StrokePath(cr, path, draw::Mix(Inside(tint), draw::kInk, 0.5), 3.0);
}

// TongueOut draws this mouth as its base, so a change here moves that one too.
void Smile(cairo_t* cr, const Landmarks& L, const Color& c) {
  const double y = L.mouthY;
  Open(cr, {Pt{kX - 20, y - 6}, {kX, y - 3}, Pt{kX + 20, y - 6}, {kX + 13, y + 10}, {kX, y + 16}, {kX - 13, y + 10}}, c,
       y + 4);
}

void Cat(cairo_t* cr, const Landmarks& L, const Color& c) {
  const double y = L.mouthY;
  // The upper edge dips twice, from y - 8 to y - 4 on each side of a middle peak at y - 7, which
  // makes the cat's double curve.
  Open(cr, {Pt{kX - 19, y - 8}, {kX - 9, y - 4}, Pt{kX, y - 7}, {kX + 9, y - 4}, Pt{kX + 19, y - 8}, {kX + 11, y + 11},
            {kX, y + 16}, {kX - 11, y + 11}},
       c, y + 5);
}

void Grin(cairo_t* cr, const Landmarks& L, const Color& c) {
  const double y = L.mouthY;
  // The teeth end at y + 1 and the tongue starts at y + 4, leaving a dark gap of 3 between them.
  Open(cr, {Pt{kX - 24, y - 6}, {kX, y - 4}, Pt{kX + 24, y - 6}, {kX + 16, y + 10}, {kX, y + 17}, {kX - 16, y + 10}}, c,
       y + 6, y + 1);
}

void Oh(cairo_t* cr, const Landmarks& L, const Color& c) {
  const double y = L.mouthY;
  Open(cr, {{kX - 17, y}, {kX, y - 11}, {kX + 17, y}, {kX, y + 16}}, c, y + 5);
}

// A wide, laughing D of a mouth with the top teeth showing.
void Laugh(cairo_t* cr, const Landmarks& L, const Color& c) {
  const double y = L.mouthY;
  Open(cr, {Pt{kX - 26, y - 8}, {kX, y - 6}, Pt{kX + 26, y - 8}, {kX + 20, y + 14}, {kX, y + 24}, {kX - 20, y + 14}}, c,
       y + 10, y - 1);
}

void TongueOut(cairo_t* cr, const Landmarks& L, const Color& c) {
  const double y = L.mouthY;
  const Color t = Tongue(c);
  Smile(cr, L, c);
  // This tongue is not clipped to the mouth: it starts inside at y + 6 and hangs to about y + 28,
  // past the smile's lower edge at y + 16. It has to follow Smile to lie over the outline, and
  // shares the inner tongue's colour.
  draw::Shaded(cr, [&](cairo_t* k) {
    draw::SmoothClosed(k, {{kX + 1, y + 6}, {kX + 15, y + 8}, {kX + 14, y + 24}, {kX + 5, y + 28}, {kX - 1, y + 18}});
  },
               draw::Shade{.fill = t, .shiftX = -2, .shiftY = -2, .lineWidth = 2.6, .highlight = false});
}

// Closed, tinted lips with a cupid's bow and a shine on the lower lip.
void Lips(cairo_t* cr, const Landmarks& L, const Color& c) {
  const double y = L.mouthY;
  draw::Shaded(cr, [&](cairo_t* k) {
    draw::SmoothClosed(k, {Pt{kX - 22, y + 1}, {kX - 10, y - 8}, Pt{kX, y - 5}, {kX + 10, y - 8}, Pt{kX + 22, y + 1},
                           {kX + 12, y + 13}, {kX, y + 16}, {kX - 12, y + 13}});
  }, draw::Shade{.fill = c, .shiftX = -2, .shiftY = -3, .lineWidth = 2.8,
                 .spot = draw::HighlightSpot{kX - 6, y + 9, 6, 2.6, -0.2, 0.6}});
  // The seam is drawn over the shaded lips and stops 3 short of each corner.
  draw::StrokePath(cr, [&](cairo_t* k) { draw::SmoothOpen(k, {{kX - 19, y + 1}, {kX, y + 3}, {kX + 19, y + 1}}); },
                   draw::OutlineOf(c), 2.4);
}

// A small closed mouth: a soft lens, a little lifted on one side for a smirk.
ColoredDraw Closed(double lift) {
  return [lift](cairo_t* cr, const Landmarks& L, const Color& c) {
    const double y = L.mouthY;
    draw::Shaded(cr, [&](cairo_t* k) {
      // The right corner rises by the full lift and the upper middle by half, while the left
      // corner and lower edge stay put. With lift 6 the corners are at y - 3 and y - 9; with 0 the
      // mouth is symmetric.
      draw::SmoothClosed(k, {Pt{kX - 18, y - 3}, {kX, y - 6 - lift / 2}, Pt{kX + 18, y - 3 - lift}, {kX, y + 9}});
    }, draw::Shade{.fill = Inside(c), .shiftX = -2, .shiftY = -2, .lineWidth = 2.8, .highlight = false});
  };
}

const std::vector<NamedColor>& LipTints() {
  // Built once on the first call and then shared; the names are the keys that Tints passes to
  // Pick.
  static const std::vector<NamedColor> tints{
      {"rose", "#E8718E"}, {"coral", "#F08A6E"}, {"berry", "#B9477A"}, {"nude", "#D69A8C"}, {"plum", "#9A5A8E"},
  };
  return tints;
}

std::vector<NamedColor> Tints(const std::vector<std::string>& names) { return Pick(LipTints(), names); }

}  // namespace

// Both sets share the same drawing functions and differ in order and tints; mo_lips is in the
// second set only. mo_smirk and mo_calm are one shape with different lifts.
std::vector<ItemDef> Mouths(bool male) {
  std::vector<ItemDef> out;
  if (male) {
    AddSilhouettes(out, "mo", male,
                   {{"mo_smile", Smile, Tints({"rose", "coral", "nude"})},
                    {"mo_grin", Grin, Tints({"rose", "nude", "coral"})},
                    {"mo_smirk", Closed(6), Tints({"nude", "rose", "berry"})},
                    {"mo_calm", Closed(0), Tints({"nude", "coral", "plum"})},
                    {"mo_oh", Oh, Tints({"rose", "coral", "nude"})},
                    {"mo_cat", Cat, Tints({"rose", "berry", "coral"})},
                    {"mo_tongue", TongueOut, Tints({"rose", "coral", "nude"})},
                    {"mo_laugh", Laugh, Tints({"rose", "nude", "coral"})}});
  } else {
    AddSilhouettes(out, "mo", male,
                   {{"mo_smile", Smile, Tints({"rose", "coral", "berry"})},
                    {"mo_cat", Cat, Tints({"rose", "coral", "plum"})},
                    {"mo_lips", Lips, Tints({"rose", "coral", "berry", "nude", "plum"})},
                    {"mo_oh", Oh, Tints({"rose", "nude", "coral"})},
                    {"mo_grin", Grin, Tints({"rose", "coral", "berry"})},
                    {"mo_tongue", TongueOut, Tints({"rose", "coral", "plum"})},
                    {"mo_smirk", Closed(6), Tints({"rose", "berry", "nude"})},
                    {"mo_calm", Closed(0), Tints({"nude", "rose", "coral"})},
                    {"mo_laugh", Laugh, Tints({"rose", "coral", "berry"})}});
  }
  return out;
}

}  // namespace contentgen::dressup::body
