#pragma once
// RectMask2D: clips its children to its rectangle (the viewport of a scroll view). The
// clip is the rectangle's axis-aligned bounds on the canvas, applied through the
// renderer's clip rectangle, and children outside it are neither drawn nor hit.

#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
