// Pets: sitting chibi animals sharing one body plan (big head, small round body), told
// apart by their ears, markings and tails.

#include <cmath>

#include "tools/contentgen/room/RoomParts.h"
#include "tools/contentgen/ui/Sketch.h"

namespace contentgen::room {

using namespace contentgen::sketch;

namespace {

// Turns a table of colours and traits into sitting animals, all painted by one routine. Pets
// copies each table row into a callback, and when that callback runs, Pet layers shadow, tail,
// body, paws, head and face from back to front. Ears are split into two passes around the head, so
// a given style appears either behind it or over it. Positions hang off the shared head and body
// constants, so moving one of those shifts the attached features together.
constexpr double S = 340;
constexpr double CX = S / 2;
constexpr double HEAD_Y = 140;
// This is the vertical radius; the head is 10 units wider on each side. It spans 42 to 238
// vertically and the body begins at 184, so the head overlaps the body and there is no neck to
// draw.
constexpr double HEAD_R = 98;
constexpr double BODY_Y = 250;

// Pointy, Long, Round and Panda are painted by EarsBehind, Floppy and Tuft by EarsFront. A new
// style needs a branch in one of them, or the animal gets no ears.
enum class Ears { Pointy, Floppy, Long, Round, Tuft, Panda };
enum class Tail { Curl, Wag, Puff, Brush, None };

// Rows are filled by position, so the field order is part of the table's format. The colour
// pointers are not owned; they must outlive the drawing callbacks, which string literals do.
struct Animal {
  const char* fur;
  // Also colours the muzzle, the puff tail and the tip of the brush tail.
  const char* belly;
  // Floppy ears use this for the whole ear, while Panda and Tuft ignore it.
  const char* inner;  // inner ear
  Ears ears;
  Tail tail;
  // Replaces the nose and mouth rather than adding to them.
  bool beak;
  // Darkens the paws as well as the area around the eyes.
  bool eyePatches;
};

// Must run before the head is painted, so that the head hides the ears' lower ends. The factor d
// is -1 for the left side and 1 for the right, mirroring one set of offsets: a pointy tip lands at
// x = 86 or 254.
void EarsBehind(cairo_t* cr, const Animal& a) {
  const Rgb fur = Hex(a.fur);
  for (int side = 0; side < 2; ++side) {
    const double d = side == 0 ? -1 : 1;
    switch (a.ears) {
      case Ears::Pointy:
        Shaded(cr, [&](cairo_t* k) {
          SmoothClosed(k, {{CX + d * 30, HEAD_Y - 80}, {CX + d * 84, HEAD_Y - 132, true}, {CX + d * 96, HEAD_Y - 40}});
        }, fur, ShadeStyle{5, 4, false});
        Plain(cr, [&](cairo_t* k) {
          SmoothClosed(k, {{CX + d * 48, HEAD_Y - 78}, {CX + d * 80, HEAD_Y - 112, true}, {CX + d * 86, HEAD_Y - 56}});
        }, Hex(a.inner), 0);
        break;
      case Ears::Long:
        Shaded(cr, [&](cairo_t* k) { Ellipse(k, CX + d * 42, HEAD_Y - 130, 28, 78); }, fur, ShadeStyle{5, 4, false});
        Plain(cr, [&](cairo_t* k) { Ellipse(k, CX + d * 42, HEAD_Y - 124, 14, 58); }, Hex(a.inner), 0);
        break;
      case Ears::Round:
      case Ears::Panda:
        Shaded(cr, [&](cairo_t* k) { Ellipse(k, CX + d * 72, HEAD_Y - 70, 32, 32); },
               a.ears == Ears::Panda ? Hex("#5B5566") : fur, ShadeStyle{4, 4, false});
        // Panda ears share the round shape but stay one solid dark colour, so the inner disc is
        // left out.
        if (a.ears == Ears::Round) Plain(cr, [&](cairo_t* k) { Ellipse(k, CX + d * 72, HEAD_Y - 70, 17, 17); }, Hex(a.inner), 0);
        break;
      case Ears::Floppy:
      case Ears::Tuft:
        break;
    }
  }
}

// Must run after the head, because floppy ears hang down over its sides and the tuft starts 4
// units inside the crown, which roots it in the fur.
void EarsFront(cairo_t* cr, const Animal& a) {
  if (a.ears == Ears::Floppy) {
    for (int side = 0; side < 2; ++side) {
      const double d = side == 0 ? -1 : 1;
      Shaded(cr, [&](cairo_t* k) {
        SmoothClosed(k, {{CX + d * 60, HEAD_Y - 78}, {CX + d * 112, HEAD_Y - 48}, {CX + d * 110, HEAD_Y + 30}, {CX + d * 84, HEAD_Y + 34}, {CX + d * 70, HEAD_Y - 30}});
      }, Hex(a.inner), ShadeStyle{5, 4, false});
    }
  }
  if (a.ears == Ears::Tuft) {
    Stroke(cr, [&](cairo_t* k) {
      SmoothOpen(k, {{CX - 6, HEAD_Y - HEAD_R + 4}, {CX - 14, HEAD_Y - HEAD_R - 26}, {CX - 30, HEAD_Y - HEAD_R - 34}});
      SmoothOpen(k, {{CX + 4, HEAD_Y - HEAD_R + 4}, {CX + 10, HEAD_Y - HEAD_R - 30}});
    }, Outline(Hex(a.fur)), 5);
  }
}

void Pet(cairo_t* cr, const Animal& a) {
  const Rgb fur = Hex(a.fur);
  GroundShadow(cr, CX, S - 18, 120, 16, 0.22);
  // Tail behind the body.
  switch (a.tail) {
    case Tail::Curl:
      // The same curve is stroked twice, 30 wide in the outline colour and then 22 wide in fur,
      // leaving a border of 4 units on each side. The two point lists have to stay identical or
      // the border turns uneven.
      Stroke(cr, [&](cairo_t* k) { SmoothOpen(k, {{CX + 60, BODY_Y + 50}, {CX + 130, BODY_Y + 20}, {CX + 140, BODY_Y - 50}, {CX + 112, BODY_Y - 70}}); },
             Outline(fur), 30);
      Stroke(cr, [&](cairo_t* k) { SmoothOpen(k, {{CX + 60, BODY_Y + 50}, {CX + 130, BODY_Y + 20}, {CX + 140, BODY_Y - 50}, {CX + 112, BODY_Y - 70}}); },
             fur, 22);
      break;
    case Tail::Wag:
      Shaded(cr, [&](cairo_t* k) { SmoothClosed(k, {{CX + 70, BODY_Y + 30}, {CX + 128, BODY_Y - 30, true}, {CX + 96, BODY_Y + 50}}); },
             fur, ShadeStyle{4, 4, false});
      break;
    case Tail::Puff:
      Shaded(cr, [&](cairo_t* k) { Ellipse(k, CX + 92, BODY_Y + 40, 30, 30); }, Hex(a.belly), ShadeStyle{4, 4, false});
      break;
    case Tail::Brush: {
      // A big bushy tail sweeping up beside the body, with a pale tip.
      const std::vector<Pt> tail{{CX + 60, BODY_Y + 60}, {CX + 136, BODY_Y + 30}, {CX + 150, BODY_Y - 50},
                                 {CX + 126, BODY_Y - 112, true}, {CX + 104, BODY_Y - 40}, {CX + 70, BODY_Y + 10}};
      Shaded(cr, [&](cairo_t* k) { SmoothClosed(k, tail); }, fur, ShadeStyle{6, 4, false});
      // The pale tip ends 2 units below the tail's own point, which keeps the patch within the fur
      // shape.
      Plain(cr, [&](cairo_t* k) {
        SmoothClosed(k, {{CX + 116, BODY_Y - 72}, {CX + 146, BODY_Y - 66}, {CX + 126, BODY_Y - 110, true}});
      }, Hex(a.belly), 0);
      break;
    }
    case Tail::None:
      break;
  }
  // Body with belly and paws.
  Shaded(cr, [&](cairo_t* k) { Ellipse(k, CX, BODY_Y + 10, 96, 76); }, fur, ShadeStyle{12, 4, false});
  Plain(cr, [&](cairo_t* k) { Ellipse(k, CX, BODY_Y + 26, 52, 46); }, Hex(a.belly), 0);
  for (int side = 0; side < 2; ++side) {
    const double d = side == 0 ? -1 : 1;
    Shaded(cr, [&](cairo_t* k) { Ellipse(k, CX + d * 50, BODY_Y + 74, 32, 20); }, a.eyePatches ? Hex("#5B5566") : fur, ShadeStyle{4, 4, false});
    Shaded(cr, [&](cairo_t* k) { Ellipse(k, CX + d * 30, BODY_Y + 30, 20, 26); }, a.eyePatches ? Hex("#5B5566") : fur, ShadeStyle{4, 4, false});
  }
  EarsBehind(cr, a);
  Shaded(cr, [&](cairo_t* k) { Ellipse(k, CX, HEAD_Y, HEAD_R + 10, HEAD_R); }, fur, ShadeStyle{12, 4, true, 0.3, 0.2, 0.22});
  EarsFront(cr, a);
  // Face.
  Plain(cr, [&](cairo_t* k) { Ellipse(k, CX, HEAD_Y + 40, 44, 30); }, Hex(a.belly), 0);
  for (int side = 0; side < 2; ++side) {
    const double d = side == 0 ? -1 : 1;
    if (a.eyePatches) {
      // Patches go down before the eyes, which would otherwise be covered. The tilt takes its sign
      // from d, so the two sides lean in opposite directions.
      Plain(cr, [&](cairo_t* k) {
        cairo_save(k);
        cairo_translate(k, CX + d * 40, HEAD_Y + 6);
        cairo_rotate(k, d * 0.5);
        Ellipse(k, 0, 0, 26, 32);
        // Cairo transforms points as they are added to the path, so the ellipse keeps its tilt
        // after this restore, and the fill that follows runs in the normal coordinates.
        cairo_restore(k);
      }, Hex("#5B5566"), 0);
    }
    Plain(cr, [&](cairo_t* k) { Ellipse(k, CX + d * 40, HEAD_Y + 8, 13, 16); }, Hex("#3E2C36"), 0);
    // The highlight offsets are not multiplied by d, so both eyes catch the light on the same side
    // instead of mirroring each other.
    Plain(cr, [&](cairo_t* k) { Ellipse(k, CX + d * 40 - 4, HEAD_Y + 2, 5.5, 5.5); Ellipse(k, CX + d * 40 + 5, HEAD_Y + 15, 2.5, 2.5); }, color::kWhite, 0);
    Plain(cr, [&](cairo_t* k) { Ellipse(k, CX + d * 68, HEAD_Y + 36, 16, 9); }, Hex("#FF8FA3", 0.5), 0);
  }
  if (a.beak) {
    Shaded(cr, [&](cairo_t* k) { SmoothClosed(k, {{CX - 18, HEAD_Y + 30, true}, {CX + 18, HEAD_Y + 30, true}, {CX, HEAD_Y + 50, true}}); },
           Hex("#FFA35C"), ShadeStyle{3, 3, false});
  } else {
    Plain(cr, [&](cairo_t* k) { Ellipse(k, CX, HEAD_Y + 30, 9, 6); }, Hex("#7A4A5A"), 0);
    // Two curves meet under the nose at HEAD_Y + 38 and dip to HEAD_Y + 48 on either side, forming
    // a small "w".
    Stroke(cr, [&](cairo_t* k) {
      SmoothOpen(k, {{CX - 16, HEAD_Y + 42}, {CX - 8, HEAD_Y + 48}, {CX, HEAD_Y + 38}});
      SmoothOpen(k, {{CX, HEAD_Y + 38}, {CX + 8, HEAD_Y + 48}, {CX + 16, HEAD_Y + 42}});
    }, Hex("#7A4A5A"), 4);
  }
}

// A row's position decides its sprite name: the grey kitten, seventh here, becomes "pet_07". Add
// new animals at the end, since inserting one renames those after it.
std::vector<Animal> Animals() {
  return {
      {"#F9C58F", "#FFF1DE", "#FFB7C0", Ears::Pointy, Tail::Curl, false, false},   // ginger cat
      {"#E6C3A2", "#FFF4E6", "#B98E6E", Ears::Floppy, Tail::Wag, false, false},    // puppy
      {"#FFFFFF", "#FFF0F4", "#FFC2CF", Ears::Long, Tail::Puff, false, false},     // bunny
      {"#F6D39C", "#FFFFFF", "#FFB7C0", Ears::Round, Tail::None, false, false},    // hamster
      {"#FFE57A", "#FFF6C8", "#FFE57A", Ears::Tuft, Tail::None, true, false},      // chick
      {"#FFFFFF", "#FFFFFF", "#5B5566", Ears::Panda, Tail::None, false, true},     // panda
      {"#C9C3DA", "#F4F1FA", "#FFC2CF", Ears::Pointy, Tail::Curl, false, false},   // grey kitten
      {"#F49A5E", "#FFF4EA", "#FFD9C4", Ears::Pointy, Tail::Brush, false, false},  // fox cub
      {"#C29774", "#F2DCC4", "#E7B9A0", Ears::Round, Tail::None, false, false},    // bear cub
      {"#FFF7EE", "#FFFFFF", "#F6C9B8", Ears::Floppy, Tail::Puff, false, false},   // lamb
      {"#D6CBEF", "#FFFFFF", "#F8C6DA", Ears::Long, Tail::Puff, false, false},     // lilac bunny
  };
}

}  // namespace

std::vector<RoomDrawing> Pets() {
  std::vector<RoomDrawing> list;
  const std::vector<Animal> animals = Animals();
  for (size_t i = 0; i < animals.size(); ++i) {
    // The callback keeps its own copy of the row, because the local vector is gone by the time
    // anything is drawn.
    const Animal a = animals[i];
    char name[16];
    // Numbering starts at 1 and is padded to two digits, so sorting by name keeps the table order
    // up to 99. The buffer is reused safely, as RoomDrawing stores the name in its own string.
    std::snprintf(name, sizeof name, "pet_%02zu", i + 1);
    list.push_back(RoomDrawing{name, S, S, [a](cairo_t* cr) { Pet(cr, a); }});
  }
  return list;
}

}  // namespace contentgen::room
