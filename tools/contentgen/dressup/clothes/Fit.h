#pragma once
// Where cloth goes on the body: widths of torso, legs and arms at any height, derived from
// the shared landmarks, plus the small trims (frills, bows, buttons) many items share.
// Widths are the skin's plus a little ease, so a garment always covers the skin beneath it.

#include <cairo.h>

#include <functional>
#include <vector>

#include "tools/contentgen/draw/Draw.h"
#include "tools/contentgen/dressup/Landmarks.h"

namespace contentgen::dressup::clothes {

using draw::Color;
using draw::Pt;

// Left-side x for a half-width measured from the centre line.
inline double Lx(double halfW) { return kCenterX - halfW; }

// Half-width of the torso at height y (neck to crotch), skin plus `ease`.
double TorsoHalf(const Landmarks& l, double y, double ease = 6);

// Half-width of a waistband at height y: it sits snug whatever the garment's ease, so a
// shirt or an inner hanging over it hides it, on a straight torso as on a curved one.
inline constexpr double kWaistbandEase = 7;
inline double WaistbandHalf(const Landmarks& l, double y, double ease) {
  return TorsoHalf(l, y, ease < kWaistbandEase ? ease : kWaistbandEase);
}

// The left leg at height y (crotch to sole): its centre x and half-width, plus `ease`.
double LegCenter(const Landmarks& l, double y);
double LegHalf(const Landmarks& l, double y, double ease = 4);

// A point along the left arm: t = 0 at the shoulder joint, 0.5 at the elbow, 1 at the wrist.
struct ArmFrame {
  double x = 0, y = 0;    // centre line
  double nx = 0, ny = 0;  // unit normal pointing away from the body (to the viewer's left)
  double half = 0;        // skin half-width
};
ArmFrame ArmAt(const Landmarks& l, double t);

// Outline of a left sleeve from t0 to t1, `ease` wider than the arm, its cuff widened by
// `flare`. `puff` swells the middle (puffed sleeves); `cap` only raises and widens the
// shoulder, so an outer layer covers the puffed sleeves worn beneath it. Points go round,
// top first.
std::vector<Pt> Sleeve(const Landmarks& l, double t0, double t1, double ease, double flare = 0,
                       double puff = 0, double cap = 0);

// A path function for a closed smooth outline.
draw::PathFn Outline(std::vector<Pt> pts);

// Shaded piece of cloth in the shared recipe.
void Cloth(cairo_t* cr, const std::vector<Pt>& pts, const Color& c, double line = 3.5);
void ClothPath(cairo_t* cr, const draw::PathFn& path, const Color& c, double line = 3.5);
// A soft fold or seam line in the cloth's outline colour.
void Fold(cairo_t* cr, const std::vector<Pt>& pts, const Color& c, double width = 2.5,
          double alpha = 0.55);

// A row of scallops hanging below the line from x0 to x1 at y (lace hems, frills).
void Scallops(cairo_t* cr, double x0, double x1, double y, double radius, const Color& c);
// A bow centred at (cx, cy), `w` wide, with short tails.
void Bow(cairo_t* cr, double cx, double cy, double w, const Color& c, bool tails = true);
void Button(cairo_t* cr, double cx, double cy, double r, const Color& c);

Color Tone(const Color& c, double t);  // t > 0 lighter, t < 0 darker

// Draws `piece` as it is, then mirrored about the centre line: sleeves, straps, cuffs.
void BothSides(cairo_t* cr, const std::function<void(cairo_t*)>& piece);

}  // namespace contentgen::dressup::clothes
