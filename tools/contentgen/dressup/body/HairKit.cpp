/*
 * Builds hair outlines as point lists and paints them with cairo. The geometry helpers turn a
 * zigzag or a spine with half-widths into a closed outline, and SpineLock packs such an outline
 * with strand lines and shine settings into a Lock for DrawLock to paint. Painting goes in layers:
 * the shaded shape first, then strands and shine over it, both clipped to the same outline. Braid
 * and Coils skip Lock and call the painters directly for each lobe or coil, so their loop order
 * decides what overlaps.
 */
#include "tools/contentgen/dressup/body/HairKit.h"

#include <algorithm>
#include <cmath>

namespace contentgen::dressup::body {

// Each side gets one smooth extra point, its middle pushed out along the side's normal. For notch
// (0, 0), tip (10, 40), notch (20, 0) and bulge 6, the first side's middle (5, 20) moves to about
// (-0.8, 21.5).
std::vector<draw::Pt> Clumps(const std::vector<draw::Pt>& pts, double bulge) {
  std::vector<draw::Pt> out;
  for (size_t i = 0; i < pts.size(); ++i) {
    out.push_back(draw::Pt{pts[i].x, pts[i].y, true});
    if (i + 1 == pts.size()) break;
    // The clump this side belongs to: notch, tip, notch starting at an even index.
    const size_t first = i % 2 == 0 ? i : i - 1;
    // A run that ends on a tip has no closing notch, so its last side has no axis to bulge away
    // from and stays without a middle point.
    if (first + 2 >= pts.size()) {
      continue;
    }
    const draw::Pt& n1 = pts[first];
    const draw::Pt& tip = pts[first + 1];
    const draw::Pt& n2 = pts[first + 2];
    const draw::Pt& a = pts[i];
    const draw::Pt& b = pts[i + 1];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    if (len < 1e-6) continue;
    double nx = -dy / len, ny = dx / len;
    // Bulge away from the clump's axis (its root between the notches to its tip).
    const double qx = ((n1.x + n2.x) / 2 + tip.x) / 2, qy = ((n1.y + n2.y) / 2 + tip.y) / 2;
    const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    // Which way the normal points depends on the direction the run is walked, so it is flipped
    // when it faces the clump's centre. Runs going left or right both bulge outward this way.
    if (nx * (mx - qx) + ny * (my - qy) < 0) {
      nx = -nx;
      ny = -ny;
    }
    out.push_back(draw::Pt{mx + nx * bulge, my + ny * bulge, false});
  }
  return out;
}

// pts must be a different vector from out, because insert cannot take its range from the vector it
// grows.
void Append(std::vector<draw::Pt>& out, const std::vector<draw::Pt>& pts) {
  out.insert(out.end(), pts.begin(), pts.end());
}

void HairShape(cairo_t* cr, const std::vector<draw::Pt>& pts, const draw::Color& c, double shift) {
  draw::Shaded(cr, [&](cairo_t* k) { draw::SmoothClosed(k, pts); },
               draw::Shade{.fill = c, .shiftX = -shift, .shiftY = -shift, .lineWidth = 3.6, .highlight = false});
}

void HairStrands(cairo_t* cr, const std::vector<draw::Pt>& clip, const std::vector<std::vector<draw::Pt>>& strands,
                 const draw::Color& c) {
  draw::Clipped(cr, [&](cairo_t* k) { draw::SmoothClosed(k, clip); }, [&](cairo_t* k) {
    // All strands go into one path with a single stroke, so the translucent lines do not darken
    // where they cross.
    for (const auto& s : strands) draw::SmoothOpen(k, s);
    draw::SetColor(k, draw::WithAlpha(draw::OutlineOf(c), 0.45));
    cairo_set_line_width(k, 2.4);
    cairo_set_line_cap(k, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(k);
  });
}

void HairShine(cairo_t* cr, const std::vector<draw::Pt>& clip, double cx, double cy, double rx, double ry,
               double thickness, const draw::Color& c, double from, double to) {
  draw::Clipped(cr, [&](cairo_t* k) { draw::SmoothClosed(k, clip); }, [&](cairo_t* k) {
    // Outer arc one way, inner arc back: a crescent thickest in the middle.
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
      // Angles are in radians and y grows downward, so the default range 3.55 to 5.87 runs over
      // the top of the ellipse, with its middle near 4.71 straight up.
      const double t = from + (to - from) * i / steps;
      const double x = cx + rx * std::cos(t), y = cy + ry * std::sin(t);
      if (i == 0) {
        cairo_move_to(k, x, y);
      } else {
        cairo_line_to(k, x, y);
      }
    }
    for (int i = steps; i >= 0; --i) {
      const double t = from + (to - from) * i / steps;
      // The taper is 0 at both ends, where the two arcs meet in a point, and 1 at step 12, where
      // the full thickness applies. Keep thickness below rx and ry, or the inner arc crosses the
      // centre.
      const double taper = std::sin(draw::kPi * i / steps);
      const double x = cx + (rx - thickness * taper) * std::cos(t), y = cy + (ry - thickness * taper) * std::sin(t);
      cairo_line_to(k, x, y);
    }
    cairo_close_path(k);
    draw::SetColor(k, draw::WithAlpha(draw::Lighten(c, 0.65), 0.8));
    cairo_fill(k);
  });
}

void DrawLock(cairo_t* cr, const Lock& lock, const draw::Color& c, double shift) {
  HairShape(cr, lock.outline, c, shift);
  if (!lock.strands.empty()) HairStrands(cr, lock.outline, lock.strands, c);
  if (lock.shineRx > 0) {
    HairShine(cr, lock.outline, lock.shineX, lock.shineY, lock.shineRx, lock.shineRy, lock.shineThickness, c);
  }
}

std::vector<draw::Pt> Strand(double x0, double y0, double x1, double y1, double bow) {
  const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
  const double dx = x1 - x0, dy = y1 - y0;
  const double len = std::hypot(dx, dy);
  // For a strand going straight down this normal points to screen left, so a positive bow bends
  // left: (0, 0) to (0, 100) with bow 8 passes through (-8, 50). A zero-length strand gets no bow
  // instead of a division by zero.
  const double nx = len > 0 ? -dy / len : 0, ny = len > 0 ? dx / len : 0;
  return {{x0, y0}, {mx + nx * bow, my + ny * bow}, {x1, y1}};
}

namespace {

// Unit normal of the spine at point i (pointing to the spine's left when walking down it).
void SpineNormal(const std::vector<draw::Pt>& spine, size_t i, double& nx, double& ny) {
  // The direction is taken from the previous to the next point, which turns the normal gradually
  // through bends; at either end the point itself replaces the missing neighbour.
  const draw::Pt& a = spine[i == 0 ? 0 : i - 1];
  const draw::Pt& b = spine[i + 1 < spine.size() ? i + 1 : i];
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len = std::hypot(dx, dy);
  nx = len > 0 ? dy / len : 1;
  ny = len > 0 ? -dx / len : 0;
}

// t from 0 to 1 counts evenly by spine segment, not by distance: with three points, t = 0.22 lies
// 0.44 along the first segment. The spine needs at least two points. Capping i lets t = 1 land on
// the last point with u = 1.
draw::Pt PointOn(const std::vector<draw::Pt>& spine, double t) {
  const double f = t * static_cast<double>(spine.size() - 1);
  const size_t i = std::min(spine.size() - 2, static_cast<size_t>(f));
  const double u = f - static_cast<double>(i);
  return draw::Pt{spine[i].x + (spine[i + 1].x - spine[i].x) * u, spine[i].y + (spine[i + 1].y - spine[i].y) * u};
}

}  // namespace

std::vector<draw::Pt> AlongSpine(const std::vector<draw::Pt>& spine, const std::vector<double>& halfWidths,
                                 bool pointedEnd) {
  std::vector<draw::Pt> left, right;
  const size_t n = spine.size();
  for (size_t i = 0; i < n; ++i) {
    // A short width list repeats its last value for the remaining points. It must not be empty,
    // since size() - 1 would wrap around.
    const double w = halfWidths[std::min(i, halfWidths.size() - 1)];
    // A pointed end gets no side points, so the last half-width has no effect on the outline.
    if (i + 1 == n && pointedEnd) break;
    double nx = 0, ny = 0;
    SpineNormal(spine, i, nx, ny);
    left.push_back(draw::Pt{spine[i].x + nx * w, spine[i].y + ny * w});
    right.push_back(draw::Pt{spine[i].x - nx * w, spine[i].y - ny * w});
  }
  // A rounded root, so a lock worn without hair over its start does not look cut off.
  std::vector<draw::Pt> out;
  if (n >= 2) {
    const double dx = spine[1].x - spine[0].x, dy = spine[1].y - spine[0].y;
    const double len = std::max(1e-6, std::hypot(dx, dy));
    const double w = halfWidths.front() * 0.9;
    out.push_back(draw::Pt{spine[0].x - dx / len * w, spine[0].y - dy / len * w});
  }
  out.insert(out.end(), left.begin(), left.end());
  if (pointedEnd) out.push_back(draw::Pt{spine.back().x, spine.back().y, true});
  // The right side is added from end to root, so the closed outline runs down one side and back up
  // the other without crossing itself.
  for (auto it = right.rbegin(); it != right.rend(); ++it) out.push_back(*it);
  return out;
}

Lock SpineLock(const std::vector<draw::Pt>& spine, const std::vector<double>& halfWidths, bool pointedEnd) {
  Lock lock;
  lock.outline = AlongSpine(spine, halfWidths, pointedEnd);
  for (const double side : {-0.38, 0.3}) {
    std::vector<draw::Pt> strand;
    // Strands use the inner spine points only, which keeps them short of root and tip. A lock
    // therefore needs four or more spine points to get any; three leave one inner point, too few
    // for a line.
    for (size_t i = 1; i + 1 < spine.size(); ++i) {
      double nx = 0, ny = 0;
      SpineNormal(spine, i, nx, ny);
      const double w = halfWidths[std::min(i, halfWidths.size() - 1)] * side;
      strand.push_back(draw::Pt{spine[i].x + nx * w, spine[i].y + ny * w});
    }
    if (strand.size() >= 2) lock.strands.push_back(strand);
  }
  if (spine.size() >= 2) {
    // A short pale band across the lock a little below its root.
    const draw::Pt p = PointOn(spine, 0.22);
    const double w = halfWidths[std::min<size_t>(1, halfWidths.size() - 1)];
    // The shine's centre sits below p so that only its upper arc forms the band. With w = 20 the
    // centre is 32 under p and shineRy is 28, so the arc peaks 4 under p. shineRx is wider than
    // the lock on purpose: DrawLock clips the ends.
    lock.shineX = p.x + w * 0.2;
    lock.shineY = p.y + w * 1.6;
    lock.shineRx = w * 1.1;
    lock.shineRy = w * 1.4;
    lock.shineThickness = std::max(4.0, w * 0.35);
  }
  return lock;
}

void Braid(cairo_t* cr, const std::vector<draw::Pt>& spine, double halfWidth, int lobes, const draw::Color& c) {
  for (int i = 0; i < lobes; ++i) {
    const double t0 = static_cast<double>(i) / lobes, t1 = static_cast<double>(i + 1) / lobes;
    const draw::Pt a = PointOn(spine, t0), b = PointOn(spine, t1);
    const double side = i % 2 == 0 ? 1 : -1;
    // Lobes shrink toward the end: with 7 lobes and halfWidth 22, the first has w = 22 and the
    // last about 16.3.
    const double w = halfWidth * (1.0 - 0.3 * t0);
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::max(1e-6, std::hypot(dx, dy));
    const double nx = dy / len, ny = -dx / len;
    // A plump lobe leaning across the braid, centred a little to its side; each one
    // overlaps the one above, which is what makes the plait read.
    const double cx = (a.x + b.x) / 2 + nx * w * 0.28 * side, cy = (a.y + b.y) / 2 + ny * w * 0.28 * side;
    const double angle = std::atan2(dy, dx) - side * 0.55;
    const double rx = len * 0.78, ry = w * 0.62;
    HairShape(cr, [&] {
      std::vector<draw::Pt> pts;
      for (int k = 0; k < 8; ++k) {
        const double u = draw::kPi * 2 * k / 8;
        const double ex = std::cos(u) * rx, ey = std::sin(u) * ry;
        // The ellipse is turned to the lobe's angle, and the two points on its long axis are
        // sharp, giving each lobe pointed ends.
        pts.push_back(draw::Pt{cx + ex * std::cos(angle) - ey * std::sin(angle),
                               cy + ex * std::sin(angle) + ey * std::cos(angle), k == 0 || k == 4});
      }
      return pts;
    }(), c, 4);
  }
}

void Coils(cairo_t* cr, double x0, double y0, double x1, double y1, int count, double rx0, double rx1, double ry0,
           double ry1, const draw::Color& c) {
  for (int i = count - 1; i >= 0; --i) {
    // A single coil would divide by zero here, so it takes the start position and size. With three
    // coils from (156, 560) to (160, 640) and rx 26 to 18, the middle one sits at (158, 600) with
    // rx 22.
    const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0;
    const double cx = x0 + (x1 - x0) * t, cy = y0 + (y1 - y0) * t;
    const double rx = rx0 + (rx1 - rx0) * t, ry = ry0 + (ry1 - ry0) * t;
    const std::vector<draw::Pt> coil{draw::Pt{cx - rx, cy - ry * 0.6, true}, {cx - rx * 0.1, cy - ry * 1.1},
                                     {cx + rx, cy - ry * 0.2}, {cx + rx * 0.7, cy + ry * 0.8},
                                     draw::Pt{cx - rx * 0.4, cy + ry * 0.7, true}};
    // The shading offset follows the coil's size but never drops below 2, which the floor reaches
    // at rx 12.5.
    HairShape(cr, coil, c, std::max(2.0, rx * 0.16));
    HairStrands(cr, coil, {{{cx - rx * 0.7, cy - ry * 0.4}, {cx, cy + ry * 0.2}, {cx + rx * 0.7, cy + ry * 0.3}}}, c);
  }
}

}  // namespace contentgen::dressup::body
