#pragma once
// Smooth outlines through points. Shapes are lists of points placed around the avatar's
// landmarks and joined by Catmull-Rom curves turned into cubic Béziers, with control points
// a sixth of the way along the neighbour difference (a third makes outlines lumpy).
// A point marked sharp becomes a corner: hair notches, hems, soles.

#include <cairo.h>

#include <vector>

namespace contentgen::draw {

struct Pt {
  double x = 0, y = 0;
  bool sharp = false;
};

inline Pt Sharp(double x, double y) { return Pt{x, y, true}; }

// Adds a closed smooth path through the points to the current path (new sub-path).
void SmoothClosed(cairo_t* cr, const std::vector<Pt>& pts);
// Adds an open smooth curve through the points (lashes, smiles, folds); ends are corners.
void SmoothOpen(cairo_t* cr, const std::vector<Pt>& pts);

// Mirror helpers. The avatar canvas is mirrored about its vertical centre line, so a pair
// item's right piece is the left piece reflected about x = axis.
Pt MirrorX(const Pt& p, double axis);
std::vector<Pt> MirrorX(const std::vector<Pt>& pts, double axis);  // also reverses order
// Points of a symmetric shape: the left half given top to bottom is completed with its
// mirrored twin (bottom to top), so the result goes round the whole outline.
std::vector<Pt> Symmetric(const std::vector<Pt>& leftHalf, double axis);
// Reflects everything drawn after it about x = axis (pair with cairo_save/cairo_restore).
void MirrorCanvas(cairo_t* cr, double axis);

// Offsets and scales a point list about a centre, for variants of one silhouette.
std::vector<Pt> Transform(const std::vector<Pt>& pts, double cx, double cy, double sx, double sy,
                          double dx = 0, double dy = 0);

}  // namespace contentgen::draw
