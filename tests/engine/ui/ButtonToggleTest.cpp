/*
 * Drives buttons and toggles through simulated pointer input and checks which listeners run, how
 * the graphics change and which toggles end up on. Each test builds its objects, runs a frame,
 * then taps in canvas coordinates, where an object placed at an offset is hit by adding that
 * offset to kCentre. Listeners write into locals of the test, so what was heard can be compared
 * afterwards. Tests that call Press or the setters directly need no pointer.
 */
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace enginetest {
namespace {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::Toggle;
using engine::ToggleGroup;
using engine::Vector2;

class ButtonToggleTest : public UiTest {
 protected:
  Button* MakeButton(Vector2 at = {}) {
    GameObject* o = Box("Button", nullptr, {200, 100}, at);
    return o->AddComponent<Button>();
  }
  // The check is a child of the toggle, half its size and centred, so a tap on the centre lands on
  // both. The group may be null for a toggle that stands alone.
  Toggle* MakeToggle(Vector2 at, ToggleGroup* group) {
    GameObject* o = Box("Toggle", nullptr, {100, 100}, at);
    GameObject* check = Box("Check", o, {50, 50});
    auto* toggle = o->AddComponent<Toggle>();
    toggle->SetCheckGraphic(&Get<engine::Image>(check));
    toggle->SetGroup(group);
    return toggle;
  }
};

// Listeners come in two kinds, and RemoveAllListeners clears just those added with AddListener.
// The loop removes "first", adds "second", removes it and adds "third", so a tap runs "template"
// and then "third".
TEST_F(ButtonToggleTest, RemovingCodeListenersKeepsTheTemplatesListeners) {
  Button* button = MakeButton();
  std::vector<std::string> calls;
  button->onClick.AddPersistentListener([&] { calls.push_back("template"); });
  button->onClick.AddListener([&] { calls.push_back("first"); });
  // What AddOnlyOneClickListener does, twice.
  for (const char* name : {"second", "third"}) {
    button->onClick.RemoveAllListeners();
    // The name is captured by value because the loop variable is gone by the time the tap runs the
    // listener.
    button->onClick.AddListener([&calls, name] { calls.push_back(name); });
  }
  EXPECT_EQ(button->onClick.RuntimeListenerCount(), 1u);
  EXPECT_EQ(button->onClick.PersistentListenerCount(), 1u);
  Frames(1);
  Tap(kCentre);
  EXPECT_EQ(calls, (std::vector<std::string>{"template", "third"}));
}

// The first click adds a counter that must wait. The second click runs that counter and adds
// another, which must wait too, so late is 1 and not 2.
TEST_F(ButtonToggleTest, ListenerAddedDuringAClickRunsFromTheNextClick) {
  Button* button = MakeButton();
  int late = 0;
  button->onClick.AddListener([&] { button->onClick.AddListener([&] { ++late; }); });
  Frames(1);
  Tap(kCentre);
  EXPECT_EQ(late, 0);
  Tap(kCentre);
  EXPECT_EQ(late, 1);
}

// The tint is kept apart from the colour of the image, so changes of state must not overwrite what
// SetColor stored.
TEST_F(ButtonToggleTest, ColourTintFollowsPressedAndDisabledAndLeavesTheColourAlone) {
  Button* button = MakeButton();
  auto& face = Get<engine::Image>(&button->GetGameObject());
  face.SetColor({1, 0.5f, 0.5f, 1});
  Frames(1);
  EXPECT_EQ(face.TransitionTint(), button->Colors().normal);
  Down(kCentre);
  EXPECT_EQ(face.TransitionTint(), button->Colors().pressed);
  Up(kCentre);
  EXPECT_EQ(face.TransitionTint(), button->Colors().normal);
  button->SetInteractable(false);
  // No frame runs in between: SetInteractable has to update the tint at once.
  EXPECT_EQ(face.TransitionTint(), button->Colors().disabled);
  EXPECT_EQ(face.GetColor(), (Color{1, 0.5f, 0.5f, 1}));
  // The button is still not interactable here, so white shows that turning the transition off
  // drops the disabled tint.
  button->SetTransition(engine::Selectable::Transition::None);
  EXPECT_EQ(face.TransitionTint(), (Color{1, 1, 1, 1}));
}

// The listener destroys the popup that holds the button being clicked. That one tap must not also
// reach Back underneath; the next one must.
TEST_F(ButtonToggleTest, ButtonThatClosesItsPopupOnClickIsGoneByTheNextTap) {
  GameObject* popup = Box("Popup", nullptr, {600, 600});
  GameObject* close = Box("Close", popup, {200, 100});
  auto* button = close->AddComponent<Button>();
  int backClicks = 0;
  // The face of the popup takes no hits, leaving Close as its target.
  Get<engine::Image>(popup).SetRaycastTarget(false);
  GameObject* back = Box("Back", nullptr, {10, 10}, {0, 0}, false);
  // Back is created after the popup and would lie on top of it; as first sibling it goes
  // underneath, and Stretch lets it fill the canvas.
  back->GetTransform().SetAsFirstSibling();
  back->GetTransform().Stretch();
  back->AddComponent<engine::Image>();
  back->AddComponent<Button>()->onClick.AddListener([&] { ++backClicks; });
  button->onClick.AddListener([&] { engine::Object::Destroy(popup); });
  Frames(1);
  Tap(kCentre);
  EXPECT_EQ(runtime.FindObject("Canvas/Popup"), nullptr);
  EXPECT_EQ(backClicks, 0);
  Tap(kCentre);
  EXPECT_EQ(backClicks, 1);
}

// Three presses count one click: the second is refused because the button is not interactable, the
// third because the component is disabled, although it is interactable again.
TEST_F(ButtonToggleTest, PressFromCodeHonoursInteractable) {
  Button* button = MakeButton();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  button->Press();
  button->SetInteractable(false);
  button->Press();
  button->SetInteractable(true);
  button->SetEnabled(false);
  button->Press();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonToggleTest, ToggleFlipsOnClickAndShowsItsCheck) {
  Toggle* toggle = MakeToggle({}, nullptr);
  std::vector<bool> heard;
  toggle->onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  Frames(1);
  // A toggle starts off, and after a frame its check is disabled to match.
  EXPECT_FALSE(toggle->CheckGraphic()->IsEnabled());
  Tap(kCentre);
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_TRUE(toggle->CheckGraphic()->IsEnabled());
  Tap(kCentre);
  // This turns the toggle on a second time without telling listeners, so heard holds just the two
  // taps.
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// Tapping a, then b, moves the lit toggle, since switching one on switches the other off. With
// allowSwitchOff set, a tap on the lit toggle may leave none on.
TEST_F(ButtonToggleTest, GroupKeepsOneToggleOnUnlessSwitchingOffIsAllowed) {
  GameObject* holder = Box("Tabs", nullptr, {10, 10}, {0, 600}, false);
  auto* group = holder->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle({-200, 0}, group);
  Toggle* b = MakeToggle({200, 0}, group);
  Frames(1);
  Tap(kCentre + Vector2{-200, 0});
  EXPECT_TRUE(a->IsOn());
  Tap(kCentre + Vector2{200, 0});
  EXPECT_FALSE(a->IsOn());
  EXPECT_TRUE(b->IsOn());
  Tap(kCentre + Vector2{200, 0});  // the lit one cannot be switched off
  EXPECT_TRUE(b->IsOn());
  group->allowSwitchOff = true;
  Tap(kCentre + Vector2{200, 0});
  EXPECT_FALSE(group->AnyTogglesOn());
  // One toggle is lit again first, so that SetAllTogglesOff has something to switch off.
  a->SetIsOn(true);
  group->SetAllTogglesOff();
  EXPECT_FALSE(a->IsOn());
}

}  // namespace
}  // namespace enginetest
