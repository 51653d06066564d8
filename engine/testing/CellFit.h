#pragma once
// CellFit: finds pictures that spill out of their cells: for every active child of a
// container (a grid's cell), each drawn graphic below it must lie inside the child's
// rectangle.

#include <string>
#include <vector>

namespace engine {

class GameObject;

// GraphicsOutsideTheirCells: one line per graphic that reaches outside its cell by more
// than `tolerance` canvas units ("Cell/Picture: 500 x 500 at ... leaves ..."); empty when
// every picture fits.
std::vector<std::string> GraphicsOutsideTheirCells(const GameObject& container, float tolerance = 1.0f);

}  // namespace engine
