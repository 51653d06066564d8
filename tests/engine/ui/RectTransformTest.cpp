/*
 * Checks the arithmetic that turns anchors, pivot, size delta, rotation and scale into a rectangle
 * on the canvas. Each test starts from a panel in the middle of the canvas, hangs a child under
 * it, changes the child or the panel, and reads the result back as world corners or positions in
 * canvas units. Results are read straight after a setter, with no frame in between, so the
 * transforms must answer with current values.
 */
#include "UiFixture.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// The slack of a thousandth of a unit covers float rounding, mainly from rotation and scaling.
void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class RectTransformTest : public UiTest {
 protected:
  // A 400 x 200 panel centred on the canvas: x 340..740, y 860..1060.
  RectTransformTest() { panel = &Box("Panel", nullptr, {400, 200})->GetTransform(); }
  // Makes a new child on each call, 100 x 50 and centred on the panel, so a loop can start every
  // case from the same state.
  Transform& Child() { return Box("Child", &panel->GetGameObject(), {100, 50}, {}, false)->GetTransform(); }
  Transform* panel = nullptr;
};

// The inputs come first, then the two opposite corners that are enough to fix an unrotated
// rectangle.
struct AnchorCase {
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
  Vector2 bottomLeft, topRight;  // canvas units
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInItsParent) {
  for (const AnchorCase& c : {
           // Centred, fixed size.
           AnchorCase{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {490, 935}, {590, 985}},
           // Top-left corner, pivot top-left, moved in by (10, -20).
           AnchorCase{{0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}, {350, 990}, {450, 1040}},
           // Stretched with 10 units in on each side.
           AnchorCase{{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {350, 870}, {730, 1050}},
           // Stretched across the bottom edge, 40 high, pivot at the bottom.
           AnchorCase{{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 0}, {340, 860}, {740, 900}},
       }) {
    Transform& t = Child();
    t.SetAnchors(c.anchorMin, c.anchorMax);
    t.SetPivot(c.pivot);
    t.SetSizeDelta(c.sizeDelta);
    t.SetAnchoredPosition(c.anchored);
    auto corners = t.WorldCorners();
    // The size is the anchors' span plus the size delta. In the stretched case that is 400 - 20 =
    // 380 by 200 - 20 = 180, which centred on (540, 960) gives 350..730 and 870..1050.
    ExpectNear(corners[0], c.bottomLeft);
    ExpectNear(corners[2], c.topRight);
  }
}

TEST_F(RectTransformTest, StretchedChildFollowsItsParentsSize) {
  Transform& t = Child();
  // The insets are left, bottom, right and top. In the 600 x 400 panel that leaves 600 - 10 - 30 =
  // 560 by 400 - 20 - 40 = 340.
  t.Stretch(10, 20, 30, 40);
  panel->SetSizeDelta({600, 400});
  Rect r = t.GetRect();
  EXPECT_FLOAT_EQ(r.width, 560);
  EXPECT_FLOAT_EQ(r.height, 340);
  // The resized panel is still centred, so its bottom left corner is now at (540 - 300, 960 -
  // 200).
  ExpectNear(t.WorldCorners()[0], {240 + 10, 760 + 20});
}

TEST_F(RectTransformTest, RotationAndScaleTurnTheCornersAroundThePivot) {
  Transform& t = Child();
  t.SetLocalEulerAngles({0, 0, 90});  // counter-clockwise
  auto corners = t.WorldCorners();
  // 100 x 50 turned a quarter: bottom-left (-50,-25) goes to (25,-50) around the centre (540, 960).
  ExpectNear(corners[0], {565, 910});
  // The rotation is cleared first so that the next corners show the scale alone.
  t.SetLocalEulerAngles({});
  t.SetLocalScale({2, 3, 1});
  corners = t.WorldCorners();
  // Scaled by 2 and 3, the half size of 50 x 25 becomes 100 x 75 around the pivot at (540, 960).
  ExpectNear(corners[0], {440, 885});
  ExpectNear(corners[2], {640, 1035});
  // A parent's scale reaches the child.
  panel->SetLocalScale({0.5f, 0.5f, 1});
  // The child sits on the panel's pivot, so halving the panel halves the child's reach from that
  // point: 100 x 75 becomes 50 x 37.5.
  ExpectNear(t.WorldCorners()[2], {590, 997.5f});
  ExpectNear(t.LossyScale(), {1, 1.5f});
}

TEST_F(RectTransformTest, LocalPositionIsThePivotFromTheParentsPivotWhateverTheAnchors) {
  Transform& t = Child();
  t.SetAnchors({1, 1}, {1, 1});
  t.SetLocalPosition({30, -40, 0});
  // The anchored position is measured from the top-right corner (200, 100) instead.
  ExpectNear(t.AnchoredPosition(), {-170, -140});
  // The local position counts from the panel's pivot at (540, 960), so the anchors in the corner
  // do not matter: 540 + 30 and 960 - 40.
  ExpectNear(t.WorldPosition(), {570, 920});
  t.SetWorldPosition({100, 100});
  ExpectNear(t.LocalPosition().XY(), {-440, -860});
}

TEST_F(RectTransformTest, PivotChangeMovesTheRectangleAroundAFixedPivotPoint) {
  Transform& t = Child();
  Vector2 before = t.WorldPosition();
  t.SetPivot({0, 0});
  ExpectNear(t.WorldPosition(), before);
  // The new pivot is the bottom left corner, so that corner moves to the old centre and the
  // rectangle shifts by half its size, 50 right and 25 up.
  ExpectNear(t.WorldCorners()[0], before);
}

TEST_F(RectTransformTest, SetSizeGivesTheSizeWhateverTheAnchors) {
  Transform& t = Child();
  t.SetAnchors({0, 0}, {0.5f, 1});
  t.SetSize({150, 120});
  Rect r = t.GetRect();
  EXPECT_FLOAT_EQ(r.width, 150);
  EXPECT_FLOAT_EQ(r.height, 120);
  // The anchors already span 200 x 200 of the panel, so the delta has to take away the excess: 150
  // - 200 and 120 - 200.
  EXPECT_EQ(t.SizeDelta(), (Vector2{-50, -80}));
}

}  // namespace
}  // namespace enginetest
