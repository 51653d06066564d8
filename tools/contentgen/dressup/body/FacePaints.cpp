// Face paint: one image over the whole face, above eyes and cheeks: stickers, painted
// marks and whiskers. Asymmetric marks sit on the viewer's right so they do not compete
// with left-side cheek items.

#include "tools/contentgen/dressup/body/BodyParts.h"

namespace contentgen::dressup::body {

namespace {

using draw::Color;
using draw::Pt;

constexpr double kX = kCenterX;

// Reflects the left eye's x about the centre line, then adds dx without flipping it, so a positive
// dx moves outwards, away from the nose. With the eye 70 left of kX, RightX(L, 30) gives kX + 100.
double RightX(const Landmarks& L, double dx) { return 2 * kX - L.eyeX + dx; }

void Small(cairo_t* cr, const draw::PathFn& path, const Color& c) {
  draw::Shaded(cr, path, draw::Shade{.fill = c, .shiftX = -1.5, .shiftY = -1.5, .lineWidth = 2.2, .highlight = false});
}

// The small sparkle up and to the right is a flat fill, while the star itself goes through Small
// and gets its shading and outline.
void Star(cairo_t* cr, const Landmarks& L, const Color& c) {
  const double x = RightX(L, 30), y = L.eyeY + 44;
  Small(cr, [&](cairo_t* k) { draw::StarPath(k, x, y, 13, 6, 5, 0.2); }, c);
  draw::FillPath(cr, [&](cairo_t* k) { draw::SparklePath(k, x + 18, y - 14, 12); }, c);
}

void Hearts(cairo_t* cr, const Landmarks& L, const Color& c) {
  // The two x values mirror each other about kX, because RightX(L, 30) equals 2 * kX - (L.eyeX -
  // 30). Change both offsets together or the pair becomes lopsided.
  for (double x : {L.eyeX - 30, RightX(L, 30)}) {
    Small(cr, [&](cairo_t* k) { draw::HeartPath(k, x, L.eyeY + 42, 16); }, c);
  }
}

void Whiskers(cairo_t* cr, const Landmarks& L, const Color& c) {
  draw::StrokePath(cr, [&](cairo_t* k) {
    for (int side = 0; side < 2; ++side) {
      const double dir = side == 0 ? -1 : 1;
      for (int i = 0; i < 3; ++i) {
        const double y = L.cheekY - 6 + i * 10;
        // The factor (i - 1) is -1, 0, 1, which fans the whiskers out: they start 10 apart near
        // the nose and end 18 apart, the outer ends lying at cheekY - 14, cheekY + 4 and cheekY +
        // 22.
        draw::SmoothOpen(
            k, {{kX + dir * 62, y}, {kX + dir * 88, y - 2 + (i - 1) * 3}, {kX + dir * 114, y + (i - 1) * 8}});
      }
    }
  }, c, 3.0);
  Small(cr, [&](cairo_t* k) { draw::EllipsePath(k, kX, L.noseY - 2, 6, 4.5); }, c);
}

void Mole(cairo_t* cr, const Landmarks& L, const Color& c) {
  // Filled flat rather than through Small, whose 2.2 wide outline would take up much of a dot with
  // radius 3.4.
  draw::FillPath(cr, [&](cairo_t* k) { draw::EllipsePath(k, RightX(L, 26), L.eyeY + 48, 3.4, 3.4); }, c);
}

void Gems(cairo_t* cr, const Landmarks& L, const Color& c) {
  for (int side = 0; side < 2; ++side) {
    cairo_save(cr);
    // The second pass reuses the left-side coordinates on a flipped canvas. The save and restore
    // around it keep the flip from reaching whatever is drawn next.
    if (side == 1) draw::MirrorCanvas(cr, kX);
    // Each row is an x offset and a y offset from the eye centre, then a size. Size 4.5 gives star
    // radii of 7.2 and 3.6. The gems shrink as they run down the outer side of the eye.
    const double pts[][3] = {{-46, 8, 4.5}, {-46, 22, 3.5}, {-40, 34, 2.6}};
    for (const auto& p : pts) {
      draw::Shaded(cr, [&](cairo_t* k) { draw::StarPath(k, L.eyeX + p[0], L.eyeY + p[1], p[2] * 1.6, p[2] * 0.8, 4); },
                   draw::Shade{.fill = c, .shiftX = -1, .shiftY = -1, .lineWidth = 1.6, .highlight = false});
    }
    cairo_restore(cr);
  }
}

void Stripes(cairo_t* cr, const Landmarks& L, const Color& c) {
  for (int side = 0; side < 2; ++side) {
    cairo_save(cr);
    if (side == 1) draw::MirrorCanvas(cr, kX);
    for (int i = 0; i < 2; ++i) {
      // Bars 8 high at a step of 14 leave a gap of 6: the first spans cheekY - 10 to cheekY - 2,
      // the second cheekY + 4 to cheekY + 12.
      const double y = L.cheekY - 6 + i * 14;
      Small(cr, [&](cairo_t* k) { draw::RoundRectPath(k, L.cheekX - 22, y - 4, 40, 8, 4); }, c);
    }
    cairo_restore(cr);
  }
}

void Tear(cairo_t* cr, const Landmarks& L, const Color& c) {
  // Uses L.eyeX directly, so the tear falls below the viewer's left eye, unlike the marks placed
  // with RightX.
  const double x = L.eyeX - 8, y = L.eyeY + 50;
  Small(cr, [&](cairo_t* k) { draw::SmoothClosed(k, {Pt{x, y - 14}, {x + 8, y + 2}, {x, y + 9}, {x - 8, y + 2}}); }, c);
}

void Bolt(cairo_t* cr, const Landmarks& L, const Color& c) {
  const double x = RightX(L, 28), y = L.eyeY + 46;
  Small(cr, [&](cairo_t* k) {
    // The points go round the outline in order: upper tip, left corner, notch, lower tip, right
    // corner, notch. Swapping two of them would make the outline cross itself.
    draw::SmoothClosed(k, {Pt{x + 6, y - 16}, Pt{x - 8, y + 2}, Pt{x, y + 2}, Pt{x - 6, y + 18}, Pt{x + 9, y - 3},
                           Pt{x + 1, y - 3}});
  }, c);
}

// A plaster across the bridge of the nose.
void NosePlaster(cairo_t* cr, const Landmarks& L, const Color& c) {
  const double y = L.noseY - 16;
  // The corner radius is half the height, which makes the ends fully round. The paler pad drawn
  // next shares the same centre and leaves a margin of 2 above and below.
  Small(cr, [&](cairo_t* k) { draw::RoundRectPath(k, kX - 26, y - 7, 52, 14, 7); }, c);
  draw::FillPath(cr, [&](cairo_t* k) { draw::RoundRectPath(k, kX - 8, y - 5, 16, 10, 3); }, draw::Lighten(c, 0.45));
}

const std::vector<NamedColor>& PaintColors() {
  // Built once and kept for the whole run, so the returned reference stays valid. The names passed
  // to Paint are looked up here.
  static const std::vector<NamedColor> colors{
      {"gold", "#F6C94E"}, {"pink", "#F58DB0"}, {"sky", "#7DB6EE"},  {"red", "#E8576A"},  {"lilac", "#B98BE0"},
      {"mint", "#7CD3B0"}, {"cocoa", "#7A5443"}, {"rose", "#D97A8E"}, {"tan", "#E2BC94"},
  };
  return colors;
}

std::vector<NamedColor> Paint(const std::vector<std::string>& names) { return Pick(PaintColors(), names); }

}  // namespace

std::vector<ItemDef> FacePaints(bool male) {
  std::vector<ItemDef> out;
  // Carries one fixed colour in place of a list of named ones, and is shared by both branches
  // below.
  const Silhouette mole{"fp_mole", Mole, {}, draw::Hex("#6E4A42")};
  // Both branches offer the same nine ids and drawings, differing only in order and colours, so a
  // change to a drawing's geometry shows up in both sets.
  if (male) {
    AddSilhouettes(out, "fp", male,
                   {{"fp_stripes", Stripes, Paint({"sky", "red", "mint"})},
                    {"fp_whiskers", Whiskers, Paint({"cocoa", "rose", "sky"})},
                    {"fp_star", Star, Paint({"gold", "sky", "red"})},
                    {"fp_bolt", Bolt, Paint({"gold", "sky", "lilac"})},
                    {"fp_plaster", NosePlaster, Paint({"tan", "sky", "mint"})},
                    mole,
                    {"fp_hearts", Hearts, Paint({"red", "sky", "lilac"})},
                    {"fp_gems", Gems, Paint({"sky", "gold", "mint"})},
                    {"fp_tear", Tear, Paint({"sky", "lilac", "mint"})}});
  } else {
    AddSilhouettes(out, "fp", male,
                   {{"fp_star", Star, Paint({"gold", "pink", "sky"})},
                    {"fp_hearts", Hearts, Paint({"pink", "red", "lilac"})},
                    {"fp_whiskers", Whiskers, Paint({"cocoa", "rose", "lilac"})},
                    {"fp_gems", Gems, Paint({"sky", "pink", "gold", "mint"})},
                    {"fp_stripes", Stripes, Paint({"pink", "sky", "mint"})},
                    {"fp_tear", Tear, Paint({"sky", "lilac", "pink"})},
                    mole,
                    {"fp_bolt", Bolt, Paint({"gold", "pink", "lilac"})},
                    {"fp_plaster", NosePlaster, Paint({"tan", "pink", "sky"})}});
  }
  return out;
}

}  // namespace contentgen::dressup::body
