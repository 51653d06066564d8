// Hats: one image over everything else. Each hat reaches down to the brim line and out to
// the sides of the crown, so the top of any front hair stays hidden under it.

#include "tools/contentgen/dressup/head/HeadParts.h"

#include <cmath>

namespace contentgen::dressup::head {

namespace {

using draw::Color;
using draw::Pt;

// Mirror axis for the symmetrical outlines. Many shapes below also use plain coordinates such as
// 300, which would not follow a change to this value.
constexpr double kX = kCenterX;

// One filled, outlined piece of a hat. A single shift sets the shading offset in both directions:
// main crowns take the default 8 or near it, small pieces pass 2 to 5 to suit their size.
void Part(cairo_t* cr, const std::vector<Pt>& pts, const Color& c, double shift = 8) {
  draw::Shaded(cr, [&](cairo_t* k) { draw::SmoothClosed(k, pts); },
               draw::Shade{.fill = c, .shiftX = -shift, .shiftY = -shift, .lineWidth = 3.6});
}

// x and y are the top left corner. Half the height as corner radius makes the ends fully round.
void Band(cairo_t* cr, double x, double y, double w, double h, const Color& c) {
  draw::Shaded(cr, [&](cairo_t* k) { draw::RoundRectPath(k, x, y, w, h, h / 2); },
               draw::Shade{.fill = c, .shiftX = -3, .shiftY = -4, .lineWidth = 3.2, .highlight = false});
}

// An open line for seams, creases and ribs. Its colour is the outline tone of the colour passed
// in, at 55 percent, so callers pass the colour of the surface the line lies on.
void Fold(cairo_t* cr, const std::vector<Pt>& pts, const Color& c) {
  draw::StrokePath(cr, [&](cairo_t* k) { draw::SmoothOpen(k, pts); }, draw::WithAlpha(draw::OutlineOf(c), 0.55), 2.6);
}

Color Accent(const Color& c) {
  // A ribbon or trim colour that reads against the hat: pale hats get rose, others cream.
  const double light = (c.r + c.g + c.b) / 3;
  // Compares the plain mean of the three channels: 0.9, 0.9 and 0.75 give 0.85 and so rose, while
  // 0.9, 0.85 and 0.5 give 0.75 and so cream. A mean of exactly 0.8 counts as not pale.
  return light > 0.8 ? draw::Hex("#F48FAF") : draw::Hex("#FFF3DC");
}

void SmallBow(cairo_t* cr, double x, double y, double size, const Color& c) {
  // Side is -1 and then 1, which mirrors the loop about x. Both loops begin at (x, y), and the
  // knot is painted after them to cover that joint.
  for (int side = -1; side <= 1; side += 2) {
    Part(cr, {Pt{x, y}, {x + side * size, y - size * 0.7}, {x + side * size * 1.1, y + size * 0.5}}, c, 2);
  }
  draw::Shaded(cr, [&](cairo_t* k) { draw::EllipsePath(k, x, y, size * 0.3, size * 0.35); },
               draw::Shade{.fill = c, .shiftX = -1, .shiftY = -1, .lineWidth = 2.4, .highlight = false});
}

void Beanie(cairo_t* cr, const Landmarks&, const Color& c) {
  // Only the left half is listed, from the top centre down to the rim; the other half is its
  // mirror image about kX.
  Part(cr, draw::Symmetric({{kX, 62}, {228, 68}, {172, 98}, {138, 146}, {126, 206}}, kX), c);
  // The lines spread with their distance from the centre: with kX at 300, the one at 220 goes
  // through 204 and ends at 196, while the middle one stays straight. They end at y 200, under the
  // band that starts at 196, so the band must come later.
  for (double x : {220.0, 300.0, 380.0}) Fold(cr, {{x, 84}, {x + (x - kX) * 0.2, 150}, {x + (x - kX) * 0.3, 200}}, c);
  Band(cr, 116, 196, 368, 46, draw::Darken(c, 0.06));
  // Knit ribs from 136 to 460 in steps of 18, which makes 19 strokes. They run from 204 to 234,
  // within the band's 196 to 242.
  for (double x = 136; x < 470; x += 18) Fold(cr, {{x, 204}, {x, 234}}, draw::Darken(c, 0.06));
  std::vector<Pt> pom;
  // The radius alternates between 30 and 27 for a fluffy edge. The number of points has to stay
  // even, or two long ones would meet where the outline closes. Centred at y 48, the pompom
  // overlaps the crown's top at 62.
  for (int i = 0; i < 22; ++i) {
    const double a = draw::kPi * 2 * i / 22, r = i % 2 == 0 ? 30 : 27;
    pom.push_back(Pt{kX + r * std::cos(a), 48 + r * std::sin(a)});
  }
  Part(cr, pom, draw::Lighten(c, 0.35), 5);
}

void Beret(cairo_t* cr, const Landmarks&, const Color& c) {
  // A beret leans to one side, so its outline is written out in full instead of mirrored.
  Part(cr, {{126, 204}, {118, 166}, {146, 116}, {218, 80}, {312, 68}, {404, 80}, {466, 116}, {492, 158}, {474, 196},
            {430, 212}, {300, 218}, {190, 216}},
       c, 10);
  Fold(cr, {{180, 130}, {260, 100}, {340, 96}}, c);
  Band(cr, 132, 194, 340, 30, draw::Darken(c, 0.1));
  // The little stem goes from about 50 to 72, which sinks its foot into the top of the crown at
  // 68.
  Part(cr, {{304, 72}, {306, 52}, {316, 50}, {318, 72}}, draw::Darken(c, 0.1), 2);
}

void Cap(cairo_t* cr, const Landmarks&, const Color& c) {
  Part(cr, draw::Symmetric({{kX, 66}, {234, 72}, {180, 102}, {146, 150}, {134, 210}, {kX, 222}}, kX), c);
  // Each seam's middle point is pushed outwards to look curved: with kX at 300, the seam to 236
  // has its midpoint at 268, moved by 12.8 to 255.2. The lower ends at 214 vanish under the visor.
  for (double x : {236.0, 364.0}) Fold(cr, {{kX, 70}, {(x + kX) / 2 + (x - kX) * 0.2, 130}, {x, 214}}, c);
  // The visor goes over the crown because it hangs in front; it spans 198 to 252 and hides the
  // crown's lower edge at 222.
  Part(cr, {Pt{148, 210}, {300, 198}, Pt{452, 210}, {430, 236}, {300, 252}, {170, 236}}, draw::Darken(c, 0.08), 4);
  draw::Shaded(cr, [](cairo_t* k) { draw::EllipsePath(k, kX, 66, 12, 7); },
               draw::Shade{
                   .fill = draw::Darken(c, 0.08), .shiftX = -2, .shiftY = -2, .lineWidth = 2.6, .highlight = false});
  draw::Shaded(cr, [](cairo_t* k) { draw::StarPath(k, kX, 152, 22, 10); },
               draw::Shade{.fill = Accent(c), .shiftX = -2, .shiftY = -2, .lineWidth = 2.6, .highlight = false});
}

void SunHat(cairo_t* cr, const Landmarks&, const Color& c) {
  // The brim is a whole ellipse from y 172 to 256, painted first. The crown, which ends at 218,
  // then covers its far side and leaves the front showing.
  draw::Shaded(cr, [](cairo_t* k) { draw::EllipsePath(k, kX, 214, 224, 42); },
               draw::Shade{.fill = c, .shiftX = -6, .shiftY = -8, .lineWidth = 3.6, .highlight = false});
  Part(cr, draw::Symmetric({{kX, 66}, {230, 72}, {180, 104}, {160, 156}, {158, 210}, {kX, 218}}, kX), c);
  const Color ribbon = Accent(c);
  Band(cr, 156, 176, 288, 32, ribbon);
  // The bow sits left of centre at y 192, the middle of a ribbon that runs from 176 to 208.
  SmallBow(cr, 190, 192, 28, ribbon);
  Fold(cr, {{110, 226}, {300, 250}, {490, 226}}, c);
}

void Witch(cairo_t* cr, const Landmarks&, const Color& c) {
  draw::Shaded(cr, [](cairo_t* k) { draw::EllipsePath(k, kX, 214, 206, 32); },
               draw::Shade{.fill = c, .shiftX = -6, .shiftY = -8, .lineWidth = 3.6, .highlight = false});
  // The cone bends to the right, with its tip at (380, 12), so it cannot be mirrored and all its
  // points are given.
  Part(cr, {Pt{176, 210}, {222, 150}, {258, 84}, {292, 36}, Pt{380, 12}, {336, 62}, {350, 124}, {384, 172},
            Pt{424, 210}, {300, 222}},
       c, 8);
  Band(cr, 184, 180, 232, 30, draw::Hex("#F6C94E"));
  // The buckle runs from 178 to 212, 2 units past the band on either edge, and must follow the
  // band to lie on it. Band, buckle and star keep their golds in every hat colour.
  draw::Shaded(cr, [](cairo_t* k) { draw::RoundRectPath(k, kX - 16, 178, 32, 34, 6); },
               draw::Shade{
                   .fill = draw::Hex("#FFE7A0"), .shiftX = -2, .shiftY = -2, .lineWidth = 2.6, .highlight = false});
  draw::FillPath(cr, [](cairo_t* k) { draw::StarPath(k, 330, 110, 14, 6); }, draw::Hex("#FFE07A"));
}

void Crown(cairo_t* cr, const Landmarks&, const Color& c) {
  // The half outline has peaks at (218, 64) and (272, 48) and a dip at the centre, so mirroring
  // gives four peaks.
  const auto shape = draw::Symmetric(
      {Pt{226, 128}, Pt{218, 64}, Pt{252, 92}, Pt{272, 48}, Pt{kX, 84}}, kX);
  draw::Shaded(cr, [&](cairo_t* k) { draw::SmoothClosed(k, shape); },
               draw::Shade{.fill = c, .shiftX = -4, .shiftY = -5, .lineWidth = 3.2});
  Band(cr, 224, 106, 152, 24, draw::Darken(c, 0.08));
  const Color gems[] = {draw::Hex("#F36B8E"), draw::Hex("#7DB6EE"), draw::Hex("#F36B8E")};
  for (int i = 0; i < 3; ++i) {
    // The gems stand at 258, 300 and 342, at y 118, the middle of the band that spans 106 to 130.
    const double x = 258 + i * 42;
    draw::Shaded(cr, [&](cairo_t* k) { draw::EllipsePath(k, x, 118, 7, 7); },
                 draw::Shade{.fill = gems[i], .shiftX = -1.5, .shiftY = -1.5, .lineWidth = 2});
  }
  for (double x : {218.0, 272.0, 328.0, 382.0}) {
    // One bead on each peak: the inner two at height 48, the outer two at 64. These repeat the
    // peak coordinates of the outline, so the two have to be changed together. Comparing doubles
    // with == works here because both sides are the same literals.
    draw::Shaded(cr, [&](cairo_t* k) { draw::EllipsePath(k, x, x == 272.0 || x == 328.0 ? 48 : 64, 6, 6); },
                 draw::Shade{
                     .fill = draw::Hex("#FFFFFF"), .shiftX = -1, .shiftY = -1, .lineWidth = 2, .highlight = false});
  }
}

void TopHat(cairo_t* cr, const Landmarks&, const Color& c) {
  draw::Shaded(cr, [](cairo_t* k) { draw::EllipsePath(k, kX, 208, 198, 28); },
               draw::Shade{.fill = c, .shiftX = -6, .shiftY = -6, .lineWidth = 3.6, .highlight = false});
  Part(cr, {Pt{164, 206}, {176, 130}, Pt{192, 40}, {300, 30}, Pt{408, 40}, {424, 130}, Pt{436, 206}, {300, 218}}, c);
  Band(cr, 172, 160, 256, 34, draw::Hex("#E8576A"));
  // The flat top is a darker ellipse from 196 to 404, just inside the crown's upper corners at 192
  // and 408. It is filled without an outline.
  draw::FillPath(cr, [](cairo_t* k) { draw::EllipsePath(k, kX, 40, 104, 12); }, draw::Darken(c, 0.12));
}

void Fedora(cairo_t* cr, const Landmarks&, const Color& c) {
  Part(cr, {Pt{92, 200}, {200, 186}, {300, 184}, {400, 186}, Pt{508, 200}, {430, 234}, {300, 244}, {170, 234}}, c, 5);
  // Two humps at y 68 with a dip to 84 between them make the pinched top; the crease drawn last
  // starts at 90, right below the dip. The crown follows the brim to cover its far side.
  Part(cr, {Pt{166, 200}, {172, 130}, {206, 84}, {262, 68}, {300, 84}, {338, 68}, {394, 84}, {428, 130}, Pt{434, 200},
            {300, 206}},
       c);
  Band(cr, 168, 164, 264, 32, draw::Darken(c, 0.35));
  Fold(cr, {{300, 90}, {298, 130}}, c);
}

// A bucket hat: a soft rounded crown and a brim sloping down all round.
void Bucket(cairo_t* cr, const Landmarks&, const Color& c) {
  // This brim slopes down to 262, lower than the flat brims of the other hats. It goes first, so
  // that the crown's rounded foot at 214 lies over it.
  Part(cr, {Pt{110, 246}, {150, 196}, {300, 184}, {450, 196}, Pt{490, 246}, {420, 258}, {300, 262}, {180, 258}},
       draw::Darken(c, 0.05), 5);
  Part(cr, draw::Symmetric({{kX, 70}, {232, 74}, {182, 102}, {160, 150}, {154, 206}, {kX, 214}}, kX), c);
  // Two rows of stitching on the brim, each sagging by 8 in the middle: the row at 226 reaches
  // 234.
  for (double y : {226.0, 238.0}) Fold(cr, {{140, y}, {300, y + 8}, {460, y}}, c);
  Fold(cr, {{172, 196}, {300, 204}, {428, 196}}, c);
}

// A knitted beanie with cat ears on top.
void KittyBeanie(cairo_t* cr, const Landmarks& l, const Color& c) {
  // Ears come before the crown so that it hides their roots. For each side the outer ear is
  // painted first and the pink inner one on top, and s mirrors both about kX. The pink is the same
  // for every colour.
  for (int side = -1; side <= 1; side += 2) {
    const double s = side;
    Part(cr, {Pt{kX + s * 54, 84}, Pt{kX + s * 124, 24, true}, Pt{kX + s * 142, 126}}, c, 4);
    Part(cr, {Pt{kX + s * 76, 86}, Pt{kX + s * 118, 48, true}, Pt{kX + s * 126, 112}}, draw::Hex("#F9B8C8"), 2);
  }
  // Crown, band and ribs have nearly the same measurements as the plain beanie, so keep the two
  // alike when resizing one.
  Part(cr, draw::Symmetric({{kX, 64}, {228, 70}, {172, 100}, {138, 146}, {126, 206}}, kX), c);
  Band(cr, 116, 196, 368, 46, draw::Darken(c, 0.06));
  for (double x = 136; x < 470; x += 18) Fold(cr, {{x, 204}, {x, 234}}, draw::Darken(c, 0.06));
  (void)l;
}

// A straw boater: a flat-topped crown, a wide flat brim and a ribbon band.
void Boater(cairo_t* cr, const Landmarks&, const Color& c) {
  draw::Shaded(cr, [](cairo_t* k) { draw::EllipsePath(k, kX, 212, 220, 30); },
               draw::Shade{.fill = c, .shiftX = -6, .shiftY = -6, .lineWidth = 3.6, .highlight = false});
  Part(cr, {Pt{164, 210}, {166, 120}, Pt{176, 92}, {300, 84}, Pt{424, 92}, {434, 120}, Pt{436, 210}, {300, 220}}, c);
  // The ellipse runs from 176 to 424 when kX is 300, which meets the crown's upper corners
  // exactly; change both together to keep the top flat.
  draw::FillPath(cr, [](cairo_t* k) { draw::EllipsePath(k, kX, 92, 124, 12); }, draw::Darken(c, 0.08));
  Band(cr, 166, 164, 268, 30, draw::Hex("#5C6FA8"));
  // Ten lines of straw texture, from x 190 to 406. They end at y 160, just above the band that
  // starts at 164.
  for (double x = 190; x < 420; x += 24) Fold(cr, {{x, 108}, {x + 2, 160}}, c);
}

// A newsboy cap: a full, gathered crown over a short visor, a button on top.
void Newsboy(cairo_t* cr, const Landmarks&, const Color& c) {
  // Unlike the baseball-style cap, the visor is painted before the crown. The crown's lower edge
  // at 218 covers its upper part, and only the strip down to 254 shows.
  Part(cr, {Pt{150, 214}, {300, 204}, Pt{450, 214}, {420, 242}, {300, 254}, {180, 242}}, draw::Darken(c, 0.12), 4);
  Part(cr, {{120, 206}, {116, 160}, {150, 110}, {222, 78}, {310, 68}, {400, 78}, {468, 112}, {496, 162}, {480, 206},
            {300, 218}},
       c, 10);
  // All four gathers start at (300, 76) and pass halfway between there and their end, so x = 200
  // goes through 250. The button, painted last over y 64 to 80, hides the point where they meet.
  for (double x : {200.0, 260.0, 340.0, 400.0}) Fold(cr, {{300, 76}, {(x + 300) / 2, 120}, {x, 204}}, c);
  draw::Shaded(cr, [](cairo_t* k) { draw::EllipsePath(k, kX, 72, 12, 8); },
               draw::Shade{.fill = draw::Darken(c, 0.1), .shiftX = -2, .shiftY = -2, .lineWidth = 2.6, .highlight = false});
}

}  // namespace

std::vector<ItemDef> Hats(bool male) {
  std::vector<ItemDef> out;
  // These three have the same colours for both genders but different places in the two lists, so
  // they are defined once and copied into each.
  const Silhouette crown{"ha_crown", Crown, Colors({"gold", "silver", "rosegold"})};
  const Silhouette beanie{"ha_beanie", Beanie, Colors({"cream", "lilac", "mint", "charcoal"})};
  const Silhouette cap{"ha_cap", Cap, Colors({"red", "navy", "mint", "lemon"})};
  // Hats both wear, after each wardrobe's own.
  const std::vector<Silhouette> shared{
      {"ha_bucket", Bucket, Colors({"cream", "sky", "black", "mint"})},
      {"ha_kitty", KittyBeanie, Colors({"pearl", "charcoal", "lilac"})},
      {"ha_boater", Boater, Colors({"straw", "ivory", "peach"})},
      {"ha_newsboy", Newsboy, Colors({"grey", "brown", "navy"})}};
  if (male) {
    body::AddSilhouettes(out, "ha", male,
                         {cap, beanie,
                          {"ha_fedora", Fedora, Colors({"brown", "grey", "charcoal"})},
                          {"ha_tophat", TopHat, Colors({"black", "burgundy", "navy"})},
                          {"ha_sunhat", SunHat, Colors({"straw", "white", "sky"})},
                          crown,
                          {"ha_beret", Beret, Colors({"navy", "red", "charcoal"})},
                          {"ha_witch", Witch, Colors({"purple", "black", "navy"})}});
  } else {
    body::AddSilhouettes(out, "ha", male,
                         {{"ha_beret", Beret, Colors({"rose", "red", "navy", "cream"})},
                          {"ha_sunhat", SunHat, Colors({"straw", "white", "rose"})},
                          {"ha_witch", Witch, Colors({"purple", "black", "navy"})},
                          beanie, cap, crown,
                          {"ha_fedora", Fedora, Colors({"brown", "rose", "cream"})},
                          {"ha_tophat", TopHat, Colors({"black", "lilac", "red"})}});
  }
  // Runs after either branch, with the item count that branch has reached, so the shared hats
  // follow on from lists of different length.
  body::AddSilhouettes(out, "ha", male, shared, static_cast<int>(out.size()));
  return out;
}

}  // namespace contentgen::dressup::head
