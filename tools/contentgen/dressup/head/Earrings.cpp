// Earrings: the viewer's left earring, mirrored by the game. Dangles hang below and outside
// the ear so they still show beside long sideburns, which are drawn over them.

#include "tools/contentgen/dressup/head/HeadParts.h"

namespace contentgen::dressup::head {

namespace {

using draw::Color;
using draw::Pt;

// The point an earring hangs from, in canvas units. All the cuts are measured from it, so a change
// to the landmarks moves stud, chain and pendant together.
struct Lobe {
  double x, y;
};

// Cairo's y grows downwards, so this lands 24 below and 4 to the left of the ear landmark.
Lobe LobeOf(const Landmarks& L) { return {L.earX - 4, L.earY + 24}; }

draw::Shade GemShade(const Color& c) {
  return draw::Shade{.fill = c, .shiftX = -1.5, .shiftY = -1.5, .lineWidth = 2.4};
}

void Stud(cairo_t* cr, const Lobe& l, const Color& c, double r = 7) {
  draw::Shaded(cr, [&](cairo_t* k) { draw::EllipsePath(k, l.x, l.y, r, r); }, GemShade(c));
}

// The lower end is 6 left of the lobe whatever the length, so pendants that hang from a chain of
// another length keep the same x. The line is drawn in the outline tone of the metal, not in the
// metal colour itself.
void Chain(cairo_t* cr, const Lobe& l, double length, const Color& c) {
  draw::StrokePath(cr, [&](cairo_t* k) {
    cairo_move_to(k, l.x, l.y);
    cairo_line_to(k, l.x - 6, l.y + length);
  }, draw::OutlineOf(c), 2.6);
}

// Gives Stud the signature the silhouette lists need, with the lobe worked out and the radius
// fixed at 8.
void StudItem(cairo_t* cr, const Landmarks& L, const Color& c) { Stud(cr, LobeOf(L), c, 8); }

// The radius is captured by value because the returned closure runs after this call has ended. The
// centre lies r below the lobe, so the top of the ring stays at lobe height for every size: radius
// 11 ends 22 below it, radius 20 ends 40 below.
ColoredDraw Hoop(double r) {
  return [r](cairo_t* cr, const Landmarks& L, const Color& c) {
    const Lobe l = LobeOf(L);
    auto ring = [&](cairo_t* k) { draw::EllipsePath(k, l.x - 3, l.y + r, r, r); };
    // The outline is a wider stroke under the coloured one: 8 against 4.5 leaves a rim of 1.75 on
    // either side. Swapping the two strokes would bury the colour.
    draw::StrokePath(cr, ring, draw::OutlineOf(c), 8);
    draw::StrokePath(cr, ring, c, 4.5);
    draw::StrokePath(cr, [&](cairo_t* k) {
      // Angles are in radians, clockwise on screen from the right, so 2.6 to 3.6 is a short glint
      // on the left of the ring, around pi.
      cairo_arc(k, l.x - 3, l.y + r, r, 2.6, 3.6);
    }, draw::WithAlpha(draw::kWhite, 0.7), 1.6);
  };
}

void Drop(cairo_t* cr, const Landmarks& L, const Color& c) {
  const Lobe l = LobeOf(L);
  Chain(cr, l, 30, draw::Hex("#F6C94E"));
  Stud(cr, l, draw::Hex("#F6C94E"), 5);
  // Lines up with the chain's lower end at l.x - 6. The drop's tip is at y - 16, which is l.y +
  // 28, so it overlaps the last 2 units of the 30-long chain.
  const double x = l.x - 6, y = l.y + 44;
  draw::Shaded(cr, [&](cairo_t* k) {
    draw::SmoothClosed(k, {Pt{x, y - 16, true}, {x + 10, y + 2}, {x, y + 12}, {x - 10, y + 2}});
  },
               GemShade(c));
}

// Picks the pendant by number: 0 star, 1 heart, 2 cross, and every other value the bar. Chain and
// stud are common to all; the stud is painted second so that it covers the chain's upper end.
ColoredDraw Dangle(int kind) {
  return [kind](cairo_t* cr, const Landmarks& L, const Color& c) {
    const Lobe l = LobeOf(L);
    // The metal follows the cut, not the item colour: a gold-coloured cross still hangs from a
    // silver-grey chain.
    const Color metal = draw::Hex(kind == 2 ? "#CDD3E2" : "#F6C94E");
    Chain(cr, l, 32, metal);
    Stud(cr, l, metal, 5);
    const double x = l.x - 6, y = l.y + 48;
    switch (kind) {
      case 0:
        draw::Shaded(cr, [&](cairo_t* k) { draw::StarPath(k, x, y, 15, 7); }, GemShade(c));
        break;
      case 1:
        draw::Shaded(cr, [&](cairo_t* k) { draw::HeartPath(k, x, y, 24); }, GemShade(c));
        break;
      case 2:  // cross
        draw::Shaded(cr, [&](cairo_t* k) {
          // The upright runs from y - 14 to y + 16 and the arm from y - 6 to y + 1, so they meet
          // above the middle.
          cairo_rectangle(k, x - 3.5, y - 14, 7, 30);
          cairo_rectangle(k, x - 11, y - 6, 22, 7);
        }, draw::Shade{.fill = c, .shiftX = -1, .shiftY = -1, .lineWidth = 2.2, .highlight = false});
        break;
      default:  // bar
        draw::Shaded(cr, [&](cairo_t* k) { draw::RoundRectPath(k, x - 4, y - 14, 8, 36, 4); }, GemShade(c));
        break;
    }
  };
}

void Tassel(cairo_t* cr, const Landmarks& L, const Color& c) {
  const Lobe l = LobeOf(L);
  Stud(cr, l, draw::Hex("#F6C94E"), 5);
  // There is no chain here; the threads begin 10 below the lobe, just under the stud of radius 5,
  // and widen from 8 to 24 units.
  const double x = l.x - 3, y = l.y + 10;
  draw::Shaded(cr, [&](cairo_t* k) {
    draw::SmoothClosed(k, {Pt{x - 4, y, true}, Pt{x + 4, y, true}, {x + 12, y + 40}, Pt{x + 12, y + 78, true},
                           Pt{x - 12, y + 78, true}, {x - 12, y + 40}});
  }, draw::Shade{.fill = c, .shiftX = -2, .shiftY = -2, .lineWidth = 2.6, .highlight = false});
  draw::StrokePath(cr, [&](cairo_t* k) {
    for (double dx : {-6.0, 0.0, 6.0}) {
      // Strands start at half their final offset and fan out with the body: dx = 6 runs from x + 3
      // to x + 6. They stop at y + 74, inside the hem at y + 78.
      cairo_move_to(k, x + dx * 0.5, y + 26);
      cairo_line_to(k, x + dx, y + 74);
    }
  }, draw::WithAlpha(draw::OutlineOf(c), 0.6), 1.8);
  // Painted last, because this collar covers y + 18 to y + 27 and so hides the strand tops at y +
  // 26.
  draw::Shaded(cr, [&](cairo_t* k) { draw::RoundRectPath(k, x - 8, y + 18, 16, 9, 4); },
               GemShade(draw::Hex("#F6C94E")));
}

void Feather(cairo_t* cr, const Landmarks& L, const Color& c) {
  const Lobe l = LobeOf(L);
  Stud(cr, l, draw::Hex("#CDD3E2"), 5);
  Chain(cr, l, 14, draw::Hex("#CDD3E2"));
  // The feather starts at l.y + 14, the height where its chain ends.
  const double x = l.x - 2, y = l.y + 14;
  draw::Shaded(cr, [&](cairo_t* k) {
    draw::SmoothClosed(k, {Pt{x, y, true}, {x + 9, y + 24}, {x + 6, y + 52}, Pt{x - 2, y + 70, true}, {x - 8, y + 44},
                           {x - 7, y + 20}});
  }, draw::Shade{.fill = c, .shiftX = -2, .shiftY = -2, .lineWidth = 2.4, .highlight = false});
  // The shaft runs from y + 2 to y + 68, just short of both tips of the vane, which spans y to y +
  // 70.
  draw::StrokePath(cr, [&](cairo_t* k) { draw::SmoothOpen(k, {{x, y + 2}, {x + 1, y + 36}, {x - 2, y + 68}}); },
                   draw::OutlineOf(c), 1.8);
}

}  // namespace

// Both genders get all nine cuts, but in different order, colours and, for the hoop, radius. The
// shared cuts go in by a second call that is handed the number of items already in the vector, so
// it has to follow the first, and a longer first list raises that number.
std::vector<ItemDef> Earrings(bool male) {
  std::vector<ItemDef> out;
  if (male) {
    body::AddSilhouettes(out, "ea", male,
                         {{"ea_stud", StudItem, Colors({"silver", "black", "sky"})},
                          {"ea_hoop", Hoop(11), Colors({"silver", "gold", "black"})},
                          {"ea_cross", Dangle(2), Colors({"silver", "black", "gold"})},
                          {"ea_bar", Dangle(3), Colors({"silver", "gold", "turquoise"})},
                          {"ea_feather", Feather, Colors({"white", "turquoise", "red"})},
                          {"ea_star", Dangle(0), Colors({"gold", "silver", "sky"})}});
    // Cuts both wear, after the boys' own.
    body::AddSilhouettes(out, "ea", male,
                         {{"ea_drop", Drop, Colors({"silver", "turquoise", "black"})},
                          {"ea_heart", Dangle(1), Colors({"red", "silver", "black"})},
                          {"ea_tassel", Tassel, Colors({"navy", "red", "turquoise"})}},
                         static_cast<int>(out.size()));
  } else {
    body::AddSilhouettes(out, "ea", male,
                         {{"ea_stud", StudItem, Colors({"pearl", "rose", "sky"})},
                          {"ea_hoop", Hoop(20), Colors({"gold", "silver", "rosegold"})},
                          {"ea_drop", Drop, Colors({"pearl", "turquoise", "rose", "lilac"})},
                          {"ea_star", Dangle(0), Colors({"gold", "sky", "rose"})},
                          {"ea_heart", Dangle(1), Colors({"rose", "red", "lilac"})},
                          {"ea_tassel", Tassel, Colors({"red", "turquoise", "rose"})}});
    // Cuts both wear, after the girls' own.
    body::AddSilhouettes(out, "ea", male,
                         {{"ea_cross", Dangle(2), Colors({"silver", "gold", "rose"})},
                          {"ea_bar", Dangle(3), Colors({"gold", "rosegold", "turquoise"})},
                          {"ea_feather", Feather, Colors({"white", "turquoise", "rose"})}},
                         static_cast<int>(out.size()));
  }
  return out;
}

}  // namespace contentgen::dressup::head
