// Emoticon stickers: round faces with one clear feeling each, readable at 200 units.

#include <cmath>

#include "tools/contentgen/room/RoomParts.h"
#include "tools/contentgen/ui/Sketch.h"

namespace contentgen::room {

using namespace contentgen::sketch;

namespace {

// Face parts are placed as offsets from the centre C = 130. The white rim has a radius of R + 12 =
// 124, which leaves 6 units to the canvas edge, so R can grow only a little before the rim is cut
// off.
constexpr double S = 260;  // sticker canvas
constexpr double C = S / 2;
constexpr double R = 112;

enum class Eyes { Dots, Happy, Hearts, Wink, Closed, Wide, Stars, Angry };
enum class Mouth { Smile, Open, Laugh, Oh, Frown, Flat, Cat, Tongue };

struct Feeling {
  // A hex colour string, kept as a bare pointer. The table fills it with string literals, which
  // live as long as the program; a pointer into a temporary string would dangle by the time the
  // sticker is drawn.
  const char* face;
  Eyes eyes;
  Mouth mouth;
  bool blush;
  bool tear;
  bool sweat;
};

// Draws the eyes at (88, 116) and (172, 116), running the whole switch once per side. There is no
// default case, so a new Eyes value without its own case gives a face with no eyes.
void EyePair(cairo_t* cr, Eyes eyes) {
  const Rgb ink = color::kInk;
  for (int side = 0; side < 2; ++side) {
    const double dir = side == 0 ? -1 : 1;
    const double x = C + dir * 42, y = C - 14;
    switch (eyes) {
      case Eyes::Dots:
        Plain(cr, [&](cairo_t* k) { Ellipse(k, x, y, 13, 17); }, ink, 0);
        // The glint is offset to the left on both eyes, not mirrored, so the light seems to come
        // from one side.
        Plain(cr, [&](cairo_t* k) { Ellipse(k, x - 4, y - 6, 5, 5); }, color::kWhite, 0);
        break;
      case Eyes::Happy:
        Stroke(cr, [&](cairo_t* k) { SmoothOpen(k, {{x - 18, y + 6}, {x, y - 12}, {x + 18, y + 6}}); }, ink, 8);
        break;
      case Eyes::Closed:
        Stroke(cr, [&](cairo_t* k) { SmoothOpen(k, {{x - 18, y - 2}, {x, y + 12}, {x + 18, y - 2}}); }, ink, 7);
        break;
      case Eyes::Hearts:
        Shaded(cr, [&](cairo_t* k) { Heart(k, x, y, 50); }, Hex("#FF6F91"), ShadeStyle{4, 3, true, 0.3, 0.3, 0.3});
        break;
      case Eyes::Wink:
        // Just the second eye, on the viewer's right, winks. Its stroke goes (188, 102), (158,
        // 116), (188, 128), a chevron whose point faces the nose.
        if (side == 0) {
          Plain(cr, [&](cairo_t* k) { Ellipse(k, x, y, 13, 17); }, ink, 0);
          Plain(cr, [&](cairo_t* k) { Ellipse(k, x - 4, y - 6, 5, 5); }, color::kWhite, 0);
        } else {
          Stroke(cr, [&](cairo_t* k) { cairo_move_to(k, x + 16, y - 14); cairo_line_to(k, x - 14, y); cairo_line_to(k, x + 16, y + 12); }, ink, 7);
        }
        break;
      case Eyes::Wide:
        Plain(cr, [&](cairo_t* k) { Ellipse(k, x, y, 22, 26); }, color::kWhite, 4);
        // The pupil is painted after the white and sits 2 units lower than its centre.
        Plain(cr, [&](cairo_t* k) { Ellipse(k, x, y + 2, 10, 12); }, ink, 0);
        break;
      case Eyes::Stars:
        Shaded(cr, [&](cairo_t* k) { Star(k, x, y, 26, 11); }, Hex("#FFD45A"), ShadeStyle{3, 3, false});
        break;
      case Eyes::Angry:
        Plain(cr, [&](cairo_t* k) { Ellipse(k, x, y + 4, 12, 14); }, ink, 0);
        Stroke(cr, [&](cairo_t* k) { cairo_move_to(k, x - dir * 22, y - 28); cairo_line_to(k, x + dir * 20, y - 14); }, ink, 8);
        break;
    }
  }
}

// Places the mouth around y = 164. Since y grows downward, a smile has its middle point lower on
// the page, at a larger y, than its ends (178 against 158), and a frown has it the other way round
// (160 against 176).
void MouthShape(cairo_t* cr, Mouth mouth) {
  const Rgb ink = color::kInk;
  const double y = C + 34;
  switch (mouth) {
    case Mouth::Smile:
      Stroke(cr, [&](cairo_t* k) { SmoothOpen(k, {{C - 28, y - 6}, {C, y + 14}, {C + 28, y - 6}}); }, ink, 7);
      break;
    case Mouth::Open:
    case Mouth::Laugh:
      Plain(cr, [&](cairo_t* k) {
        // Open and Laugh share one shape and differ just in width, 64 against 88 units.
        const double w = mouth == Mouth::Laugh ? 44 : 32;
        cairo_move_to(k, C - w, y - 8);
        // A cubic with both control points at y + 40 does not reach them: halfway along it is at
        // 0.25 * (y - 8) + 0.75 * (y + 40) = y + 28. The tongue's lower edge at y + 24 therefore
        // stays inside the mouth; a shallower curve would let it stick out.
        cairo_curve_to(k, C - w, y + 40, C + w, y + 40, C + w, y - 8);
        cairo_close_path(k);
      }, Hex("#B9475F"), 4);
      Plain(cr, [&](cairo_t* k) { Ellipse(k, C, y + 16, 16, 8); }, Hex("#FF8FA3"), 0);
      break;
    case Mouth::Oh:
      Plain(cr, [&](cairo_t* k) { Ellipse(k, C, y + 6, 16, 20); }, Hex("#B9475F"), 4);
      break;
    case Mouth::Frown:
      Stroke(cr, [&](cairo_t* k) { SmoothOpen(k, {{C - 26, y + 12}, {C, y - 4}, {C + 26, y + 12}}); }, ink, 7);
      break;
    case Mouth::Flat:
      Stroke(cr, [&](cairo_t* k) { cairo_move_to(k, C - 20, y + 4); cairo_line_to(k, C + 20, y + 4); }, ink, 7);
      break;
    case Mouth::Cat:
      Stroke(cr, [&](cairo_t* k) {
        // The two dips share the point (130, 164), which makes the middle peak of the cat mouth.
        SmoothOpen(k, {{C - 30, y}, {C - 15, y + 12}, {C, y}});
        SmoothOpen(k, {{C, y}, {C + 15, y + 12}, {C + 30, y}});
      }, ink, 6);
      break;
    case Mouth::Tongue:
      Stroke(cr, [&](cairo_t* k) { SmoothOpen(k, {{C - 30, y - 4}, {C, y + 12}, {C + 30, y - 4}}); }, ink, 7);
      // The tongue follows the smile line so that it hangs in front of it. Its left end starts 4
      // units lower than its right because the line climbs towards the right corner.
      Plain(cr, [&](cairo_t* k) {
        cairo_move_to(k, C + 2, y + 8);
        cairo_curve_to(k, C + 2, y + 40, C + 30, y + 40, C + 28, y + 4);
        cairo_close_path(k);
      }, Hex("#FF8FA3"), 4);
      break;
  }
}

// Paints one sticker from back to front: rim, face, blush, eyes, mouth, then drops. Blush goes
// under the eyes and mouth so it cannot tint them, and the drops go last so they stay on top.
void Sticker(cairo_t* cr, const Feeling& f) {
  // White sticker rim, then the face.
  GroundShadow(cr, C, C + 10, R + 14, R + 10, 0.2);
  Plain(cr, [&](cairo_t* k) { Ellipse(k, C, C, R + 12, R + 12); }, color::kWhite, 0);
  Shaded(cr, [&](cairo_t* k) { Ellipse(k, C, C, R, R); }, Hex(f.face), ShadeStyle{14, 4, true, 0.3, 0.22, 0.3});
  if (f.blush) {
    for (int side = 0; side < 2; ++side) {
      Plain(cr, [&](cairo_t* k) { Ellipse(k, C + (side ? 66 : -66), C + 22, 20, 11); }, Hex("#FF8FA3", 0.55), 0);
    }
  }
  EyePair(cr, f.eyes);
  MouthShape(cr, f.mouth);
  if (f.tear) {
    Shaded(cr, [&](cairo_t* k) {
      // The drop's tip is at (172, 132), right below the eye at x = C + 42. If the eye spacing in
      // EyePair changes, this offset has to follow.
      SmoothClosed(k, {{C + 42, C + 2, true}, {C + 56, C + 36}, {C + 42, C + 52}, {C + 28, C + 36}});
    }, Hex("#8FD3F5"), ShadeStyle{3, 3, true, 0.35, 0.5, 0.3});
  }
  if (f.sweat) {
    Shaded(cr, [&](cairo_t* k) {
      SmoothClosed(k, {{C + 86, C - 76, true}, {C + 100, C - 44}, {C + 86, C - 30}, {C + 72, C - 44}});
    }, Hex("#8FD3F5"), ShadeStyle{3, 3, true, 0.35, 0.5, 0.3});
  }
}

// The three flags are blush, tear and sweat, in that order; all are bool, so a swapped pair still
// compiles. A row's position also decides its sticker's name in Emoticons, so a row added in the
// middle renames the ones after it. Append new rows instead.
std::vector<Feeling> Feelings() {
  return {
      {"#FFE08A", Eyes::Dots, Mouth::Smile, true, false, false},     // happy
      {"#FFC2D1", Eyes::Hearts, Mouth::Open, true, false, false},    // in love
      {"#FFE08A", Eyes::Happy, Mouth::Laugh, true, false, false},    // laughing
      {"#FFE08A", Eyes::Wink, Mouth::Tongue, true, false, false},    // cheeky
      {"#CFE6FF", Eyes::Closed, Mouth::Frown, false, true, false},   // sad
      {"#FFE08A", Eyes::Wide, Mouth::Oh, false, false, true},        // surprised
      {"#FFB7A3", Eyes::Angry, Mouth::Flat, false, false, false},    // cross
      {"#FFE8C2", Eyes::Stars, Mouth::Cat, true, false, false},      // starry-eyed
      {"#D9F2E4", Eyes::Closed, Mouth::Smile, true, false, false},   // content
      {"#FFE08A", Eyes::Happy, Mouth::Open, false, false, true},     // relieved
      {"#E6DAFF", Eyes::Wide, Mouth::Frown, false, true, false},     // teary
      {"#FFD3DE", Eyes::Wink, Mouth::Cat, true, false, false},       // playful
  };
}

}  // namespace

std::vector<RoomDrawing> Emoticons() {
  std::vector<RoomDrawing> list;
  const std::vector<Feeling> feelings = Feelings();
  for (size_t i = 0; i < feelings.size(); ++i) {
    const Feeling f = feelings[i];
    char name[16];
    // Names count from 1 and are padded to two digits, so the twelve rows become emo_01 to emo_12
    // and sort in table order.
    std::snprintf(name, sizeof name, "emo_%02zu", i + 1);
    // The lambda takes its own copy of f, since both f and the feelings table are gone by the time
    // the drawing runs. Capturing by reference would leave it pointing at dead locals.
    list.push_back(RoomDrawing{name, S, S, [f](cairo_t* cr) { Sticker(cr, f); }});
  }
  return list;
}

}  // namespace contentgen::room
