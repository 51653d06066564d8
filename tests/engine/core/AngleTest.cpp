#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace enginetest {
namespace {

TEST(AngleTest, DeltaAngleIsTheShortestTurn) {
  struct Case {
    float from, to, delta;
  };
  for (const Case& c : {Case{0, 90, 90}, Case{350, 10, 20}, Case{10, 350, -20}, Case{-170, 170, -20},
                        Case{0, 180, 180}, Case{180, 0, 180}, Case{90, -90 + 720, 180}, Case{45, 45, 0}}) {
    EXPECT_NEAR(engine::DeltaAngle(c.from, c.to), c.delta, 1e-4f) << c.from << " to " << c.to;
  }
}

TEST(AngleTest, LerpAngleTurnsAlongTheShorterArcAndStopsAtTheTarget) {
  // From 170 towards -170 goes up through 180, never back down through 0.
  EXPECT_NEAR(engine::LerpAngle(170, -170, 0.5f), 180, 1e-4f);
  EXPECT_NEAR(engine::LerpAngle(-170, 170, 0.25f), -175, 1e-4f);
  EXPECT_NEAR(engine::LerpAngle(0, 90, 0.05f), 4.5f, 1e-4f);
  // A factor beyond 1 (a very long frame) reaches the target and does not overshoot.
  EXPECT_NEAR(engine::LerpAngle(0, 90, 3.0f), 90, 1e-4f);
  EXPECT_NEAR(engine::LerpAngle(0, 90, -1.0f), 0, 1e-4f);
}

}  // namespace
}  // namespace enginetest
