/*
 * Drives ScrollRect with pointer events and normalized positions, and checks where the content's
 * anchored position ends up. Each fixture builds a masked view around content sized by a layout
 * group and a ContentSizeFitter, then rebuilds the layout at once, because the scroll range is
 * content size minus view size. The list has 1000 - 400 = 600 units of travel, with y going from 0
 * at the top to 600 at the bottom. The strip has 800 - 400 = 400, with x going from 0 to -400.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::ScrollRect;
using engine::Vector2;

// A 400 x 400 vertical list of ten 100-unit rows, the way list screens build theirs.
class ScrollRectTest : public UiTest {
 protected:
  ScrollRectTest() {
    GameObject* view = Box("Scroll", nullptr, {400, 400});
    view->AddComponent<engine::RectMask2D>();
    content = Box("Content", view, {0, 0}, {}, false);
    engine::Transform& t = content->GetTransform();
    // Anchored along the view's top edge with the pivot at its own top, the content shows its
    // first row at y 0, and a positive y moves it up to bring later rows into view.
    t.SetAnchors({0, 1}, {1, 1});
    t.SetPivot({0.5f, 1});
    t.SetAnchoredPosition({0, 0});
    auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
    column->childControlWidth = true;
    column->childForceExpandWidth = true;
    content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 10; ++i) Box("Row" + std::to_string(i), content, {100, 100});
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = &content->GetTransform();
    scroll->horizontal = false;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content->GetTransform());
    Frames(1);
  }
  float ContentY() const { return content->GetTransform().AnchoredPosition().y; }

  GameObject* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
  EXPECT_FLOAT_EQ(content->GetTransform().GetRect().height, 1000);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  // Position p puts the content at (1 - p) * 600: 0 gives 600 and 0.5 gives 300.
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(ContentY(), 600, 1e-3f);
  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(ContentY(), 300, 1e-3f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.5f, 1e-5f);
}

TEST_F(ScrollRectTest, DragMovesTheContentWithTheFingerAlongItsAxisOnly) {
  scroll->inertia = false;
  // The 150 sideways must be ignored because horizontal is off, while all 200 upwards count, well
  // inside the 600 of travel.
  Drag(kCentre, kCentre + Vector2{150, 200});
  EXPECT_NEAR(ContentY(), 200, 1e-3f);
  EXPECT_FLOAT_EQ(content->GetTransform().AnchoredPosition().x, 0);
  Frames(10);
  EXPECT_NEAR(ContentY(), 200, 1e-3f);  // no inertia: it stays where it was let go
}

TEST_F(ScrollRectTest, InertiaGlidesOnAfterReleaseAndComesToRest) {
  // Three moves of 100 units each release the content at speed about halfway down, which leaves
  // room to glide before the end.
  Drag(kCentre + Vector2{0, -150}, kCentre + Vector2{0, 150}, 3);
  float released = ContentY();
  Frames(5);
  float gliding = ContentY();
  EXPECT_GT(gliding, released);
  // Ten seconds at 60 frames a second, enough for the glide to die out; the two frames after it
  // prove that it has stopped.
  Frames(600);
  float rest = ContentY();
  Frames(2);
  EXPECT_FLOAT_EQ(ContentY(), rest);
  EXPECT_EQ(scroll->Velocity(), (Vector2{0, 0}));
  EXPECT_LE(rest, 600 + 1e-3f);  // and never beyond the end
}

TEST_F(ScrollRectTest, ElasticPullPastTheEndSpringsBackAndClampedNeverGoesPast) {
  // At the top, pulling down drags the content past its start, so y goes negative. The finger
  // stays down because letting go would start the spring back before the pull is measured.
  Drag(kCentre, kCentre + Vector2{0, -200}, 4, false);
  float pulled = ContentY();
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -200);  // it resists
  Up(kCentre + Vector2{0, -200});
  Frames(120);
  EXPECT_NEAR(ContentY(), 0, 0.5f);
  scroll->movementType = ScrollRect::MovementType::Clamped;
  Drag(kCentre, kCentre + Vector2{0, -200}, 4);
  EXPECT_NEAR(ContentY(), 0, 1e-3f);
}

TEST_F(ScrollRectTest, DraggingAcrossAButtonScrollsWithoutClickingIt) {
  GameObject* row = content->GetTransform().GetChild(1) != nullptr ? &content->GetTransform().GetChild(1)->GetGameObject() : nullptr;
  ASSERT_NE(row, nullptr);
  auto* button = row->AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Frames(1);
  // The view's top is at y 1160, so row 1 spans 960 to 1060 and this point, y 1010, is its middle.
  Vector2 onRow = kCentre + Vector2{0, 50};  // rows 0 and 1 fill the top half
  // The content follows the finger by 100 units, so the release still lands on the same button;
  // the missing click is due to the drag, not to leaving the button.
  Drag(onRow, onRow + Vector2{0, 100});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->IsPressed());
  // Ends any glide and returns to the top so that row 1 is under onRow again; the tap then proves
  // the button does work.
  scroll->StopMovement();
  scroll->SetVerticalNormalizedPosition(1);
  Frames(1);
  Tap(onRow);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, ChildrenScrolledOutOfTheViewportAreNotDrawn) {
  // Row 4 begins exactly at the view's lower edge, 400 units down, and must not be drawn either.
  Frames(1);
  // Four rows are visible, the viewport itself is the fifth image.
  EXPECT_EQ(backend.renderer.LastFrame().size(), 5u);
}

// A sideways strip of eight 100-unit cards in a 400-unit view.
class HorizontalScrollTest : public UiTest {
 protected:
  HorizontalScrollTest() {
    GameObject* view = Box("Strip", nullptr, {400, 200});
    view->AddComponent<engine::RectMask2D>();
    content = Box("Content", view, {0, 0}, {}, false);
    engine::Transform& t = content->GetTransform();
    // Anchored and pivoted on the left edge, the content shows its first card at x 0; a negative x
    // brings later cards into view.
    t.SetAnchors({0, 0}, {0, 1});
    t.SetPivot({0, 0.5f});
    t.SetAnchoredPosition({0, 0});
    content->AddComponent<engine::HorizontalLayoutGroup>();
    content->AddComponent<engine::ContentSizeFitter>()->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 8; ++i) Box("Card", content, {100, 200});
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = &content->GetTransform();
    scroll->vertical = false;
    scroll->inertia = false;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content->GetTransform());
    Frames(1);
  }
  GameObject* content = nullptr;
  ScrollRect* scroll = nullptr;
};

TEST_F(HorizontalScrollTest, ZeroIsTheLeftEndAndDraggingLeftScrollsRight) {
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0);
  scroll->SetHorizontalNormalizedPosition(1);
  EXPECT_NEAR(content->GetTransform().AnchoredPosition().x, -400, 1e-3f);
  scroll->SetHorizontalNormalizedPosition(0);
  // 100 of the 400 units of travel is 0.25; the 30 upwards is ignored because vertical is off.
  Drag(kCentre, kCentre + Vector2{-100, 30});
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(content->GetTransform().AnchoredPosition().y, 0);
}

TEST_F(HorizontalScrollTest, ContentShorterThanTheViewRestsAtTheStart) {
  // Indexing from 0 to 5 relies on destroyed children keeping their place until a later frame; if
  // they left at once, the indices would shift and skip cards.
  for (int i = 0; i < 6; ++i) engine::Object::Destroy(&content->GetTransform().GetChild(i)->GetGameObject());
  Frames(2);
  EXPECT_FLOAT_EQ(content->GetTransform().GetRect().width, 200);
  scroll->SetHorizontalNormalizedPosition(1);
  Frames(60);  // elastic: it springs back to the left
  EXPECT_NEAR(content->GetTransform().AnchoredPosition().x, 0, 0.5f);
  // Two cards make 200 units in a 400 view, so there is no travel to divide by, and the position
  // reads 0 at rest.
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0);
}

}  // namespace
}  // namespace enginetest
