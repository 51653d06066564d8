/*
 * Turns the avatar's landmarks into closed point lists for legs, feet, hands and arms, and wraps
 * an outline around any centre line. The shapes are built alike: points run along one edge, then
 * back along the other, with the corner points marked sharp. LegCover depends on that order,
 * because it cuts a LegBand open at the bottom and splices a FootShape in. Nothing is drawn or
 * stored here; callers get the points and paint them.
 */
#include "tools/contentgen/dressup/clothes/Limbs.h"

#include <cmath>

namespace contentgen::dressup::clothes {

namespace {

// Heights down the leg where an outline takes a point: enough to follow the knee and the
// calf without lumps.
std::vector<double> LegStops(const Landmarks& l, double topY, double bottomY) {
  std::vector<double> stops{topY};
  for (double y : {l.crotchY + 40, l.kneeY - 60, l.kneeY, l.kneeY + 60, l.ankleY - 40}) {
    // A landmark closer than 20 units to either end is dropped, as crowded points would make a
    // bump. For topY = kneeY - 10, the knee itself is skipped and kneeY + 60 is the first one
    // kept.
    if (y > topY + 20 && y < bottomY - 20) stops.push_back(y);
  }
  stops.push_back(bottomY);
  return stops;
}

}  // namespace

// Goes down the outer edge and back up the inner one, so n stops give 2n points and the bottom
// pair sits in the middle of the list. LegCover relies on this layout.
std::vector<Pt> LegBand(const Landmarks& l, double topY, double bottomY, double ease) {
  const std::vector<double> stops = LegStops(l, topY, bottomY);
  std::vector<Pt> pts;
  for (size_t i = 0; i < stops.size(); ++i) {
    const double y = stops[i];
    const bool end = i == 0 || i + 1 == stops.size();
    pts.push_back(Pt{LegCenter(l, y) - LegHalf(l, y, ease), y, end});
  }
  // The index is unsigned, so the test comes before the decrement; that way the loop still visits
  // 0 and then stops.
  for (size_t i = stops.size(); i-- > 0;) {
    const double y = stops[i];
    const bool end = i == 0 || i + 1 == stops.size();
    // The inner edge of the leg runs a little straighter than the outer one.
    pts.push_back(Pt{LegCenter(l, y) + LegHalf(l, y, ease) - 1, y, end});
  }
  return pts;
}

// The first and last points are the two top corners, which LegCover uses as its joints. The ease
// counts in full at the sides but less at the sole: an ease of 10 widens each side by 10 and
// lowers the sole by 3 to 5.
std::vector<Pt> FootShape(const Landmarks& l, double topY, double ease) {
  const double cx = l.footX, sole = l.soleY;
  const double ankleHalf = LegHalf(l, topY, ease);
  const double topC = LegCenter(l, topY);
  return {Pt{topC - ankleHalf, topY, true},
          Pt{cx - 22 - ease, sole - 24},
          Pt{cx - 18 - ease, sole - 4 + ease * 0.3, true},
          Pt{cx + 3, sole + 2 + ease * 0.5},
          Pt{cx + 24 + ease, sole - 2 + ease * 0.3, true},
          Pt{cx + 26 + ease, sole - 26},
          Pt{topC + ankleHalf - 1, topY, true}};
}

std::vector<Pt> LegCover(const Landmarks& l, double topY, double ease) {
  const double footTop = l.ankleY - 20;
  std::vector<Pt> pts;
  // A separate leg part is built only when it would be more than 20 units tall; below that the
  // foot outline alone starts at topY.
  if (topY < footTop - 20) {
    const std::vector<Pt> band = LegBand(l, topY, footTop, ease);
    // Splits the band between its two edges. The bottom point of each edge is left out and the
    // foot's top corner, at the same spot, is added without its sharp flag, so the leg flows into
    // the foot. A band of 4 points and a foot of 7 give 9.
    const size_t half = band.size() / 2;
    pts.insert(pts.end(), band.begin(), band.begin() + static_cast<long>(half) - 1);
    const std::vector<Pt> foot = FootShape(l, footTop, ease);
    pts.push_back(Pt{foot.front().x, foot.front().y});
    pts.insert(pts.end(), foot.begin() + 1, foot.end() - 1);
    pts.push_back(Pt{foot.back().x, foot.back().y});
    pts.insert(pts.end(), band.begin() + static_cast<long>(half) + 1, band.end());
  } else {
    pts = FootShape(l, topY, ease);
  }
  return pts;
}

Pt HandCenter(const Landmarks& l) { return Pt{l.wristX + 2, l.handY - 2}; }

std::vector<Pt> HandShape(const Landmarks& l, double grow) {
  // The skin's hand, point for point, so a glove always covers it.
  const double x = l.wristX, y = l.handY;
  const std::vector<Pt> hand{{x - 12, y - 40}, {x - 19, y - 12}, {x - 17, y + 16},
                             {x - 4, y + 32},  {x + 12, y + 28}, {x + 20, y + 6},
                             {x + 24, y - 14}, {x + 17, y - 20}, {x + 14, y - 36}};
  const Pt c = HandCenter(l);
  std::vector<Pt> out;
  for (const Pt& skin : hand) {
    // The hand is first scaled about its centre, then each point moves outward by `grow`. The
    // growth is therefore in plain units and does not shrink with handScale. The division by d
    // needs a handScale other than zero.
    const Pt p{c.x + (skin.x - c.x) * l.handScale, c.y + (skin.y - c.y) * l.handScale, skin.sharp};
    const double dx = p.x - c.x, dy = p.y - c.y, d = std::hypot(dx, dy);
    out.push_back(Pt{p.x + dx / d * grow, p.y + dy / d * grow, p.sharp});
  }
  return out;
}

// Samples the arm at four evenly spaced positions, so 0.9 to 0.99 gives 0.9, 0.93, 0.96 and 0.99,
// and the band bends with the arm.
std::vector<Pt> ArmBand(const Landmarks& l, double t0, double t1, double ease) {
  constexpr int kSteps = 3;
  std::vector<Pt> outer, inner;
  for (int i = 0; i <= kSteps; ++i) {
    const ArmFrame f = ArmAt(l, t0 + (t1 - t0) * i / kSteps);
    const double w = f.half + ease;
    const bool end = i == 0 || i == kSteps;
    outer.push_back(Pt{f.x + f.nx * w, f.y + f.ny * w, end});
    inner.push_back(Pt{f.x - f.nx * w, f.y - f.ny * w, end});
  }
  std::vector<Pt> pts = outer;
  pts.insert(pts.end(), inner.rbegin(), inner.rend());
  return pts;
}

// Offsets each spine point sideways, using the direction between its neighbours. The spine needs a
// width for each point and, with round ends, at least two points of which the last two differ,
// because the cap divides by their distance.
std::vector<Pt> Tube(const std::vector<Pt>& spine, const std::vector<double>& widths,
                     bool sharpEnds) {
  const size_t n = spine.size();
  std::vector<Pt> left, right;
  for (size_t i = 0; i < n; ++i) {
    const Pt& a = spine[i == 0 ? 0 : i - 1];
    const Pt& b = spine[i + 1 < n ? i + 1 : n - 1];
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // Where both neighbours coincide there is no direction, so the normal is zero and the outline
    // pinches onto the spine instead of dividing by zero.
    const double nx = len > 0 ? -dy / len : 0, ny = len > 0 ? dx / len : 0;
    const bool end = sharpEnds && (i == 0 || i + 1 == n);
    left.push_back(Pt{spine[i].x + nx * widths[i], spine[i].y + ny * widths[i], end});
    right.push_back(Pt{spine[i].x - nx * widths[i], spine[i].y - ny * widths[i], end});
  }
  std::vector<Pt> pts = left;
  if (!sharpEnds) {
    // A round cap at the far end: one point beyond the spine's last point.
    const Pt& p = spine[n - 1];
    const Pt& q = spine[n - 2];
    const double dx = p.x - q.x, dy = p.y - q.y, len = std::hypot(dx, dy);
    pts.push_back(Pt{p.x + dx / len * widths[n - 1] * 0.8, p.y + dy / len * widths[n - 1] * 0.8});
  }
  pts.insert(pts.end(), right.rbegin(), right.rend());
  return pts;
}

}  // namespace contentgen::dressup::clothes
