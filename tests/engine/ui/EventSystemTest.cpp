/*
 * Drives simulated touches through the UI event system and checks which object hears about them,
 * in what order, and what stays silent. Most tests put boxes on a canvas, attach a Spy to some of
 * them, run a frame so the new objects are live, then tap or drag and compare the journal the
 * spies wrote. The spies of a test share that one journal, so it shows order across objects as
 * well as within one. The later tests look instead at button listeners, at the release record
 * polled from an Update, and at a listener that throws.
 */
#include <stdexcept>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace enginetest {
namespace {

using engine::Button;
using engine::EventSystem;
using engine::GameObject;
using engine::PointerEventData;
using engine::Vector2;

// Writes every pointer event it receives into a journal, tagged with its object's name.
class Spy : public engine::Component,
            public engine::PointerDownHandler,
            public engine::PointerUpHandler,
            public engine::PointerClickHandler,
            public engine::BeginDragHandler,
            public engine::DragHandler,
            public engine::EndDragHandler,
            public engine::DropHandler {
 public:
  // The journal is borrowed, not owned, and several spies may write to the same one.
  explicit Spy(std::vector<std::string>* journal) : journal_(journal) {}
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  void OnDrop(PointerEventData& data) override {
    // The drop handler reads the dragged object from the event itself, and a null one is written
    // as "none" rather than dereferenced.
    GameObject* dragged = data.pointerDrag.Get();
    Note("drop:" + (dragged != nullptr ? dragged->GetName() : std::string("none")));
  }

 private:
  // An entry reads "Row.down": the name comes from the object the spy sits on, so names must
  // differ within a test for the journal to be readable.
  void Note(const std::string& what) { journal_->push_back(GetName() + "." + what); }
  std::vector<std::string>* journal_;
};

class EventSystemTest : public UiTest {
 protected:
  Spy* AddSpy(GameObject* o) { return o->AddComponent<Spy>(&journal); }
  std::vector<std::string> journal;
};

using ::testing::ElementsAre;

TEST_F(EventSystemTest, RaycastFindsTheTopmostTargetAndSkipsNonTargets) {
  GameObject* back = Box("Back", nullptr, {400, 400});
  GameObject* front = Box("Front", nullptr, {200, 200});
  // Created last and therefore in front of the other two. It gets its Image by hand because that
  // image must be turned off as a raycast target; if it still counted, the first raycast would
  // return Glass instead of Front.
  GameObject* glass = Box("Glass", nullptr, {300, 300}, {}, false);
  glass->AddComponent<engine::Image>()->SetRaycastTarget(false);
  Frames(1);
  EventSystem& events = EventSystem::Current();
  EXPECT_EQ(events.Raycast(kCentre), front);
  // 150 units from the centre is past Front's half width of 100 but within Back's 200, and 250 is
  // past the edge of all three boxes.
  EXPECT_EQ(events.Raycast(kCentre + Vector2{150, 0}), back);
  EXPECT_EQ(events.Raycast(kCentre + Vector2{250, 0}), nullptr);
  // No frame runs between this and the next raycast, so an inactive object has to drop out at
  // once.
  front->SetActive(false);
  EXPECT_EQ(events.Raycast(kCentre), back);
}

TEST_F(EventSystemTest, ClickGoesToTheNearestEnabledHandlerUpTheTree) {
  GameObject* panel = Box("Panel", nullptr, {600, 600});
  // Row has no image of its own, so the touch lands on Icon. Icon has no handler, and the event
  // climbs to Row and stops there: Panel, also an ancestor with a spy, hears nothing.
  GameObject* row = Box("Row", panel, {400, 200}, {}, false);
  GameObject* icon = Box("Icon", row, {100, 100});
  AddSpy(panel);
  Spy* rowSpy = AddSpy(row);
  Frames(1);
  Tap(kCentre);
  EXPECT_THAT(journal, ElementsAre("Row.down", "Row.up", "Row.click"));
  journal.clear();
  // A disabled handler is passed over as if it were absent, so the same tap now climbs one level
  // further, to Panel.
  rowSpy->SetEnabled(false);
  Tap(kCentre);
  EXPECT_THAT(journal, ElementsAre("Panel.down", "Panel.up", "Panel.click"));
  (void)icon;
}

TEST_F(EventSystemTest, ReleaseOutsideThePressedObjectIsNoClick) {
  GameObject* a = Box("A", nullptr, {200, 200}, {-300, 0});
  Box("B", nullptr, {200, 200}, {300, 0});
  AddSpy(a);
  Frames(1);
  Down(kCentre + Vector2{-300, 0});
  // The release is over B, yet the up still goes to A, which took the press. The click is missing
  // because press and release met different objects.
  Up(kCentre + Vector2{300, 0});
  EXPECT_THAT(journal, ElementsAre("A.down", "A.up"));
}

TEST_F(EventSystemTest, SmallMovesStayAClickAndLargerOnesBecomeADrag) {
  GameObject* card = Box("Card", nullptr, {400, 400});
  AddSpy(card);
  Frames(1);
  // The threshold is 10 output pixels: 18 canvas units at this half-size output.
  Drag(kCentre, kCentre + Vector2{16, 0}, 2);
  // 16 units are 8 output pixels, below the threshold, so the press still ends as a click and no
  // drag event is sent.
  EXPECT_THAT(journal, ElementsAre("Card.down", "Card.up", "Card.click"));
  journal.clear();
  // Two steps of 50 units, 25 output pixels each. The first already passes the threshold, so it
  // brings both the begin and the first drag. Once dragging has begun the release gives up and
  // end, but no click.
  Drag(kCentre, kCentre + Vector2{100, 0}, 2);
  EXPECT_THAT(journal, ElementsAre("Card.down", "Card.begin", "Card.drag", "Card.drag", "Card.up", "Card.end"));
}

TEST_F(EventSystemTest, DropGoesToTheHandlerUnderTheReleaseAndNamesTheDraggedObject) {
  GameObject* item = Box("Item", nullptr, {100, 100}, {-300, 0});
  GameObject* bin = Box("Bin", nullptr, {200, 200}, {300, 0});
  // Lid covers the release point and has no handler, so the drop has to climb from it to Bin.
  GameObject* lid = Box("Lid", bin, {100, 100});
  AddSpy(item);
  AddSpy(bin);
  Frames(1);
  Drag(kCentre + Vector2{-300, 0}, kCentre + Vector2{300, 0}, 3);
  EXPECT_THAT(journal, ::testing::Contains("Bin.drop:Item"));
  // Being last in the journal, the end comes after the drop, so the dragged object is still known
  // while the drop handler runs.
  EXPECT_EQ(journal.back(), "Item.end");
  (void)lid;
}

// A dragged object that follows the finger lies on top of the bin when it is let go.
class Carry : public engine::Component, public engine::DragHandler {
 public:
  void OnDrag(PointerEventData& data) override {
    engine::Transform& t = GetTransform();
    // Adding the delta on each drag event keeps the object under the finger, provided the delta is
    // in the same canvas units as the anchored position.
    t.SetAnchoredPosition(t.AnchoredPosition() + data.delta);
  }
};

TEST_F(EventSystemTest, DropLooksThroughTheDraggedObjectToTheTargetBeneath) {
  GameObject* bin = Box("Bin", nullptr, {300, 300}, {300, 0});
  GameObject* item = Box("Item", nullptr, {100, 100}, {-300, 0});
  // A child with its own image: the drop must look past the dragged object's children too, not
  // just past the object itself.
  Box("Sticker", item, {50, 50});
  item->AddComponent<Carry>();
  AddSpy(bin);
  Frames(1);
  Drag(kCentre + Vector2{-300, 0}, kCentre + Vector2{300, 0}, 4);
  // An ordinary raycast at the release point still hits Sticker, which reaches just 25 units from
  // its centre. This proves that Item did arrive on top of Bin and that the drop used a different
  // search.
  EXPECT_EQ(EventSystem::Current().Raycast(kCentre + Vector2{300, 0}), &item->GetTransform().GetChild(0)->GetGameObject());
  EXPECT_THAT(journal, ElementsAre("Bin.drop:Item"));
}

TEST_F(EventSystemTest, FingersAreFollowedOneByOne) {
  GameObject* left = Box("Left", nullptr, {200, 200}, {-300, 0});
  GameObject* right = Box("Right", nullptr, {200, 200}, {300, 0});
  AddSpy(left);
  AddSpy(right);
  Frames(1);
  Down(kCentre + Vector2{-300, 0}, 1);
  Down(kCentre + Vector2{300, 0}, 2);
  EXPECT_EQ(EventSystem::Current().PointersDown(), 2);
  // The second finger lifts first. Its click must pair with its own press on Right and leave the
  // press on Left open until finger 1 comes up.
  Up(kCentre + Vector2{300, 0}, 2);
  EXPECT_EQ(EventSystem::Current().PointersDown(), 1);
  Up(kCentre + Vector2{-300, 0}, 1);
  EXPECT_EQ(EventSystem::Current().PointersDown(), 0);
  EXPECT_THAT(journal, ElementsAre("Left.down", "Right.down", "Right.up", "Right.click", "Left.up", "Left.click"));
}

TEST_F(EventSystemTest, CanvasGroupThatDoesNotBlockLetsTouchesThrough) {
  GameObject* back = Box("Back", nullptr, {600, 600});
  // Popup is a sibling of Back, not a child, so events cannot climb from one to the other. Back
  // can hear a tap here only if the raycast itself skips Popup.
  GameObject* popup = Box("Popup", nullptr, {400, 400});
  AddSpy(back);
  AddSpy(popup);
  auto* group = popup->AddComponent<engine::CanvasGroup>();
  Frames(1);
  Tap(kCentre);
  EXPECT_EQ(journal.back(), "Popup.click");
  group->blocksRaycasts = false;
  Tap(kCentre);
  EXPECT_EQ(journal.back(), "Back.click");
}

TEST_F(EventSystemTest, ButtonThatIsNotInteractableTakesTheClickAndDoesNothing) {
  GameObject* panel = Box("Panel", nullptr, {600, 600});
  GameObject* b = Box("Button", panel, {200, 200});
  // Panel is the button's parent and has a handler, so a button that declined the event would let
  // it climb and leave an entry in the journal.
  AddSpy(panel);
  auto* button = b->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Frames(1);
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(false);
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(journal.empty());  // the panel behind heard nothing either
  // Under a group that turns interaction off, the same.
  button->SetInteractable(true);
  // The group sits on the parent, and the button beneath it must obey although its own flag is on
  // again.
  panel->AddComponent<engine::CanvasGroup>()->interactable = false;
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

// Reads, in its Update, what the release of pointer 0 did this frame.
class ReleaseProbe : public engine::Component {
 public:
  std::vector<std::string> seen;

 protected:
  void Update() override {
    const EventSystem::PointerRelease* release = EventSystem::Current().ReleaseThisFrame(0);
    // Null means pointer 0 did not come up in this frame, so nothing is noted and the list holds
    // one entry per release.
    if (release == nullptr) return;
    seen.push_back(std::string(release->pressedWidget ? "widget" : "screen") + (release->clicked ? "+click" : ""));
  }
};

TEST_F(EventSystemTest, AReleaseTellsForOneFrameWhetherAWidgetTookItsPressAndWasClicked) {
  Box("Screen", nullptr, {1080, 1920});  // a plain image: no handler
  GameObject* button = Box("Button", nullptr, {200, 200});
  button->AddComponent<Button>();
  GameObject* grey = Box("Grey", nullptr, {200, 200}, {0, 400});
  grey->AddComponent<Button>()->SetInteractable(false);
  auto* probe = canvas->AddComponent<ReleaseProbe>();
  Frames(1);
  EventSystem& events = EventSystem::Current();

  Tap(kCentre);  // on the button: the Update of the release frame already knows
  // Still true after Tap returns, because no further frame has run since the one with the release.
  EXPECT_TRUE(events.DidReleasePressWidget(0));
  Frames(1);
  EXPECT_EQ(events.ReleaseThisFrame(0), nullptr) << "kept for one frame only";
  EXPECT_FALSE(events.DidReleasePressWidget(0));

  Tap(kCentre + Vector2{0, -500});  // on the screen's own image
  Down(kCentre);
  Up(kCentre + Vector2{0, -500});  // pressed on the button, released off it: no click
  Tap(kCentre + Vector2{0, 400});  // a greyed-out button still takes the press
  // One entry for each of the four releases, in order. The grey button counts as clicked here,
  // since the record tells where press and release fell and not whether a listener ran.
  EXPECT_THAT(probe->seen, ElementsAre("widget+click", "screen", "widget", "widget+click"));
  EXPECT_EQ(events.ReleaseThisFrame(1), nullptr) << "another pointer did not come up";
}

TEST_F(EventSystemTest, ListenerThatThrowsIsLoggedAndTheFrameGoesOn) {
  GameObject* b = Box("Boom", nullptr, {200, 200});
  auto* button = b->AddComponent<Button>();
  int after = 0;
  button->onClick.AddListener([] { throw std::runtime_error("listener failed"); });
  Frames(1);
  Tap(kCentre);
  Frames(1);
  ASSERT_FALSE(errors.empty());
  EXPECT_THAT(errors.back(), ::testing::HasSubstr("listener failed"));
  // The log entry must carry the object's name besides the exception's text, so that the failing
  // listener can be found.
  EXPECT_THAT(errors.back(), ::testing::HasSubstr("Boom"));
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([&] { ++after; });
  // The button must still work after the exception: with the throwing listener replaced, one tap
  // calls the new one once.
  Tap(kCentre);
  EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace enginetest
