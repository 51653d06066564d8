/*
 * Draws the room's scenery with cairo, from a cloud and bunting to a window, curtains, a potted
 * plant and a flower. Callers pass the position, size and some of the colours, and the shapes are
 * painted back to front, so a later step hides the edges of an earlier one. The drawing functions
 * share no state except the cairo context they are given. They build outlines as small lambdas and
 * hand most of them to the Sketch helpers, while Window also calls Cloud for its daytime sky.
 */
#include <cmath>

#include "tools/contentgen/room/RoomParts.h"
#include "tools/contentgen/ui/Sketch.h"

namespace contentgen::room {

using namespace contentgen::sketch;

// Paints the same silhouette twice, lilac first and then white moved up and to the left, so a
// lilac rim stays visible at the lower right. With size 100 the white copy moves 4 left and 5 up.
void Cloud(cairo_t* cr, double cx, double cy, double size, double alpha) {
  const double s = size;
  // The new sub-paths stop cairo_arc from joining a circle to the previous one with a straight
  // line.
  auto path = [&](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_arc(c, cx - s * 0.32, cy + s * 0.05, s * 0.22, 0, 2 * M_PI);
    cairo_new_sub_path(c);
    cairo_arc(c, cx, cy - s * 0.1, s * 0.3, 0, 2 * M_PI);
    cairo_new_sub_path(c);
    cairo_arc(c, cx + s * 0.3, cy + s * 0.02, s * 0.24, 0, 2 * M_PI);
    RoundRect(c, cx - s * 0.55, cy, s * 1.1, s * 0.26, s * 0.13);
  };
  cairo_save(cr);
  cairo_push_group(cr);
  // The circles overlap, and the even-odd rule would turn those overlaps into holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // cairo_save does not cover the current path, so a path left by the caller would otherwise be
  // filled as well.
  cairo_new_path(cr);
  path(cr);
  cairo_set_source_rgba(cr, 0.93, 0.9, 0.97, 1);
  cairo_fill(cr);
  // Points are transformed as they are added, so the shift has to come before the path is built
  // again.
  cairo_translate(cr, -s * 0.04, -s * 0.05);
  cairo_new_path(cr);
  path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  // Alpha is applied once to the finished group. Applied to the two fills instead, it would let
  // the lilac show through the white.
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void Bunting(cairo_t* cr, double x0, double x1, double y, double sag, int flags) {
  static const char* kColors[] = {"#FFB8C9", "#B9DDF7", "#FFE59A", "#BDE7CF", "#D9C6F3"};
  // A parabola that equals y at both ends and y + sag in the middle: t = 0.5 gives 4 * 0.5 * 0.5 =
  // 1.
  auto curveY = [&](double t) { return y + sag * 4 * t * (1 - t); };
  Stroke(cr, [&](cairo_t* c) {
    cairo_move_to(c, x0, y);
    for (int i = 1; i <= 40; ++i) {
      const double t = i / 40.0;
      cairo_line_to(c, x0 + (x1 - x0) * t, curveY(t));
    }
  }, Hex("#E8A6B8"), 4);
  for (int i = 0; i < flags; ++i) {
    // A flag fills the middle 76 % of its slot. With 10 flags, the first runs from t = 0.012 to
    // 0.088. Zero flags skips the loop, so there is no division by zero and the string alone is
    // drawn.
    const double t0 = (i + 0.12) / flags, t1 = (i + 0.88) / flags, tm = (i + 0.5) / flags;
    const double ax = x0 + (x1 - x0) * t0, bx = x0 + (x1 - x0) * t1;
    const double ay = curveY(t0), by = curveY(t1);
    // The tip hangs below the string by 0.9 of the flag's horizontal width.
    const double mx = x0 + (x1 - x0) * tm, my = curveY(tm) + (bx - ax) * 0.9;
    const Rgb fill = Hex(kColors[i % 5]);
    Shaded(cr, [&](cairo_t* c) {
      cairo_move_to(c, ax, ay);
      cairo_line_to(c, bx, by);
      cairo_line_to(c, mx, my);
      cairo_close_path(c);
    }, fill, ShadeStyle{4, 3, false});
  }
}

void Window(cairo_t* cr, double x, double y, double w, double h, const std::string& skyTop,
            const std::string& skyBottom, bool night) {
  const Rgb frame = Hex("#FFFDF8");
  // Frame shadow on the wall.
  cairo_new_path(cr);
  // The frame ends at x + w + 20 and y + h + 20, so this shape shows 2 units to its right and 10
  // below it.
  RoundRect(cr, x - 14, y - 6, w + 36, h + 36, 26);
  SetColor(cr, WithAlpha(color::kInk, 0.1));
  cairo_fill(cr);
  Shaded(cr, [&](cairo_t* c) { RoundRect(c, x - 20, y - 20, w + 40, h + 40, 24); }, frame,
         ShadeStyle{6, 4, false});
  cairo_save(cr);
  cairo_new_path(cr);
  RoundRect(cr, x, y, w, h, 12);
  FillVertical(cr, y, Hex(skyTop), y + h, Hex(skyBottom));
  // Clipping takes the current path, so it relies on FillVertical leaving the rounded pane in
  // place. The clip holds the sky details inside the glass until the restore.
  cairo_clip(cr);
  if (night) {
    for (int i = 0; i < 14; ++i) {
      // Multiples wrapped by fmod scatter the stars without random numbers, so a window of a given
      // size repeats exactly. For w = 300 and h = 400, star 5 lands at 186.5 across and 308.5
      // down.
      const double sx = x + std::fmod(i * 97.3, w), sy = y + std::fmod(i * 61.7, h * 0.8);
      cairo_new_path(cr);
      Sparkle(cr, sx, sy, 10 + (i % 3) * 6);
      cairo_set_source_rgba(cr, 1, 0.97, 0.8, 0.9);
      cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, x + w * 0.7, y + h * 0.25, w * 0.12, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 0.96, 0.78);
    cairo_fill(cr);
  } else {
    Cloud(cr, x + w * 0.3, y + h * 0.3, w * 0.45);
    Cloud(cr, x + w * 0.8, y + h * 0.55, w * 0.35, 0.9);
  }
  cairo_restore(cr);
  // Bars.
  const Rgb bar = Hex("#FFFDF8");
  cairo_new_path(cr);
  cairo_rectangle(cr, x + w / 2 - 7, y, 14, h);
  cairo_rectangle(cr, x, y + h * 0.45 - 7, w, 14);
  SetColor(cr, bar);
  // The path is kept so that the stroke below can outline the same two bars.
  cairo_fill_preserve(cr);
  SetColor(cr, Mix(bar, color::kInk, 0.25));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  Stroke(cr, [&](cairo_t* c) { RoundRect(c, x, y, w, h, 12); }, Mix(frame, color::kInk, 0.35), 3);
  // Sill.
  Shaded(cr, [&](cairo_t* c) { RoundRect(c, x - 40, y + h + 12, w + 80, 30, 12); },
         Hex("#F6E3CF"), ShadeStyle{5, 3.5, false});
}

void Curtains(cairo_t* cr, double x, double y, double w, double h, const std::string& fill) {
  const Rgb c = Hex(fill);
  for (int side = 0; side < 2; ++side) {
    // Offsets are measured from the outer edge and multiplied by dir, which mirrors the right
    // curtain. With x = 100 and w = 400, the left top runs from 100 to 204 and the right from 500
    // back to 396.
    const double dir = side == 0 ? 1 : -1;
    const double ox = side == 0 ? x : x + w;
    const double width = w * 0.26;
    Shaded(cr, [&](cairo_t* k) {
      SmoothClosed(k, {{ox, y, true},
                       {ox + dir * width, y, true},
                       {ox + dir * width * 0.7, y + h * 0.3},
                       {ox + dir * width * 0.35, y + h * 0.5},
                       {ox + dir * width * 0.6, y + h * 0.8},
                       {ox + dir * width * 0.9, y + h, true},
                       {ox, y + h, true}});
    }, c, ShadeStyle{12, 3.5, true, 0.4, 0.15, 0.18});
    // Folds.
    for (int f = 1; f <= 2; ++f) {
      // At half height the folds sit at 0.16 and 0.32 of the width, just inside the curtain's
      // pinch at 0.35.
      Stroke(cr, [&](cairo_t* k) {
        SmoothOpen(k, {{ox + dir * width * 0.3 * f, y + 20},
                       {ox + dir * width * 0.16 * f, y + h * 0.5},
                       {ox + dir * width * 0.28 * f, y + h - 20}});
      }, WithAlpha(Outline(c), 0.45), 3);
    }
    // Tie-back bow.
    Plain(cr, [&](cairo_t* k) { Ellipse(k, ox + dir * width * 0.38, y + h * 0.5, 20, 13); },
         Hex("#FFF4F7"), 3);
  }
  // Rod.
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, x - 30, y - 14, w + 60, 16, 8); }, Hex("#E9C6A5"),
         ShadeStyle{3, 3, false});
  for (int side = 0; side < 2; ++side) {
    // The knob reaches x - 20 while the rod begins at x - 30, so they overlap by 10 and leave no
    // gap.
    Shaded(cr, [&](cairo_t* k) { Ellipse(k, side == 0 ? x - 34 : x + w + 34, y - 6, 14, 14); },
           Hex("#F3B7C6"), ShadeStyle{3, 3, false});
  }
}

void PottedPlant(cairo_t* cr, double cx, double baseY, double size, const std::string& pot) {
  const double s = size;
  GroundShadow(cr, cx, baseY, s * 0.5, s * 0.08);
  const Rgb leaf = Hex("#9ED8A8");
  for (int i = 0; i < 5; ++i) {
    // Fans the leaves around straight up in steps of 0.45 radians; i = 2 is vertical and the outer
    // two lean 0.9 to either side.
    const double a = -M_PI / 2 + (i - 2) * 0.45;
    const double lx = cx + std::cos(a) * s * 0.42, ly = baseY - s * 0.55 + std::sin(a) * s * 0.42;
    Shaded(cr, [&](cairo_t* k) {
      // The two side points lie at the leaf's midpoint, pushed out by 0.12 s along the normal
      // (-sin a, cos a) and its opposite.
      SmoothClosed(k, {{cx, baseY - s * 0.5, true},
                       {(cx + lx) / 2 - std::sin(a) * s * 0.12, (baseY - s * 0.5 + ly) / 2 + std::cos(a) * s * 0.12},
                       {lx, ly, true},
                       {(cx + lx) / 2 + std::sin(a) * s * 0.12, (baseY - s * 0.5 + ly) / 2 - std::cos(a) * s * 0.12}});
    }, i % 2 ? leaf : Mix(leaf, Hex("#6FBF8A"), 0.4), ShadeStyle{5, 3, false});
  }
  // The pot is painted after the leaves, and its rim after that, to hide the point where the
  // leaves meet.
  Shaded(cr, [&](cairo_t* k) {
    SmoothClosed(k, {{cx - s * 0.3, baseY - s * 0.5, true},
                     {cx + s * 0.3, baseY - s * 0.5, true},
                     {cx + s * 0.22, baseY, true},
                     {cx - s * 0.22, baseY, true}});
  }, Hex(pot), ShadeStyle{6, 3.5, true, 0.3, 0.3, 0.25});
  Shaded(cr, [&](cairo_t* k) { RoundRect(k, cx - s * 0.34, baseY - s * 0.56, s * 0.68, s * 0.12, s * 0.04); },
         Hex(pot), ShadeStyle{3, 3.5, false});
}

// Petal centres sit 0.3 of size out with radius 0.26, so the flower reaches 0.56 of size from its
// centre, more than half of size. The yellow disc goes last to cover the petals' inner ends.
void Flower(cairo_t* cr, double cx, double cy, double size, const std::string& petal) {
  const Rgb p = Hex(petal);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * M_PI / 5 - M_PI / 2;
    Plain(cr, [&](cairo_t* k) {
      Ellipse(k, cx + std::cos(a) * size * 0.3, cy + std::sin(a) * size * 0.3, size * 0.26, size * 0.26);
    }, p, 2.5);
  }
  Plain(cr, [&](cairo_t* k) { Ellipse(k, cx, cy, size * 0.17, size * 0.17); }, Hex("#FFE07A"), 2.5);
}

}  // namespace contentgen::room
