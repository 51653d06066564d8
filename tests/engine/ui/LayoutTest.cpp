/*
 * Checks where layout groups put their children and how fitters size a box to its content. Boxes
 * are built under a parent with a layout component, a rebuild is forced, and the resulting
 * rectangles are compared in a designer's view, measured from the parent's top left corner with y
 * down. Forcing the rebuild gives results without running a frame; the last test relies on the
 * frame's own layout pass instead.
 */
#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::Transform;
using engine::Vector2;

class LayoutTest : public UiTest {
 protected:
  // The child's rectangle in its parent's space, from the parent's top-left corner, y down:
  // how a designer reads a layout.
  static Rect FromTopLeft(const Transform& child) {
    // World corners run from the bottom left over top left and top right to bottom right, so 1 and
    // 3 span the rectangle. They go back into the parent's space, where y points up, and y is then
    // measured down from the parent's top edge. This reading holds for children that are not
    // rotated against the parent.
    Rect parent = child.ParentRect();
    auto corners = child.WorldCorners();
    Vector2 topLeft = child.Parent()->InverseTransformPoint(corners[1]);
    Vector2 bottomRight = child.Parent()->InverseTransformPoint(corners[3]);
    return {topLeft.x - parent.x, parent.y + parent.height - topLeft.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
  }
  void Rebuild(GameObject* o) { engine::LayoutRebuilder::ForceRebuildLayoutImmediate(o->GetTransform()); }
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithPaddingSpacingAndAlignment) {
  GameObject* list = Box("List", nullptr, {400, 600}, {}, false);
  auto* column = list->AddComponent<engine::VerticalLayoutGroup>();
  // Left 10, right 20, top 30, bottom 40, as the expected numbers show: A starts at y 30, and the
  // inner width is 400 - 30.
  column->padding = {10, 20, 30, 40};
  column->spacing = 5;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  GameObject* a = Box("A", list, {100, 50});
  GameObject* b = Box("B", list, {200, 60});
  // This box and the hidden one are wider and taller than A and B, so counting either of them
  // would show up in the preferred size.
  GameObject* skipped = Box("Skipped", list, {300, 300});
  skipped->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
  Box("Hidden", list, {300, 300})->SetActive(false);
  Rebuild(list);
  // Inner width 370 from x 10: centred.
  EXPECT_EQ(FromTopLeft(a->GetTransform()), (Rect{145, 30, 100, 50}));
  // x is 10 + (370 - 200) / 2 = 95, and y is 30 + 50 + 5 = 85, below A and one gap.
  EXPECT_EQ(FromTopLeft(b->GetTransform()), (Rect{95, 85, 200, 60}));
  // The widest child plus side padding is 200 + 30. The heights add up to 50 + 60, one gap of 5
  // and 70 of padding.
  EXPECT_EQ(column->Preferred(), (Vector2{230, 185}));
}

TEST_F(LayoutTest, HorizontalGroupThatControlsSizesSharesOutTheSpaceLeft) {
  GameObject* bar = Box("Bar", nullptr, {500, 100}, {}, false);
  auto* row = bar->AddComponent<engine::HorizontalLayoutGroup>();
  // With control on, the boxes' own 10 x 10 is ignored: width starts from the layout element's
  // preferred value, and height fills the bar.
  row->childControlWidth = row->childControlHeight = true;
  row->childForceExpandWidth = row->childForceExpandHeight = true;
  row->spacing = 20;
  GameObject* a = Box("A", bar, {10, 10});
  a->AddComponent<engine::LayoutElement>()->preferredWidth = 100;
  GameObject* b = Box("B", bar, {10, 10});
  b->AddComponent<engine::LayoutElement>()->preferredWidth = 200;
  Rebuild(bar);
  // 500 - 300 - 20 = 180 shared: 90 each.
  EXPECT_EQ(FromTopLeft(a->GetTransform()), (Rect{0, 0, 190, 100}));
  // B starts after A's 190 and the gap of 20, and takes 200 + 90, which ends exactly at 500.
  EXPECT_EQ(FromTopLeft(b->GetTransform()), (Rect{210, 0, 290, 100}));
  row->reverseArrangement = true;
  Rebuild(bar);
  // Reversed, the last child comes first, so B starts at the left edge.
  EXPECT_FLOAT_EQ(FromTopLeft(b->GetTransform()).x, 0);
}

TEST_F(LayoutTest, GridFillsRowsAndItsShapeFollowsTheConstraint) {
  GameObject* grid = Box("Grid", nullptr, {350, 500}, {}, false);
  auto* cells = grid->AddComponent<engine::GridLayoutGroup>();
  cells->cellSize = {100, 80};
  cells->spacing = {10, 20};
  std::vector<GameObject*> items;
  for (int i = 0; i < 7; ++i) items.push_back(Box("Item", grid, {1, 1}));
  Rebuild(grid);
  // Flexible: three columns of 100 + 10 fit 350.
  EXPECT_EQ(cells->GridShape(7), (std::pair<int, int>{3, 3}));
  // Item 4 is the second in the second row: x = 100 + 10, y = 80 + 20.
  EXPECT_EQ(FromTopLeft(items[4]->GetTransform()), (Rect{110, 100, 100, 80}));
  cells->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  cells->constraintCount = 2;
  EXPECT_EQ(cells->GridShape(7), (std::pair<int, int>{2, 4}));
  // Two columns give 2 x 100 + 10 = 210. Seven items round up to four rows, 4 x 80 + 3 x 20 = 380.
  EXPECT_EQ(cells->Preferred(), (Vector2{210, 380}));
  cells->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
  // The count of 2 set above now means rows, so seven items need four columns.
  EXPECT_EQ(cells->GridShape(7), (std::pair<int, int>{4, 2}));
  // Without children the grid has no shape; it must not report an empty first row or column.
  EXPECT_EQ(cells->GridShape(0), (std::pair<int, int>{0, 0}));
}

TEST_F(LayoutTest, FitterSizesNestedListsFromTheInsideOut) {
  GameObject* outer = Box("Outer", nullptr, {300, 10}, {}, false);
  outer->AddComponent<engine::VerticalLayoutGroup>()->spacing = 10;
  outer->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  GameObject* inner = Box("Inner", outer, {300, 10}, {}, false);
  inner->AddComponent<engine::VerticalLayoutGroup>();
  inner->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i) Box("Row", inner, {300, 50});
  Box("Footer", outer, {300, 40});
  Rebuild(outer);
  EXPECT_FLOAT_EQ(inner->GetTransform().GetRect().height, 150);
  // Inner is sized first, to 3 x 50 = 150, and Outer then adds the gap of 10 and the footer's 40.
  // Taken in the other order, Outer would count Inner with its starting height of 10.
  EXPECT_FLOAT_EQ(outer->GetTransform().GetRect().height, 200);
  EXPECT_FLOAT_EQ(FromTopLeft(outer->GetTransform().GetChild(1)->GetTransform()).y, 160);
}

TEST_F(LayoutTest, FitterOnALabelTakesTheTextsSize) {
  GameObject* o = Box("Label", nullptr, {10, 10}, {}, false);
  auto* label = o->AddComponent<engine::Text>();
  label->SetFontSize(40);
  label->SetText("Hello");
  // Without overflow the text would be laid out within the box's starting width of 10 instead of
  // on one line.
  label->SetHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
  auto* fitter = o->AddComponent<engine::ContentSizeFitter>();
  fitter->horizontalFit = fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  Frames(1);  // the frame's layout pass fits it too
  Rect r = o->GetTransform().GetRect();
  // Five letters in 100 units are 20 each, half the font size, and the single line is as high as
  // the font size.
  EXPECT_FLOAT_EQ(r.width, 100);
  EXPECT_FLOAT_EQ(r.height, 40);
}

}  // namespace
}  // namespace enginetest
