#pragma once
// The flat fills every room background starts from: a rectangle, a vertical gradient band and
// the floor line avatars stand on.

#include "tools/contentgen/room/RoomParts.h"
#include "tools/contentgen/ui/Sketch.h"

namespace contentgen::room {

inline void Rect(cairo_t* cr, double x, double y, double w, double h, const sketch::Rgb& c) {
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  sketch::SetColor(cr, c);
  cairo_fill(cr);
}

inline void VerticalGradientRect(cairo_t* cr, double x, double y, double w, double h, const sketch::Rgb& top,
                                 const sketch::Rgb& bottom) {
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  sketch::FillVertical(cr, y, top, y + h, bottom);
  cairo_new_path(cr);
}

// The line where the wall meets the floor, with a soft shadow below it.
inline void FloorLine(cairo_t* cr, const sketch::Rgb& c) {
  Rect(cr, 0, kFloorY - 3, kRoomWidth, 8, sketch::Mix(c, sketch::color::kInk, 0.3));
  Rect(cr, 0, kFloorY + 5, kRoomWidth, 18, sketch::WithAlpha(sketch::color::kInk, 0.06));
}

}  // namespace contentgen::room
