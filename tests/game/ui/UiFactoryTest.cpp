// The kit's blocks on the null backend: how a button answers (with the click or silent),
// the tool button's name under its face, the scroll area's grid, the
// label's shrinking, and Bind, which stops calling a component once it is gone.

#include "game/ui/UiFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/GameServices.h"
#include "game/sound/ButtonSound.h"

namespace gametest {
namespace {

using engine::GameObject;
using engine::Vector2;
namespace ui = game::ui;

// Writes through a pointer to a count owned by the test, so the count can still be read after the
// component has been destroyed.
class Counter : public engine::Component {
 public:
  int* hits = nullptr;
  void Hit() { ++*hits; }
  void Add(int amount) { *hits += amount; }
};

// Gives each test a fresh canvas and a GameServices without art. The services are shared by the
// whole process, so the destructor puts default ones back; otherwise the empty atlas loader would
// reach later tests.
class UiFactoryTest : public ScreenTest {
 protected:
  UiFactoryTest() {
    // No atlas: the blocks must stand without their art.
    game::GameServices::Current().loadAtlas = [](const std::string&) { return nullptr; };
    canvas = ui::NewCanvas("Canvas");
  }
  ~UiFactoryTest() override { game::GameServices::Current() = game::GameServices{}; }

  GameObject* canvas = nullptr;
};

TEST_F(UiFactoryTest, AButtonDarkensItsFaceAndClicksUnlessSilent) {
  struct Case {
    ui::ButtonFeel feel;
    bool clicks;
  };
  // A new count and a new button for each feel. Only the presence of ButtonSound differs between
  // the two: the press must reach the callback once in both, so a silent button still works.
  for (const Case& c : {Case{ui::ButtonFeel::Clicks, true}, Case{ui::ButtonFeel::Silent, false}}) {
    int pressed = 0;
    engine::Button* button = ui::NewButton(
        canvas, "Button", "button_round", {0, 0}, {120, 120}, [&pressed] { ++pressed; }, c.feel);
    GameObject& face = button->GetGameObject();
    auto* image = face.GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->IsRaycastTarget()) << "a button's face takes the finger";
    EXPECT_EQ(button->TargetGraphic(), image);
    EXPECT_EQ(face.GetComponent<game::ButtonSound>() != nullptr, c.clicks);
    EXPECT_EQ(face.GetTransform().SizeDelta(), (Vector2{120, 120}));
    button->Press();
    EXPECT_EQ(pressed, 1);
  }
}

TEST_F(UiFactoryTest, AToolButtonHasItsNameUnderItsFaceOnABackingWhenTheLookHasOne) {
  // The first number is the side of the square face (130 gives 130 by 130). The first pair places
  // the label relative to the face, the second is the label's box and the third the backing's
  // size. An empty third pair means no backing at all. The second look leaves out the feel and is
  // expected to click.
  const ui::ToolLook plain{130, 30, 18, {0, -88}, {200, 42}, {}, ui::ButtonFeel::Silent};
  const ui::ToolLook backed{140, 30, 16, {0, -96}, {186, 44}, {190, 46}};
  engine::Button* a = ui::NewToolButton(canvas, "A", "button_camera", {10, 20}, "Camera", nullptr, plain);
  engine::Button* b = ui::NewToolButton(canvas, "B", "button_camera", {0, 0}, "Camera", nullptr, backed);

  EXPECT_EQ(a->GetTransform().SizeDelta(), (Vector2{130, 130}));
  EXPECT_EQ(a->GetTransform().AnchoredPosition(), (Vector2{10, 20}));
  EXPECT_EQ(a->GetGameObject().GetComponent<game::ButtonSound>(), nullptr);
  // Asserted, not just expected, because the lines below follow pointers to the child.
  ASSERT_EQ(a->GetGameObject().ChildCount(), 1);
  engine::Text* name = a->GetGameObject().FindChild("Label")->GetComponent<engine::Text>();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->GetText(), "Camera");
  EXPECT_EQ(name->GetTransform().AnchoredPosition(), (Vector2{0, -88}));
  EXPECT_EQ(name->GetTransform().SizeDelta(), (Vector2{200, 42}));

  // The backing comes first, so the name is drawn over it.
  ASSERT_EQ(b->GetGameObject().ChildCount(), 2);
  // Children are drawn in order, so the indexes are part of the check: 0 is the backing, 1 the
  // label. The backing must also let touches through to the face.
  GameObject* backing = b->GetGameObject().GetChild(0);
  EXPECT_EQ(backing->GetName(), "LabelBack");
  EXPECT_EQ(backing->GetTransform().SizeDelta(), (Vector2{190, 46}));
  EXPECT_FALSE(backing->GetComponent<engine::Image>()->IsRaycastTarget());
  EXPECT_EQ(b->GetGameObject().GetChild(1)->GetName(), "Label");
  EXPECT_NE(b->GetGameObject().GetComponent<game::ButtonSound>(), nullptr);
}

TEST_F(UiFactoryTest, AScrollGridLinesItsCellsUpAndGrowsAlongTheScroll) {
  struct Case {
    bool vertical;
    int lines, cells;
    float grown;  // along the scroll: 100-unit cells 18 apart, 12 of padding at both ends
    std::size_t columns, rows;
  };
  // The grown size is 3 * 100 + 2 * 18 + 24 = 360 in both rows: three cells, two gaps and the
  // padding at both ends. Seven cells in lines of three need three rows, the last holding one;
  // five cells in two rows need three columns. For a vertical area lines counts columns, for a
  // horizontal one it counts rows.
  const std::vector<Case> cases = {
      {true, 3, 7, 3 * 100 + 2 * 18 + 24, 3, 3},   // three columns, three rows
      {false, 2, 5, 3 * 100 + 2 * 18 + 24, 3, 2},  // two rows, three columns
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vertical ? "vertical" : "horizontal");
    engine::ScrollRect* scroll =
        ui::NewScrollArea(canvas, "Grid", {0, 0}, {400, 400}, c.vertical, ui::ScrollGrid{{100, 100}, c.lines});
    EXPECT_EQ(scroll->vertical, c.vertical);
    EXPECT_EQ(scroll->horizontal, !c.vertical);
    GameObject* content = &scroll->content.Get()->GetGameObject();
    std::vector<GameObject*> cells;
    // The cells are made 10 by 10 on purpose, so that finding them at 100 by 100 proves the grid
    // sized them. The layout happens during the frame that follows.
    for (int i = 0; i < c.cells; ++i) cells.push_back(ui::NewNode(content, "Cell", {}, {10, 10}));
    Frames(1);
    const Vector2 size = content->GetTransform().SizeDelta();
    EXPECT_EQ(c.vertical ? size.y : size.x, c.grown);
    // Sets keep distinct coordinates only, so their sizes are the numbers of columns and rows.
    // Cells of one line must share exactly the same float, or the count comes out too high.
    std::set<float> xs, ys;
    for (GameObject* cell : cells) {
      EXPECT_EQ(cell->GetTransform().SizeDelta(), (Vector2{100, 100}));
      xs.insert(cell->GetTransform().AnchoredPosition().x);
      ys.insert(cell->GetTransform().AnchoredPosition().y);
    }
    EXPECT_EQ(xs.size(), c.columns);
    EXPECT_EQ(ys.size(), c.rows);
    // Destruction is given a frame to finish, so the next case starts without this area.
    GameObject::Destroy(&scroll->GetGameObject());
    Frames(1);
  }
}

TEST_F(UiFactoryTest, ALabelShrinksToHalfOrToItsFloorOrKeepsItsSize) {
  const std::string longText(400, 'W');
  struct Case {
    int smallest;
    bool bestFit;
    int effective;  // the text cannot fit a 40-unit box: the floor, or the size itself
  };
  // With size 40, a smallest of 0 stands for half the size, 20; 18 is taken as the floor itself;
  // kKeepSize turns best fit off and leaves 40. The text of 400 letters is far too long for the
  // box, so shrinking always runs down to the floor.
  for (const Case& c : {Case{0, true, 20}, Case{18, true, 18}, Case{ui::kKeepSize, false, 40}}) {
    engine::Text* text = ui::NewText(canvas, "Label", longText, 40, {0, 0}, {40, 40}, ui::kInk, c.smallest);
    Frames(1);
    EXPECT_EQ(text->IsBestFit(), c.bestFit) << c.smallest;
    EXPECT_EQ(text->EffectiveFontSize(), c.effective) << c.smallest;
    EXPECT_FALSE(text->IsRaycastTarget());
  }
}

TEST_F(UiFactoryTest, BindCallsTheComponentWhileItLivesAndNothingOnceItIsGone) {
  int hits = 0;
  GameObject* holder = GameObject::Create("Holder");
  auto* counter = holder->AddComponent<Counter>();
  counter->hits = &hits;
  // Bind is used with and without an argument, since the returned function has to pass on whatever
  // the method takes.
  std::function<void()> hit = ui::Bind(counter, &Counter::Hit);
  std::function<void(int)> add = ui::Bind(counter, &Counter::Add);
  hit();
  add(5);
  // 1 from Hit and 5 from Add. The same total is expected at the end, which shows that the later
  // calls did nothing.
  EXPECT_EQ(hits, 6);
  GameObject::Destroy(holder);
  // The component goes away with its holder during this frame. The two functions outlive it and
  // must notice that before they touch it.
  Frames(1);
  hit();
  add(5);
  EXPECT_EQ(hits, 6);
}

}  // namespace
}  // namespace gametest
