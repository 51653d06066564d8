#pragma once
// Hair helpers: clump edges with sharp notches, the hair shading, the crown shine and
// strand lines, shared by every hair layer so the layers match when worn together.

#include <vector>

#include "tools/contentgen/draw/Draw.h"

namespace contentgen::dressup::body {

// Expands a run of alternating notch and tip points (notch, tip, notch, ..., notch) into
// rounded clumps: every notch and tip stays sharp, and each side of a clump bulges outward
// by `bulge` units so the clumps read as locks rather than a zigzag.
std::vector<draw::Pt> Clumps(const std::vector<draw::Pt>& notchesAndTips, double bulge = 6);

// Appends pts to out (building one outline from smooth runs and clump runs).
void Append(std::vector<draw::Pt>& out, const std::vector<draw::Pt>& pts);

// Paints one hair shape with the shading recipe in the hair colour (no highlight ellipse:
// hair gets the crescent shine instead).
void HairShape(cairo_t* cr, const std::vector<draw::Pt>& pts, const draw::Color& c, double shift = 10);
// Thin strand lines inside a shape, each an open curve, in the hair's outline tone.
void HairStrands(cairo_t* cr, const std::vector<draw::Pt>& clip, const std::vector<std::vector<draw::Pt>>& strands,
                 const draw::Color& c);
// A pale crescent along an arc centred at (cx, cy), clipped to the hair shape.
void HairShine(cairo_t* cr, const std::vector<draw::Pt>& clip, double cx, double cy, double rx, double ry,
               double thickness, const draw::Color& c, double from = 3.55, double to = 5.87);

// A lock of hair: shape, strands and (when shineRx > 0) a short shine band across it.
struct Lock {
  std::vector<draw::Pt> outline;
  std::vector<std::vector<draw::Pt>> strands;
  double shineX = 0, shineY = 0, shineRx = 0, shineRy = 0, shineThickness = 8;
};
void DrawLock(cairo_t* cr, const Lock& lock, const draw::Color& c, double shift = 8);

// A strand line running down a lock from top to bottom, bowed sideways by `bow`.
std::vector<draw::Pt> Strand(double x0, double y0, double x1, double y1, double bow);

// The outline of a lock that follows a spine (top to end): each spine point is widened by its
// half-width to both sides; with pointedEnd the last point becomes a sharp tip.
std::vector<draw::Pt> AlongSpine(const std::vector<draw::Pt>& spine, const std::vector<double>& halfWidths,
                                 bool pointedEnd = true);

// A lock along a spine with two strand lines following it and a shine band near its root.
Lock SpineLock(const std::vector<draw::Pt>& spine, const std::vector<double>& halfWidths, bool pointedEnd = true);

// A braid down a spine: overlapping shaded lobes that lean alternately left and right.
void Braid(cairo_t* cr, const std::vector<draw::Pt>& spine, double halfWidth, int lobes, const draw::Color& c);

// A ringlet from (x0, y0) down to (x1, y1): leaning coils narrowing from rx0/ry0 to rx1/ry1,
// the lowest drawn first so each coil overlaps the one below it.
void Coils(cairo_t* cr, double x0, double y0, double x1, double y1, int count, double rx0, double rx1, double ry0,
           double ry1, const draw::Color& c);

}  // namespace contentgen::dressup::body
