#pragma once
// The wardrobe's drawing kit in one include:
//   Color.h     colours, mixing, the derived shadow and outline tones
//   Curves.h    smooth closed and open curves through points, mirroring helpers
//   Gradient.h  linear and radial gradients as values
//   Shading.h   the shading recipe and flat fills/strokes
//   Shapes.h    ellipses, rounded rectangles, hearts, stars, sparkles

#include "tools/contentgen/draw/Color.h"
#include "tools/contentgen/draw/Curves.h"
#include "tools/contentgen/draw/Gradient.h"
#include "tools/contentgen/draw/Shading.h"
#include "tools/contentgen/draw/Shapes.h"
