/*
 * Builds closed outlines for bodices, skirts and trousers from the landmarks and a set of
 * proportions. Each builder lists only the left half, from the top centre out and down to the
 * bottom centre, and draw::Symmetric completes it, so the order of the points must follow the
 * edge. Trouser hem edges come from one helper that also serves the hem queries, which keeps cuffs
 * aligned with the legs.
 */
#include "tools/contentgen/dressup/clothes/Garments.h"

#include <cmath>

namespace contentgen::dressup::clothes {

std::vector<Pt> Bodice(const Landmarks& l, const BodiceCut& s) {
  const double neckTop = l.shoulderY - 18;
  std::vector<Pt> left;
  left.push_back(Pt{kCenterX, neckTop + s.neckDepth, s.vNeck || s.strapHalf > 0});
  // Ease is left out here, so the straps keep their place on the shoulder however loose the
  // garment is.
  if (s.strapHalf > 0) {
    // Camisole: neckline straight across the chest, straps over the shoulders.
    const double strapX = Lx(TorsoHalf(l, l.shoulderY, 0)) + 28;
    left.push_back(Pt{strapX + s.strapHalf + 6, neckTop + s.neckDepth - 6});
    left.push_back(Pt{strapX + s.strapHalf, l.shoulderY - 6, true});
    left.push_back(Pt{strapX - s.strapHalf, l.shoulderY - 4, true});
    left.push_back(Pt{Lx(TorsoHalf(l, l.shoulderY + 44, s.ease)) + 4, l.shoulderY + 44});
  } else {
    left.push_back(Pt{kCenterX - s.neckHalf, neckTop, true});
    left.push_back(Pt{Lx(TorsoHalf(l, l.shoulderY, s.ease)) + 6, l.shoulderY - 6});
    left.push_back(Pt{Lx(TorsoHalf(l, l.shoulderY + 40, s.ease)), l.shoulderY + 40});
  }
  const double yStart = l.shoulderY + 60;
  const int steps = 3;
  // Three side points run down to 6 above the hem. The squared fraction holds the flare back until
  // low down: hemEase 18 adds 2, 8 and then 18.
  for (int i = 1; i <= steps; ++i) {
    const double y = yStart + (s.hemY - 6 - yStart) * i / steps;
    const double frac = static_cast<double>(i) / steps;
    left.push_back(Pt{Lx(TorsoHalf(l, y, s.ease) + s.hemEase * frac * frac), y, i == steps});
  }
  if (s.hemCurve > 0) left.push_back(Pt{kCenterX - 60, s.hemY + s.hemCurve * 0.7});
  left.push_back(Pt{kCenterX, s.hemY + s.hemCurve});
  return draw::Symmetric(left, kCenterX);
}

std::vector<Pt> Skirt(const Landmarks& l, const SkirtCut& s) {
  std::vector<Pt> left;
  left.push_back(Pt{kCenterX, s.topY - 4});
  left.push_back(Pt{Lx(TorsoHalf(l, s.topY, s.ease)), s.topY, true});
  // The cap keeps the hip point above the hem on short skirts: from 660 to 840 it lies no lower
  // than 741.
  const double hipY = std::fmin(l.hipY, s.topY + (s.hemY - s.topY) * 0.45);
  left.push_back(Pt{Lx(TorsoHalf(l, hipY, s.ease) + s.flare * 0.3), hipY});
  const double hemHalf = TorsoHalf(l, l.hipY, s.ease) + s.flare;
  left.push_back(Pt{Lx(hemHalf), s.hemY, true});
  // Pleats take precedence over wave. Odd points rise 10 and even ones drop 4, so an even count
  // keeps alternating right up to the centre point, which also drops 4.
  if (s.pleats > 0) {
    for (int i = 1; i < s.pleats; ++i) {
      const double x = Lx(hemHalf) + hemHalf * i / s.pleats;
      left.push_back(Pt{x, s.hemY + ((i % 2) ? -10.0 : 4.0), true});
    }
  } else if (s.wave > 0) {
    for (int i = 1; i < 4; ++i) {
      const double x = Lx(hemHalf) + hemHalf * i / 4;
      left.push_back(Pt{x, s.hemY + ((i % 2) ? s.wave : -s.wave * 0.2)});
    }
  } else {
    left.push_back(Pt{kCenterX - hemHalf * 0.5, s.hemY + 6});
  }
  left.push_back(Pt{kCenterX, s.hemY + (s.pleats > 0 ? 4 : 6), s.pleats > 0});
  return draw::Symmetric(left, kCenterX);
}

namespace {

// A leg opening flares outwards only: its inner edge keeps clear of the centre line, so the
// two legs never merge into one, however wide the cut.
constexpr double kLegGap = 7;

struct LegEdges {
  double outer, inner;
};

// A leg centred 31 left of the centre line with half-width 37 would cross it by 6; the inner edge
// stops 7 short instead, while the outer edge stays 68 out.
LegEdges EdgesAt(const Landmarks& l, double y, double half) {
  const double c = LegCenter(l, y);
  return {c - half, std::fmin(c + half, kCenterX - kLegGap)};
}

LegEdges HemEdges(const Landmarks& l, const TrouserCut& s) {
  return EdgesAt(l, s.hemY, LegHalf(l, s.hemY, s.ease) + s.hemFlare);
}

}  // namespace

// Ease 15 counts as 11 at the hips, while ease 7 or less is used in full, so the width does not
// jump at the switch.
double TrouserHipHalf(const Landmarks& l, double ease) {
  // Loose cuts gain their ease between the snug waistband and the crotch, so the hips stay
  // narrow enough for a shirt hem to hang over them.
  return TorsoHalf(l, l.hipY, ease <= kWaistbandEase ? ease : (ease + kWaistbandEase) / 2);
}

double TrouserHemHalf(const Landmarks& l, const TrouserCut& s) {
  const LegEdges e = HemEdges(l, s);
  return (e.inner - e.outer) / 2;
}

// Taken from the clamped edges, so it can lie further out than LegCenter: edges 68 and 7 left of
// the centre line give 37.5, with a half-width of 30.5.
double TrouserHemCenter(const Landmarks& l, const TrouserCut& s) {
  const LegEdges e = HemEdges(l, s);
  return (e.inner + e.outer) / 2;
}

std::vector<Pt> Trousers(const Landmarks& l, const TrouserCut& s) {
  std::vector<Pt> left;
  left.push_back(Pt{kCenterX, s.topY - 2});
  left.push_back(Pt{Lx(WaistbandHalf(l, s.topY, s.ease)), s.topY, true});
  left.push_back(Pt{Lx(TrouserHipHalf(l, s.ease)), l.hipY});
  const LegEdges hem = HemEdges(l, s);
  // Only longer legs get a knee point, at the knee or halfway from crotch to hem, whichever is
  // higher, so it stays above the hem. It carries half the hem flare.
  if (s.hemY > l.crotchY + 60) {
    const double kneeY = std::fmin(l.kneeY, (l.crotchY + s.hemY) / 2);
    const LegEdges knee = EdgesAt(l, kneeY, LegHalf(l, kneeY, s.ease) + s.hemFlare * 0.5);
    left.push_back(Pt{knee.outer, kneeY});
    left.push_back(Pt{hem.outer, s.hemY, true});
    left.push_back(Pt{hem.inner, s.hemY + 2, true});
    left.push_back(Pt{knee.inner - 2, kneeY});
  } else {
    left.push_back(Pt{hem.outer, s.hemY, true});
    left.push_back(Pt{hem.inner, s.hemY + 2, true});
  }
  // On very short cuts the crotch point moves up to stay 30 above the hem: with crotchY 760 and
  // hemY 780 it sits at 750, not 766.
  left.push_back(Pt{kCenterX, std::fmin(l.crotchY + 6, s.hemY - 30), true});
  return draw::Symmetric(left, kCenterX);
}

}  // namespace contentgen::dressup::clothes
