/*
 * Builds cairo paths through point lists and reflects or rescales those lists. The two curve
 * functions pass Segment four neighbouring points at a time, and each segment continues from the
 * current point the last one left. Nothing is painted here, so callers fill or stroke the path
 * themselves.
 */
#include "tools/contentgen/draw/Curves.h"

#include <algorithm>

namespace contentgen::draw {

namespace {

constexpr double kTension = 1.0 / 6.0;

// One Bézier segment from p1 to p2 with neighbours p0 and p3; sharp ends pull no tangent.
void Segment(cairo_t* cr, const Pt& p0, const Pt& p1, const Pt& p2, const Pt& p3) {
  double c1x = p1.x, c1y = p1.y, c2x = p2.x, c2y = p2.y;
  if (!p1.sharp) {
    // The handle runs parallel to the line between the neighbours: p0 (0, 0), p1 (60, 0) and p2
    // (120, 60) put it at (80, 10).
    c1x += (p2.x - p0.x) * kTension;
    c1y += (p2.y - p0.y) * kTension;
  }
  if (!p2.sharp) {
    c2x -= (p3.x - p1.x) * kTension;
    c2y -= (p3.y - p1.y) * kTension;
  }
  cairo_curve_to(cr, c1x, c1y, c2x, c2y, p2.x, p2.y);
}

}  // namespace

void SmoothClosed(cairo_t* cr, const std::vector<Pt>& pts) {
  const size_t n = pts.size();
  if (n < 3) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 0; i < n; ++i) {
    // Adding n before subtracting keeps the unsigned index from wrapping: with four points, i = 0
    // uses points 3, 0, 1 and 2.
    Segment(cr, pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]);
  }
  cairo_close_path(cr);
}

void SmoothOpen(cairo_t* cr, const std::vector<Pt>& pts) {
  const size_t n = pts.size();
  if (n < 2) return;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 0; i + 1 < n; ++i) {
    // An end point stands in for its own missing neighbour.
    const Pt& p0 = i == 0 ? pts[0] : pts[i - 1];
    const Pt& p3 = i + 2 < n ? pts[i + 2] : pts[n - 1];
    Segment(cr, p0, pts[i], pts[i + 1], p3);
  }
}

Pt MirrorX(const Pt& p, double axis) { return Pt{2 * axis - p.x, p.y, p.sharp}; }

std::vector<Pt> MirrorX(const std::vector<Pt>& pts, double axis) {
  std::vector<Pt> out;
  out.reserve(pts.size());
  // Reflection flips the turning direction, and walking backwards restores it.
  for (auto it = pts.rbegin(); it != pts.rend(); ++it) out.push_back(MirrorX(*it, axis));
  return out;
}

std::vector<Pt> Symmetric(const std::vector<Pt>& leftHalf, double axis) {
  std::vector<Pt> out = leftHalf;
  // The test below is exact, so centre points must hold the very value passed as axis.
  for (auto it = leftHalf.rbegin(); it != leftHalf.rend(); ++it) {
    // Points on the axis are shared by both halves; do not double them.
    if (it->x == axis) continue;
    out.push_back(MirrorX(*it, axis));
  }
  return out;
}

void MirrorCanvas(cairo_t* cr, double axis) {
  // Cairo applies the later scale first, so x becomes 2 * axis - x; swapping the calls would give
  // -x - 2 * axis.
  cairo_translate(cr, 2 * axis, 0);
  cairo_scale(cr, -1, 1);
}

std::vector<Pt> Transform(const std::vector<Pt>& pts, double cx, double cy, double sx, double sy,
                          double dx, double dy) {
  std::vector<Pt> out;
  out.reserve(pts.size());
  for (const Pt& p : pts) out.push_back(Pt{cx + (p.x - cx) * sx + dx, cy + (p.y - cy) * sy + dy, p.sharp});
  return out;
}

}  // namespace contentgen::draw
