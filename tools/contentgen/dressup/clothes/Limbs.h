#pragma once
// Shapes that follow the avatar's hands, legs and feet, for the pair categories worn on them
// (gloves, socks, shoes) and for tube-like pieces (straps, tails, scarf ends). Every shape is
// for the viewer's LEFT side; the game shows the mirrored twin on the right.

#include <vector>

#include "tools/contentgen/dressup/clothes/Fit.h"

namespace contentgen::dressup::clothes {

// The closed outline of the left leg from topY down to the sole, `ease` wider than the skin,
// the foot included (rounded toe, flat sole). Socks and boot shafts are built on it.
std::vector<Pt> LegCover(const Landmarks& l, double topY, double ease);

// The same leg from topY to bottomY only (an open band around the leg: sock cuffs, stripes).
std::vector<Pt> LegBand(const Landmarks& l, double topY, double bottomY, double ease);

// The outline of the left foot, `ease` around the skin's foot, from `topY` (at or above the
// ankle) down to the sole: the base every shoe is drawn from.
std::vector<Pt> FootShape(const Landmarks& l, double topY, double ease);

// The skin's left hand, grown by `grow` around its centre: the base of gloves and mittens.
std::vector<Pt> HandShape(const Landmarks& l, double grow);
// The centre of the left hand.
Pt HandCenter(const Landmarks& l);

// The forearm from arm position t0 to t1 (0 shoulder, 0.5 elbow, 1 wrist) as a closed tube
// `ease` wider than the skin: long gloves, cuffs, wristbands.
std::vector<Pt> ArmBand(const Landmarks& l, double t0, double t1, double ease);

// A closed outline around a centre line, `widths` giving the half-width at each point (the
// same count as `spine`). The two ends are rounded unless `sharpEnds`.
std::vector<Pt> Tube(const std::vector<Pt>& spine, const std::vector<double>& widths,
                     bool sharpEnds = false);

}  // namespace contentgen::dressup::clothes
