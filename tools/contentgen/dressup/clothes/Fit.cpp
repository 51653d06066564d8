/*
 * Turns body landmarks into the widths and outlines that garments are cut from, then paints them.
 * Torso and leg sizes come from tables of height against value, read by one interpolating helper,
 * with ease added after the lookup so it is the same at each height. Sleeves sample the arm frame
 * along its length, and their points become a path that is painted with one shared shading recipe.
 * Limb shapes are built for the left side, and BothSides paints the mirrored copy.
 */
#include "tools/contentgen/dressup/clothes/Fit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace contentgen::dressup::clothes {

namespace {

// Piecewise-linear lookup in a table of (y, value) rising in y; clamped at both ends.
double Lerp(const std::vector<std::pair<double, double>>& table, double y) {
  if (y <= table.front().first) return table.front().second;
  for (size_t i = 1; i < table.size(); ++i) {
    if (y <= table[i].first) {
      // Earlier passes have ruled out y <= y0, so y1 - y0 is above zero here even if two rows
      // share a height.
      const auto& [y0, v0] = table[i - 1];
      const auto& [y1, v1] = table[i];
      return v0 + (v1 - v0) * (y - y0) / (y1 - y0);
    }
  }
  return table.back().second;
}

}  // namespace

double TorsoHalf(const Landmarks& l, double y, double ease) {
  const double shoulder = kCenterX - l.shoulderX;
  // Square shoulders reach further out just below the neck.
  const double slope = l.squareShoulders ? 26 : 18;
  return ease + Lerp({{l.chinY + 16, l.neckHalfW},
                      {l.shoulderY - 16, l.neckHalfW + slope},
                      {l.shoulderY, shoulder},
                      {l.chestY, l.chestHalfW},
                      {l.waistY, l.waistHalfW},
                      {l.hipY, l.hipHalfW},
                      {l.crotchY, l.hipHalfW - 2}},
                     y);
}

// With hipHalfW 60 the crotch row puts the centre 31 left of kCenterX and LegHalf gives 29 there,
// so the bare leg spans from 60 to 2 left of the line.
double LegCenter(const Landmarks& l, double y) {
  return Lerp({{l.crotchY, kCenterX - l.hipHalfW / 2 - 1},
               {l.kneeY, l.kneeX},
               {l.ankleY, l.ankleX},
               {l.soleY, l.footX}},
              y);
}

double LegHalf(const Landmarks& l, double y, double ease) {
  const double e = l.limbExtra;
  // limbExtra widens the knee, calf and ankle rows only; the thigh follows the hips and the sole
  // is fixed.
  return ease + Lerp({{l.crotchY - 40, l.hipHalfW / 2 + 1},
                      {l.crotchY, l.hipHalfW / 2 - 1},
                      {l.kneeY, 24 + e},
                      {l.kneeY + 60, 25 + e},
                      {l.ankleY, 15 + e},
                      {l.soleY, 19}},
                     y);
}

ArmFrame ArmAt(const Landmarks& l, double t) {
  const double sx = l.shoulderX - 2, sy = l.shoulderY + 14;
  const double e = l.limbExtra;
  // s restarts at 0 on the forearm: t = 0.75 gives s = 0.5, halfway from 16 to 12, so half is 14 +
  // e. t is not clamped, so values outside 0 to 1 run past the joints.
  double x0 = sx, y0 = sy, x1 = l.elbowX, y1 = l.elbowY, h0 = 21 + e, h1 = 16 + e, s = t * 2;
  if (t > 0.5) {
    x0 = l.elbowX, y0 = l.elbowY, x1 = l.wristX, y1 = l.wristY, h0 = 16 + e, h1 = 12 + e, s = t * 2 - 1;
  }
  ArmFrame f;
  f.x = x0 + (x1 - x0) * s;
  f.y = y0 + (y1 - y0) * s;
  const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  // A quarter turn of the segment's direction: on an arm hanging down, dy > 0 makes nx negative.
  // The two joints must not coincide, since len is the divisor.
  f.nx = -dy / len;
  f.ny = dx / len;
  f.half = h0 + (h1 - h0) * s;
  return f;
}

std::vector<Pt> Sleeve(const Landmarks& l, double t0, double t1, double ease, double flare,
                       double puff, double cap) {
  constexpr int kSteps = 4;
  std::vector<Pt> outer, inner;
  for (int i = 0; i <= kSteps; ++i) {
    const double s = static_cast<double>(i) / kSteps;
    const ArmFrame f = ArmAt(l, t0 + (t1 - t0) * s);
    // The puff term vanishes at both ends and peaks halfway, where puff 10 adds 12; flare grows
    // evenly towards the cuff.
    const double w = f.half + ease + flare * s + puff * std::sin(s * draw::kPi) * 1.2;
    const bool cuff = i == kSteps;
    outer.push_back(Pt{f.x + f.nx * w, f.y + f.ny * w, cuff});
    inner.push_back(Pt{f.x - f.nx * w, f.y - f.ny * w, cuff});
  }
  std::vector<Pt> pts;
  if (t0 <= 0.02) {
    // The cap rounds over the shoulder and tucks under the body piece at the armpit.
    const double lift = puff + cap;
    pts.push_back(Pt{l.shoulderX + 14, l.shoulderY - 8 - lift * 0.6});
    pts.push_back(Pt{l.shoulderX - 12 - lift * 0.4, l.shoulderY - 2 - lift * 0.7});
    outer.erase(outer.begin());
  }
  pts.insert(pts.end(), outer.begin(), outer.end());
  // The inner edge is added in reverse so the points form one loop. On a shoulder sleeve the range
  // stops one short, dropping inner's first sample in favour of the armpit point below, just as
  // the cap points replaced outer's first.
  pts.insert(pts.end(), inner.rbegin(), inner.rend() - (t0 <= 0.02 ? 1 : 0));
  if (t0 <= 0.02) pts.push_back(Pt{l.shoulderX + 26, l.shoulderY + 40});
  return pts;
}

draw::PathFn Outline(std::vector<Pt> pts) {
  // The closure owns its points, so the path stays usable after the caller's vector is gone.
  return [pts = std::move(pts)](cairo_t* cr) { draw::SmoothClosed(cr, pts); };
}

void Cloth(cairo_t* cr, const std::vector<Pt>& pts, const Color& c, double line) {
  ClothPath(cr, Outline(pts), c, line);
}

// Cloth ends here too, so a change to these values also alters sleeves, bows and other pieces
// drawn through it.
void ClothPath(cairo_t* cr, const draw::PathFn& path, const Color& c, double line) {
  draw::Shade shade;
  shade.fill = c;
  shade.lineWidth = line;
  shade.shiftX = -9;
  shade.shiftY = -9;
  shade.highlightAlpha = 0.42;
  draw::Shaded(cr, path, shade);
}

void Fold(cairo_t* cr, const std::vector<Pt>& pts, const Color& c, double width, double alpha) {
  draw::StrokePath(
      cr, [&pts](cairo_t* ctx) { draw::SmoothOpen(ctx, pts); },
      draw::WithAlpha(draw::OutlineOf(c), alpha), width);
}

void Scallops(cairo_t* cr, double x0, double x1, double y, double radius, const Color& c) {
  // The radius is refitted so whole scallops fill the span: 100 wide at radius 9 rounds 5.56 up to
  // 6, and r becomes 8.33. At least one is kept, or a narrow span would divide by zero.
  const int n = std::max(1, static_cast<int>(std::lround((x1 - x0) / (radius * 2))));
  const double r = (x1 - x0) / (n * 2);
  auto path = [=](cairo_t* ctx) {
    cairo_new_sub_path(ctx);
    cairo_move_to(ctx, x0, y - r * 0.6);
    // With y pointing down, going from pi back to 0 passes through the bottom of the circle, so
    // each arc hangs below y and ends where the next begins.
    for (int i = 0; i < n; ++i) cairo_arc_negative(ctx, x0 + r * (2 * i + 1), y, r, draw::kPi, 0);
    cairo_line_to(ctx, x1, y - r * 0.6);
    cairo_close_path(ctx);
  };
  draw::Flat(cr, path, c, 2.5);
}

// Painting order matters: tails first, then the loops, then the knot, which hides where they meet.
void Bow(cairo_t* cr, double cx, double cy, double w, const Color& c, bool tails) {
  const double h = w * 0.5;
  if (tails) {
    for (int side : {-1, 1}) {
      Cloth(cr,
            {Pt{cx + side * w * 0.04, cy},
             Pt{cx + side * w * 0.26, cy + h * 1.25, true},
             Pt{cx + side * w * 0.16, cy + h * 1.05, true},
             Pt{cx + side * w * 0.06, cy + h * 1.2, true}},
            c, 2.5);
    }
  }
  for (int side : {-1, 1}) {
    Cloth(cr,
          {Pt{cx, cy, true}, Pt{cx + side * w * 0.42, cy - h * 0.62},
           Pt{cx + side * w * 0.52, cy}, Pt{cx + side * w * 0.4, cy + h * 0.55}},
          c, 2.5);
  }
  Cloth(cr, {Pt{cx - w * 0.1, cy - h * 0.3}, Pt{cx + w * 0.1, cy - h * 0.3},
             Pt{cx + w * 0.1, cy + h * 0.3}, Pt{cx - w * 0.1, cy + h * 0.3}},
        c, 2.5);
}

void Button(cairo_t* cr, double cx, double cy, double r, const Color& c) {
  draw::Flat(cr, [=](cairo_t* ctx) { draw::EllipsePath(ctx, cx, cy, r, r); }, c, 2);
  draw::FillPath(
      cr, [=](cairo_t* ctx) { draw::EllipsePath(ctx, cx - r * 0.3, cy - r * 0.3, r * 0.3, r * 0.3); },
      draw::WithAlpha(draw::kWhite, 0.8));
}

// The piece runs twice, so it should draw the left side only and have no one-time effects. The
// save and restore keep the mirroring from reaching later drawing.
void BothSides(cairo_t* cr, const std::function<void(cairo_t*)>& piece) {
  piece(cr);
  cairo_save(cr);
  draw::MirrorCanvas(cr, kCenterX);
  piece(cr);
  cairo_restore(cr);
}

Color Tone(const Color& c, double t) { return t >= 0 ? draw::Lighten(c, t) : draw::Darken(c, -t); }

}  // namespace contentgen::dressup::clothes
