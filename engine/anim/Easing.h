#pragma once
// Easing: how a curve moves from one key frame to the next. Each function maps 0..1 to
// 0..1 (BackOut passes 1 a little before settling), and is exactly 0 at 0 and 1 at 1.

namespace engine {

enum class Ease {
  Linear,
  EaseIn,     // cubic: starts slowly
  EaseOut,    // cubic: arrives gently (what the interface's slides and pops use)
  EaseInOut,  // cubic both ways
  BackOut,    // overshoots by about 10 % and settles: a popup that pops
  Step,       // holds the first value until the next key
};

// ApplyEase: the eased fraction for t, clamped to 0..1 first.
float ApplyEase(Ease ease, float t);

}  // namespace engine
