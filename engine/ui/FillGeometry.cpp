/*
 * Works out the part of a rectangle that a partial fill shows: a smaller rectangle for linear
 * fills, a list of convex polygons for radial ones. The radial path splits the sweep into wedges,
 * traces the rectangle's border across each one, clips it and drops what has almost no area.
 * Angles are in degrees with y pointing up, so counter-clockwise is the positive direction.
 * Nothing is stored between calls.
 */
#include "engine/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Where a ray from the centre at `degrees` leaves the rectangle.
Vector2 EdgePoint(const Rect& r, float degrees) {
  Vector2 c{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  float dx = std::cos(degrees * kDegToRad), dy = std::sin(degrees * kDegToRad);
  float t = 1e30f;
  // The nearer side wins: t is the smaller of the distances to a vertical and a horizontal side. A
  // component close to zero is skipped, since that side is never reached and the division would
  // blow up. In a 200 by 100 rectangle at 0 degrees, t is 100.
  if (std::fabs(dx) > 1e-6f) t = std::min(t, r.width * 0.5f / std::fabs(dx));
  if (std::fabs(dy) > 1e-6f) t = std::min(t, r.height * 0.5f / std::fabs(dy));
  return {c.x + dx * t, c.y + dy * t};
}

// The angle from `from` to `to` measured in the turning direction, in [0, 360).
float Turned(float from, float to, bool clockwise) {
  float d = clockwise ? from - to : to - from;
  // fmod keeps the sign of its input, so a negative remainder is lifted by a full turn. From 90 to
  // 0 is 90 clockwise, but -90 and so 270 counter-clockwise.
  d = std::fmod(d, 360.0f);
  return d < 0 ? d + 360.0f : d;
}

}  // namespace

Rect FillGeometry::Linear(const Rect& rect, float amount, bool vertical, bool fromEnd) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  Rect out = rect;
  if (vertical) {
    out.height = rect.height * amount;
    // Keeps the far edge fixed: height 200 at amount 0.25 leaves 50, moved up by 150.
    if (fromEnd) out.y = rect.y + rect.height - out.height;
  } else {
    out.width = rect.width * amount;
    if (fromEnd) out.x = rect.x + rect.width - out.width;
  }
  return out;
}

std::vector<FillGeometry::Polygon> FillGeometry::Radial360(const Rect& rect, const Rect& clip, float amount,
                                                           float startDegrees, bool clockwise) {
  std::vector<Polygon> pieces;
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0 || rect.width <= 0 || rect.height <= 0) return pieces;
  const float sweep = amount * 360.0f;
  const float sign = clockwise ? -1.0f : 1.0f;
  const Vector2 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
  const float cornerAngle = std::atan2(rect.height, rect.width) / kDegToRad;
  // Top-right, top-left, bottom-left, bottom-right. They sit at 45 degree steps only in a square;
  // for 200 by 100 the first is about 26.6.
  const float corners[4] = {cornerAngle, 180.0f - cornerAngle, 180.0f + cornerAngle, 360.0f - cornerAngle};
  // Pieces of at most a quarter turn: a centre plus a stretch of the border shorter than a
  // half turn is always convex, so each piece clips and triangulates simply.
  const int count = static_cast<int>(std::ceil(sweep / 90.0f - 1e-4f));
  // An amount of 0.3 sweeps 108 degrees and gives two wedges, 0 to 90 and 90 to 108. The small
  // margin in the count stops rounding from adding an empty wedge.
  for (int i = 0; i < count; ++i) {
    float from = static_cast<float>(i) * 90.0f;
    float to = std::min(sweep, from + 90.0f);
    if (to - from <= 1e-4f) continue;
    float a = startDegrees + sign * from, b = startDegrees + sign * to;
    Polygon polygon{centre, EdgePoint(rect, a)};
    std::vector<std::pair<float, float>> inside;  // (turned distance, corner angle)
    for (float corner : corners) {
      float d = Turned(a, corner, clockwise);
      // Corners lying on either end of the wedge are left out, because the end points already
      // cover them.
      if (d > 1e-4f && d < to - from - 1e-4f) inside.emplace_back(d, corner);
    }
    // Sorting by turned distance keeps the outline in turning order; otherwise it could cross
    // itself.
    std::sort(inside.begin(), inside.end());
    for (const auto& [d, corner] : inside) polygon.push_back(EdgePoint(rect, corner));
    polygon.push_back(EdgePoint(rect, b));
    Polygon clipped = ClipToRect(polygon, clip);
    if (clipped.size() >= 3 && Area(clipped) > 1e-6f) pieces.push_back(std::move(clipped));
  }
  return pieces;
}

FillGeometry::Polygon FillGeometry::ClipToRect(const Polygon& polygon, const Rect& r) {
  // Sutherland-Hodgman against the four edges in turn.
  Polygon current = polygon;
  auto clipEdge = [&](auto inside, auto intersect) {
    Polygon out;
    for (std::size_t i = 0; i < current.size(); ++i) {
      Vector2 p = current[i], q = current[(i + 1) % current.size()];
      bool pin = inside(p), qin = inside(q);
      if (pin) out.push_back(p);
      // A crossing is added only when p and q lie on different sides, so the divisions in atX and
      // atY never have equal coordinates below the line.
      if (pin != qin) out.push_back(intersect(p, q));
    }
    current = std::move(out);
  };
  auto atX = [](Vector2 p, Vector2 q, float x) {
    float t = (x - p.x) / (q.x - p.x);
    return Vector2{x, p.y + (q.y - p.y) * t};
  };
  auto atY = [](Vector2 p, Vector2 q, float y) {
    float t = (y - p.y) / (q.y - p.y);
    return Vector2{p.x + (q.x - p.x) * t, y};
  };
  const float x0 = r.x, x1 = r.x + r.width, y0 = r.y, y1 = r.y + r.height;
  clipEdge([&](Vector2 p) { return p.x >= x0; }, [&](Vector2 p, Vector2 q) { return atX(p, q, x0); });
  if (current.empty()) return current;
  clipEdge([&](Vector2 p) { return p.x <= x1; }, [&](Vector2 p, Vector2 q) { return atX(p, q, x1); });
  if (current.empty()) return current;
  clipEdge([&](Vector2 p) { return p.y >= y0; }, [&](Vector2 p, Vector2 q) { return atY(p, q, y0); });
  if (current.empty()) return current;
  clipEdge([&](Vector2 p) { return p.y <= y1; }, [&](Vector2 p, Vector2 q) { return atY(p, q, y1); });
  return current;
}

float FillGeometry::Area(const Polygon& polygon) {
  float twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    Vector2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
    // The sum's sign depends on the winding, which differs between clockwise and counter-clockwise
    // wedges, hence the absolute value at the end.
    twice += p.x * q.y - q.x * p.y;
  }
  return std::fabs(twice) * 0.5f;
}

}  // namespace engine
