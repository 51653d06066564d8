// The photo booth on the null backend: placing, selecting, moving, turning, scaling and
// throwing away objects, the panels, text bubbles, the background, the hint, the photo's
// hiding, the limits, and the undo and "to front" steps.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/backend/null/NullBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/PngCodec.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/AdmobsHelper.h"
#include "game/camera/ShareButton.h"
#include "game/core/ModelTestWorld.h"
#include "game/core/SaveManager.h"
#include "game/dressup/AvatarController.h"
#include "game/dressup/AvatarSlotPanel.h"
#include "game/localization/LocalizeTerms.h"
#include "game/model/MainGameModel.h"
#include "game/photo_booth/AvatarControl.h"
#include "game/photo_booth/BackgroundControl.h"
#include "game/photo_booth/DecoPanel.h"
#include "game/photo_booth/DragObject.h"
#include "game/photo_booth/InputTextBubble.h"
#include "game/photo_booth/PhotoBoothController.h"
#include "game/photo_booth/PhotoBoothScene.h"
#include "game/photo_booth/RoomButton.h"
#include "game/photo_booth/TouchRotateObject.h"
#include "game/photo_booth/TrashBox.h"
#include "game/ui/CommonPopup.h"
#include "game/ui/CommonPopupComponent.h"
#include "game/ui/CommonPopupScreen.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::InputEventType;
using engine::Vector2;

// Each test gets its own world, backend and runtime, and time moves on only when a helper runs
// frames. Pointer helpers speak in canvas points, while the popup helpers wait about 25 frames so
// that a popup has settled before it is read or pressed. Tests call Open() first, since booth is
// null until then.
class PhotoBoothTest : public ::testing::Test {
 protected:
  // The folder and reachability variables are set here, before a test can load the scene. The last
  // argument 1 makes setenv replace a value that is already there.
  PhotoBoothTest() : runtime(backend.Backends()) {
    ::setenv("FRILLORA_REACHABILITY", "network", 1);
    // Photos land in the world's folder, never in the user's pictures.
    ::setenv("FRILLORA_PICTURES_DIR", (world.DataFolder() / "Pictures").c_str(), 1);
    // A fixed step makes results that depend on time exact: the rotation test counts on 1/60
    // second per frame, and 25 frames last about 0.42 seconds.
    runtime.SetFixedTimeStep(1.0 / 60.0);
    world.SetAtlas("Dressup/FemaleDressupAtlas", {"in_00", "bo_00", "sk_00", "dr_01", "ey_01"});
    RegisterCommonPopupScreen();
    runtime.RegisterScene("PhotoBooth", PhotoBoothScene::Build);
  }
  // The variables belong to the whole process, so they are taken out again before the next test in
  // the same binary runs.
  ~PhotoBoothTest() override {
    ::unsetenv("FRILLORA_PICTURES_DIR");
    ::unsetenv("FRILLORA_REACHABILITY");
  }

  // Open: the booth as the player finds it; `dismissHint` closes the first-visit hint.
  void Open(bool dismissHint = true) {
    // A load builds a new canvas, so booth is looked up again after it. Tests that call Open()
    // twice must not keep component pointers from the first visit.
    runtime.LoadSceneNow("PhotoBooth");
    Frames(2);
    booth = runtime.FindObject("Canvas")->GetComponent<PhotoBoothController>();
    if (dismissHint && CurrentPopup() != nullptr) CloseMessage();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.RunFrame();
  }
  GameObject* Find(const std::string& path) const { return runtime.FindObject(path); }
  GameObject* Room() const { return booth->avatarContainer.Get(); }
  // Counts the objects in the room without those marked for destruction, which can still be in the
  // child list until a later frame removes them.
  int Placed() const {
    int n = 0;
    for (const auto& child : Room()->Children()) n += child->IsDestroying() ? 0 : 1;
    return n;
  }
  SpritePtr RoomSprite(const std::string& name) { return MainGameModel::Instance().GetSpriteBy("room", name); }
  // The new object stands at canvas point (540, 960), which is why the tests tap and drag from
  // there. Placing does not select it; a test that needs the control bar calls Select() or taps.
  AvatarControl* PlaceDeco(const std::string& name = "obj_01") {
    AvatarControl* placed = booth->PlaceItem(RoomSprite(name));
    Frames(1);  // its controls are added when it starts
    return placed;
  }
  // Looks for the host object by name first, so the popup singleton is not asked while no host is
  // in the scene. Null means that no popup is open.
  GameObject* CurrentPopup() const {
    if (Find(CommonPopup::kHostName) == nullptr) return nullptr;
    auto* popup = CommonPopup::Instance().CurrentPopup();
    return popup != nullptr ? &popup->GetGameObject() : nullptr;
  }
  // Returns the text of the open popup after giving it 25 frames to appear. Without a popup or a
  // message node the result is an empty string, so a comparison fails instead of crashing the run.
  std::string Message() {
    Frames(25);
    GameObject* popup = CurrentPopup();
    engine::Transform* text = popup != nullptr ? popup->GetTransform().Find("Window/Message") : nullptr;
    return text != nullptr ? text->GetGameObject().GetComponent<engine::Text>()->GetText() : "";
  }
  // The ASSERT lines leave only this helper, not the calling test, which goes on after a missing
  // popup or button. The frames after the press let the popup close and its answer take effect.
  void PressPopup(const std::string& button) {
    Frames(25);
    GameObject* popup = CurrentPopup();
    ASSERT_NE(popup, nullptr);
    engine::Transform* b = popup->GetTransform().Find("Window/" + button);
    ASSERT_NE(b, nullptr) << button;
    b->GetGameObject().GetComponent<engine::Button>()->Press();
    Frames(25);
  }
  // Closes the popup without pressing one of its buttons, so no button's action is run. The hint
  // test relies on this to tell closing from "do not show again".
  void CloseMessage() {
    CommonPopup::Instance().Close();
    Frames(25);
  }

  // Pointer events at canvas points, one frame each, as the platform sends them.
  void Send(InputEventType type, Vector2 at, int pointer = 0) {
    engine::InputEvent e;
    e.type = type;
    e.pointerId = pointer;
    // Events carry pixels, so the canvas point is converted first; the tests then hold whatever
    // the size of the backend's screen.
    e.position = runtime.Mapping().ToPixels(at);
    runtime.InjectEvent(e);
    Frames(1);
  }
  void Drag(Vector2 from, Vector2 to, int steps = 10, int pointer = 0) {
    Send(InputEventType::PointerDown, from, pointer);
    // Moves in equal steps and reaches the end point before the release. From (540, 960) to (640,
    // 1010) in 10 steps, each move adds (10, 5). The casts matter: integer division would give 0
    // until the last step.
    for (int i = 1; i <= steps; ++i) Send(InputEventType::PointerMove, from + (to - from) * (float(i) / float(steps)), pointer);
    Send(InputEventType::PointerUp, to, pointer);
  }
  // There is no move between press and release, so the gesture cannot become a drag.
  void Tap(Vector2 at) {
    Send(InputEventType::PointerDown, at);
    Send(InputEventType::PointerUp, at);
  }
  static Vector2 At(const AvatarControl* c) { return c->GetTransform().WorldPosition(); }
  // The turn is read from the content, not from the root: the root carries position and scale and
  // stays unturned. The angle is in degrees.
  static float Turn(const AvatarControl* c) { return c->Content()->GetTransform().LocalEulerAngles().z; }

  // Members are built in this order and destroyed in reverse. The runtime is constructed from the
  // backend, so the backend has to come first, and the world outlives both.
  ModelTestWorld world;
  engine::NullBackend backend;
  engine::Runtime runtime;
  PhotoBoothController* booth = nullptr;
};

// --- Manipulation -----------------------------------------------------------------------

TEST_F(PhotoBoothTest, ATapSelectsAndNeitherTheSelectionNorTheSliderRescales) {
  Open();
  AvatarControl* deco = PlaceDeco();
  deco->GetTransform().SetLocalScale({0.3f, 0.3f, 1});  // the smallest scale the slider has
  // Placing already records the object as the latest one, but the control bar stays closed until
  // it is selected.
  EXPECT_EQ(booth->latestSelectObject.Get(), deco);
  EXPECT_FALSE(booth->IsControlling());  // placed, but not selected
  Tap({540, 960});
  EXPECT_EQ(booth->Selected(), deco);
  EXPECT_TRUE(booth->IsControlling());
  EXPECT_FALSE(booth->buttonMenu->IsActiveSelf());
  EXPECT_FALSE(booth->sideMenu->IsActiveSelf());
  EXPECT_TRUE(deco->IsSelected());
  EXPECT_EQ(deco->Mode(), AvatarControlStatus::Drag);
  // Selecting copies the object's scale to the slider. The copy must not come back as a changed
  // scale, so the next line checks that the object still has 0.3.
  EXPECT_FLOAT_EQ(booth->scaleSlider->Value(), 0.3f);
  EXPECT_FLOAT_EQ(deco->GetTransform().LocalScale().x, 0.3f);
  booth->scaleSlider->SetValue(1.5f);
  // The slider sets x and y together and leaves z at 1.
  EXPECT_EQ(deco->GetTransform().LocalScale(), (engine::Vector3{1.5f, 1.5f, 1}));
  Frames(1);
  // The selection frame's lines keep their width on screen at any scale.
  engine::Transform* top = deco->GetTransform().Find("SelectionFrame/Top");
  ASSERT_NE(top, nullptr);
  // The line is a child of the scaled object, so its own height has to shrink as the object grows:
  // at scale 1.5 it is 8 / 1.5, about 5.33, which shows as 8. The frame run above gives it time to
  // adjust.
  EXPECT_NEAR(top->SizeDelta().y * 1.5f, 8.0f, 1e-3f);
  booth->EndAvatarControl();
  EXPECT_FALSE(booth->IsControlling());
  EXPECT_TRUE(booth->buttonMenu->IsActiveSelf());
  EXPECT_EQ(deco->Mode(), AvatarControlStatus::None);
  EXPECT_FALSE(deco->IsSelected());
}

// The same drag is sent twice, before and after selecting, so the selection is the one thing that
// differs. The offset is (100, 50), and the object has to follow it exactly.
TEST_F(PhotoBoothTest, AnIdleObjectStaysAndADragMovesTheSelectedOnePixelForPixelWithOneFingerOnly) {
  Open();
  AvatarControl* deco = PlaceDeco();
  Drag({540, 960}, {640, 1010});
  EXPECT_EQ(At(deco), (Vector2{540, 960}));  // idle: not selected yet
  booth->Select(deco);
  Drag({540, 960}, {640, 1010});
  EXPECT_NEAR(At(deco).x, 640, 0.01f);
  EXPECT_NEAR(At(deco).y, 1010, 0.01f);
  // A second finger down elsewhere: the drag does not move it.
  Send(InputEventType::PointerDown, {100, 300}, 5);
  Drag({640, 1010}, {740, 1110});
  Send(InputEventType::PointerUp, {100, 300}, 5);
  EXPECT_NEAR(At(deco).x, 640, 0.01f);
}

TEST_F(PhotoBoothTest, RotatingTurnsTheContentTowardTheDragAtThreeTimesTheFrameTime) {
  Open();
  AvatarControl* deco = PlaceDeco();
  booth->Select(deco);
  booth->RotateAvatar();
  EXPECT_EQ(deco->Mode(), AvatarControlStatus::Rotate);
  Send(InputEventType::PointerDown, {540, 960});
  Send(InputEventType::PointerMove, {540, 1000});  // past the drag threshold: straight up
  const float first = Turn(deco);
  // One frame closes 3/60 of the way from 0 to 90 degrees, which is 4.5 degrees.
  EXPECT_NEAR(first, 90 * 3.0f / 60.0f, 0.01f);
  // The finger stays at x 540 and climbs, so the direction remains 90 degrees. At a twentieth of
  // the remaining angle per frame, 200 frames leave far less than the half degree allowed below.
  for (int i = 0; i < 200; ++i) Send(InputEventType::PointerMove, {540, 1010 + 10.0f * i});
  Send(InputEventType::PointerUp, {540, 3000});
  EXPECT_NEAR(Turn(deco), 90, 0.5f);
  EXPECT_EQ(At(deco), (Vector2{540, 960}));  // the root keeps its place
  // Toward the left from 90 degrees goes on counter-clockwise to 180, never back through 0.
  Send(InputEventType::PointerDown, {540, 960});
  Send(InputEventType::PointerMove, {500, 960});
  EXPECT_GT(Turn(deco), 90);
  Send(InputEventType::PointerUp, {500, 960});
}

TEST_F(PhotoBoothTest, ADragEndsWithAQuarterOfTheObjectStillInTheRoom) {
  Open();
  AvatarControl* deco = PlaceDeco();
  // Measured while the object is unscaled and unturned, so half of this width is the distance from
  // its centre to its side.
  const float width = deco->Content()->GetTransform().GetRect().width;
  booth->Select(deco);
  Drag({540, 960}, {-2000, 960});
  // Dragged far to the left, the object is held where its right side still reaches a quarter of
  // its width into the room. With a width of 200, the right side would be at 50 and the centre at
  // -50.
  const float right = At(deco).x + width / 2;
  EXPECT_NEAR(right, width * DragObject::kShareKeptInside, 0.5f);
  // An avatar keeps a quarter of its figure inside, not of the empty canvas around it.
  booth->EndAvatarControl();
  AvatarControl* avatar = booth->PlaceAvatar(AvatarSlot(0, {}, Gender::Female));
  Frames(1);
  booth->Select(avatar);
  Drag({540, 960}, {3000, 960});
  engine::Transform* figure = avatar->Content()->GetTransform().Find("HitArea");
  ASSERT_NE(figure, nullptr);
  // Corner 0 is the lower left and corner 2 the upper right, so their x values give the figure's
  // left side and its width in world units.
  const auto corners = figure->WorldCorners();
  const float figureWidth = corners[2].x - corners[0].x;
  // The right side of the room is at 1080. For a figure 400 wide, the left side would have to stop
  // at 980, leaving 100 inside.
  EXPECT_NEAR(1080 - corners[0].x, figureWidth * DragObject::kShareKeptInside, 0.5f);
}

TEST_F(PhotoBoothTest, TheTrashAsksBeforeThrowingTheDroppedObjectAwayAndCancelOrUndoPutsItWhereItWasPickedUp) {
  Open();
  // This object lies underneath and is not touched. It shows that deleting removes the dragged
  // object alone: the count goes from 2 to 1, not to 0.
  PlaceDeco("emo_01");
  AvatarControl* deco = PlaceDeco();  // on top, so the finger picks it up
  booth->Select(deco);
  GameObject* trash = Find("Canvas/AvatarControl/Buttons/TrashButton");
  ASSERT_NE(trash, nullptr);
  const Vector2 trashAt = trash->GetTransform().WorldPosition();
  // Picked up a little off its centre, so "where it was" is the object's spot, not the finger's.
  deco->GetTransform().SetWorldPosition({560, 1000});
  const Vector2 pickedUpAt = At(deco);
  // The finger lands 20 to the left of and 40 below the object's centre, still on the object. The
  // release over the trash is what opens the question.
  Drag({540, 960}, trashAt);
  EXPECT_EQ(Message(), TrashBox::kQuestion);
  PressPopup("LeftButton");  // cancel
  EXPECT_EQ(Placed(), 2);
  EXPECT_EQ(CurrentPopup(), nullptr);
  EXPECT_NEAR(At(deco).x, pickedUpAt.x, 0.01f);
  EXPECT_NEAR(At(deco).y, pickedUpAt.y, 0.01f);
  Drag({540, 960}, trashAt);
  PressPopup("RightButton");  // "Delete"
  EXPECT_EQ(Placed(), 1);
  EXPECT_EQ(booth->Selected(), nullptr);
  EXPECT_FALSE(booth->IsControlling());
  // Ctrl+Z brings it back into view where the drag began.
  engine::InputEvent undo;
  undo.type = InputEventType::Key;
  undo.key = engine::KeyCode::Undo;
  runtime.InjectEvent(undo);
  Frames(2);
  ASSERT_EQ(Placed(), 2);
  // The check reads through the pointer taken before the throw, so it relies on undo bringing back
  // the same object and not a rebuilt copy. The position is the one from before the drag, not the
  // drop point over the trash.
  EXPECT_NEAR(At(deco).x, pickedUpAt.x, 0.01f);
  EXPECT_NEAR(At(deco).y, pickedUpAt.y, 0.01f);
}

TEST_F(PhotoBoothTest, DeleteAllCancelledKeepsEverythingConfirmedEmptiesAndCountsTowardAnAd) {
  Open();
  PlaceDeco();
  booth->PlaceTextBubble(RoomSprite("txtB_01"));
  Frames(1);
  AdmobsHelper& ads = AdmobsHelper::Instance();
  // The helper is a singleton whose count may not start at zero, so the test compares with the
  // value read here.
  const int count = ads.CountToShowInterstitialAds();
  booth->OnDeleteAll();
  PressPopup("LeftButton");
  EXPECT_EQ(Placed(), 2);
  EXPECT_EQ(ads.CountToShowInterstitialAds(), count);
  booth->OnDeleteAll();
  PressPopup("RightButton");
  EXPECT_EQ(Placed(), 0);
  EXPECT_EQ(ads.CountToShowInterstitialAds(), count + 1);
  EXPECT_EQ(CurrentPopup(), nullptr);
  // One step back brings both, in their order.
  ASSERT_TRUE(booth->CanUndo());
  booth->Undo();
  ASSERT_EQ(Placed(), 2);
  // The bubble was placed second, so finding it at index 1 shows that the order survived the round
  // trip.
  EXPECT_NE(Room()->GetTransform().GetChild(1)->GetGameObject().GetComponent<InputTextBubble>(), nullptr);
}

TEST_F(PhotoBoothTest, UndoBringsBackOnlyTheLastThrowAndToFrontReordersWhileSelectingDoesNot) {
  Open();
  AvatarControl* a = PlaceDeco("obj_01");
  AvatarControl* b = PlaceDeco("emo_01");
  booth->Select(a);
  EXPECT_EQ(Room()->GetTransform().GetChild(0), &a->GetTransform());  // selection alone keeps the order
  booth->BringToFront();
  EXPECT_EQ(Room()->GetTransform().GetChild(1), &a->GetTransform());
  // This throws the selected object away at once, without the question that a drop on the trash
  // brings up.
  booth->TrashOut();
  booth->Select(b);
  booth->TrashOut();
  Frames(1);
  EXPECT_EQ(Placed(), 0);
  // There is one undo step: throwing b replaced the record of a. After this call b is back, a
  // stays gone, and the undo button hides because nothing is left to undo.
  booth->Undo();
  Frames(1);
  ASSERT_EQ(Placed(), 1);
  EXPECT_EQ(Room()->GetTransform().GetChild(0), &b->GetTransform());
  EXPECT_FALSE(booth->CanUndo());
  EXPECT_FALSE(booth->undoButton->IsActiveSelf());
}

TEST_F(PhotoBoothTest, TheWheelOverTheSelectedObjectAndAPinchScaleAndATwistTurnsWithoutMoving) {
  Open();
  AvatarControl* deco = PlaceDeco();
  booth->Select(deco);
  engine::InputEvent wheel;
  wheel.type = InputEventType::Wheel;
  wheel.wheel = 2;
  wheel.position = runtime.Mapping().ToPixels({540, 960});
  runtime.InjectEvent(wheel);
  Frames(1);
  // Each wheel step multiplies the scale by 1.1, so two steps give 1.1 x 1.1 = 1.21. The slider
  // has to show the same value.
  EXPECT_NEAR(deco->GetTransform().LocalScale().x, 1.21f, 1e-3f);
  EXPECT_NEAR(booth->scaleSlider->Value(), 1.21f, 1e-3f);
  wheel.position = runtime.Mapping().ToPixels({100, 1700});  // not over it
  runtime.InjectEvent(wheel);
  Frames(1);
  EXPECT_NEAR(deco->GetTransform().LocalScale().x, 1.21f, 1e-3f);
  // Two fingers spread to twice their distance and turn by a quarter.
  Send(InputEventType::PointerDown, {440, 960}, 1);
  Send(InputEventType::PointerDown, {640, 960}, 2);
  // The fingers move one at a time. They start 200 apart on a level line, are about 141 apart at
  // 45 degrees after the first move, and end 400 apart and upright. The total is twice the
  // distance and a 90 degree turn, whatever the state in between.
  Send(InputEventType::PointerMove, {540, 860}, 1);
  Send(InputEventType::PointerMove, {540, 1260}, 2);
  Send(InputEventType::PointerUp, {540, 860}, 1);
  Send(InputEventType::PointerUp, {540, 1260}, 2);
  // The pinch works on the scale the wheel left behind: 1.21 x 2 = 2.42.
  EXPECT_NEAR(deco->GetTransform().LocalScale().x, 2.42f, 1e-2f);
  EXPECT_NEAR(Turn(deco), 90, 0.5f);
  // The middle between the fingers went from (540, 960) to (540, 1060), yet the object stays: a
  // pinch does not drag.
  EXPECT_EQ(At(deco), (Vector2{540, 960}));
  // Every reachable scale is on the slider.
  wheel.position = runtime.Mapping().ToPixels({540, 960});
  // Thirty steps alone would multiply the scale by about 17, so this runs into the upper limit.
  // The slider must end at the same limit, or it could not show the object's scale.
  wheel.wheel = 30;
  runtime.InjectEvent(wheel);
  Frames(1);
  EXPECT_FLOAT_EQ(deco->GetTransform().LocalScale().x, PhotoBoothController::kMaxScale);
  EXPECT_FLOAT_EQ(booth->scaleSlider->MaxValue(), PhotoBoothController::kMaxScale);
}

TEST_F(PhotoBoothTest, EscapeClosesThePanelThenEndsTheControlAndCtrlZUndoesTheThrow) {
  Open();
  // Sends the key through the runtime like a real key press. The 30 frames let a closing panel
  // finish before its active state is checked.
  auto key = [&](engine::KeyCode code) {
    engine::InputEvent e;
    e.type = InputEventType::Key;
    e.key = code;
    runtime.InjectEvent(e);
    Frames(30);
  };
  booth->ShowPet();
  Frames(30);
  key(engine::KeyCode::Escape);
  EXPECT_FALSE(booth->decoPanel->GetGameObject().IsActiveSelf());
  AvatarControl* deco = PlaceDeco();
  booth->Select(deco);
  key(engine::KeyCode::Escape);
  EXPECT_FALSE(booth->IsControlling());
  // Escape was used up by ending the control, so it must not leave the scene as well.
  EXPECT_EQ(runtime.ActiveSceneName(), "PhotoBooth");
  booth->Select(deco);
  booth->TrashOut();
  Frames(1);
  EXPECT_EQ(Placed(), 0);
  key(engine::KeyCode::Undo);
  EXPECT_EQ(Placed(), 1);
}

// --- Panels, bubbles and the background -------------------------------------------------

TEST_F(PhotoBoothTest, TheDecoPanelListsOwnedItemsOrEveryBubbleAndItsSwitchGoesBetweenEmoticonsAndBubbles) {
  Open();
  DecoPanel* panel = booth->decoPanel.Get();
  // Entries being destroyed are skipped, because a list that has just been refilled may still hold
  // the old ones.
  auto names = [&] {
    std::vector<std::string> out;
    for (const auto& child : panel->container->Children())
      if (!child->IsDestroying()) out.push_back(child->GetName());
    return out;
  };
  booth->ShowDecoList();
  Frames(1);
  EXPECT_EQ(names(), (std::vector<std::string>{"obj_01"}));  // obj_02 is not owned
  booth->ShowPet();
  Frames(30);
  EXPECT_TRUE(names().empty());
  // From the pet list the switch goes to emoticons first; from then on it alternates between "emo"
  // and "txtB_".
  panel->OnSwitchMode();
  EXPECT_EQ(panel->CurrentMode(), "emo");
  panel->OnSwitchMode();
  EXPECT_EQ(panel->CurrentMode(), "txtB_");
  Frames(1);
  EXPECT_EQ(names(), (std::vector<std::string>{"txtB_01", "txtB_02"}));  // owned or not
  panel->OnSwitchMode();
  EXPECT_EQ(panel->CurrentMode(), "emo");
}

TEST_F(PhotoBoothTest, EntriesAre300HighTheirDrawnWidthFittedPlus40AndAnswerOnce) {
  Open();
  auto sprite = [](const std::string& name, int w, int h) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    s->frame = {0, 0, w, h};
    // Both sizes are equal, so the sprite has no trimmed margin and the expected widths follow
    // from w and h alone.
    s->size = s->trimSize = {float(w), float(h)};
    return s;
  };
  struct Case {
    int w, h;
    Vector2 entry;
  };
  // A picture taller than 300 is shrunk to fit, a smaller one is not enlarged, and 40 is added to
  // the width. So 200 x 600 is halved to 100 wide and gives 140, 120 x 80 gives 160, and 300 x 300
  // gives 340.
  for (const Case& c : {Case{200, 600, {140, 300}}, Case{120, 80, {160, 300}}, Case{300, 300, {340, 300}}}) {
    GameObject* o = engine::Templates::Instantiate(RoomButton::kPath, Room());
    Frames(1);
    int picks = 0;
    auto* entry = o->GetComponent<RoomButton>();
    // The name carries a "_trim" mark, a "(Clone)" suffix and a trailing space. All three have to
    // go, from the entry's name and from the sprite's, leaving "txtB_09".
    entry->SetContent(sprite("txtB_09_trim(Clone) ", c.w, c.h), [&](const SpritePtr&) { ++picks; });
    EXPECT_EQ(o->GetTransform().SizeDelta(), c.entry) << c.w << " x " << c.h;
    EXPECT_EQ(o->GetName(), "txtB_09");
    EXPECT_EQ(entry->trimmedAlphaSprite->name, "txtB_09");
    o->GetComponent<engine::Button>()->Press();
    o->GetComponent<engine::Button>()->Press();
    // The second press is ignored, so a quick double tap cannot pick the item twice.
    EXPECT_EQ(picks, 1);
  }
}

TEST_F(PhotoBoothTest, ABubbleIsTypedInThenDraggableThenEditableAgainAndDeletable) {
  Open();
  AvatarControl* placed = booth->PlaceTextBubble(RoomSprite("txtB_02"));
  ASSERT_NE(placed, nullptr);
  Frames(1);
  GameObject* bubble = &placed->GetGameObject();
  EXPECT_EQ(bubble->GetName(), "txtB_02");
  auto* field = bubble->GetComponent<engine::InputField>();
  auto* bubbleControl = bubble->GetComponent<InputTextBubble>();
  auto* drag = bubble->GetComponent<DragObject>();
  // One drag handler: the template's, reused by the manipulation component.
  int drags = 0;
  // The cast also matches classes derived from DragObject, so a second handler of a derived type
  // would be counted too.
  for (const auto& c : bubble->Components()) drags += dynamic_cast<DragObject*>(c.get()) != nullptr ? 1 : 0;
  EXPECT_EQ(drags, 1);
  EXPECT_TRUE(field->IsEnabled());
  EXPECT_FALSE(drag->IsEnabled());
  Tap({500, 915});  // beside the delete button, which covers the top right of the test's small bubble
  ASSERT_TRUE(field->IsFocused());
  engine::InputEvent typed;
  typed.type = InputEventType::TextInput;
  typed.text = "こんにちは";
  runtime.InjectEvent(typed);
  Frames(1);
  typed.text = std::string(100, 'a');  // past the limit
  runtime.InjectEvent(typed);
  Frames(1);
  // The limit counts characters, not bytes: the five kana take 15 bytes in UTF-8 but use up 5
  // places. The long text is cut to fill the rest and not refused as a whole.
  EXPECT_EQ(field->GetText(), "こんにちは" + std::string(InputTextBubble::kCharacterLimit - 5, 'a'));
  // The bubble is either typed in or dragged. Ending the edit turns the field off and the drag
  // handler on, and hides the delete button.
  field->DeactivateInputField();  // editing ends
  Frames(1);
  EXPECT_FALSE(field->IsEnabled());
  EXPECT_TRUE(drag->IsEnabled());
  EXPECT_FALSE(bubbleControl->buttonContainer->IsActiveSelf());
  EXPECT_FALSE(placed->IsSelected());  // a bubble is never selected
  EXPECT_FALSE(booth->IsControlling());
  Drag({500, 915}, {560, 1055});
  // The drag moves by (60, 140), so the centre goes from 960 to 1100. Its end switches the field
  // back on and shows the delete button again.
  EXPECT_NEAR(bubble->GetTransform().WorldPosition().y, 1100, 0.01f);
  EXPECT_TRUE(field->IsEnabled());
  EXPECT_TRUE(bubbleControl->buttonContainer->IsActiveSelf());
  EXPECT_FALSE(booth->IsControlling());
  bubbleControl->DeleteObject();
  Frames(1);
  EXPECT_EQ(Placed(), 0);
}

TEST_F(PhotoBoothTest, ABubbleWithoutATemplatePlacesNothingAndKeepsTheSelection) {
  Open();
  AvatarControl* deco = PlaceDeco();
  booth->Select(deco);
  // Copies the sprite, so renaming it leaves the catalogue's shared one as it is.
  auto orphan = std::make_shared<engine::Sprite>(*RoomSprite("txtB_01"));
  orphan->name = "txtB_99";
  EXPECT_EQ(booth->PlaceTextBubble(orphan), nullptr);
  EXPECT_EQ(Placed(), 1);
  EXPECT_EQ(booth->Selected(), deco);
  // Every bubble of the catalogue has its template.
  for (const char* name : {"txtB_01", "txtB_02"})
    EXPECT_TRUE(engine::Templates::Has(std::string(InputTextBubble::kPathPrefix) + name)) << name;
}

// Adds small background pictures to the test world. The base constructor runs first, so the
// world's folders are known by the time the files are written, and no scene has been opened yet.
class PhotoBoothBackgroundTest : public PhotoBoothTest {
 protected:
  PhotoBoothBackgroundTest() {
    for (const char* name : {"bg_01", "bg_02"}) WriteBackground(name);
  }
  void WriteBackground(const std::string& name) {
    engine::PixelImage image;
    image.width = image.height = 2;
    // Two by two pixels at four bytes each make 16 bytes.
    image.rgba.assign(16, 200);
    for (const char* density : {"1x", "0.5x"}) {
      const auto folder = world.StreamingFolder().parent_path() / "Resources" / density / "Room" / "Backgrounds";
      std::filesystem::create_directories(folder);
      const std::vector<std::uint8_t> png = engine::EncodePng(image);
      // The stream is a temporary, so the file is flushed and closed at the end of this statement,
      // before a scene can load it.
      std::ofstream(folder / (name + ".png"), std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }
  }
  // Looked up on each call, because opening the booth again replaces the canvas and its
  // components.
  BackgroundControl* Background() { return Find("Canvas")->GetComponent<BackgroundControl>(); }
};

TEST_F(PhotoBoothBackgroundTest, CyclingRemembersTheBackgroundAndTheNextVisitShowsIt) {
  Open();
  BackgroundControl* background = Background();
  EXPECT_EQ(background->Shown(), "");  // nothing stored yet: the scene's own
  background->OnChangeBackground();
  EXPECT_EQ(background->Shown(), "bg_02");
  EXPECT_EQ(SaveManager::LoadIdString("kLastTimeAtBackground", ""), "bg_02");
  // Two backgrounds have pictures, so the second step wraps round to bg_01. That is also the name
  // the next visit has to read from the save.
  background->OnChangeBackground();
  EXPECT_EQ(background->Shown(), "bg_01");
  Open();
  EXPECT_EQ(Background()->Shown(), "bg_01");
}

TEST_F(PhotoBoothBackgroundTest, AStoredNameIsTakenOnlyForAnOwnedBackgroundWithAPicture) {
  // No picture was written for bg_03 or bg_09, obj_01 is an owned item but no background, and the
  // path names no item at all. In each case the booth falls back to the scene's own picture.
  for (const char* stored : {"bg_03", "obj_01", "../../etc/passwd", "bg_09"}) {
    SaveManager::SaveIdString("kLastTimeAtBackground", stored);
    Open();
    EXPECT_EQ(Background()->Shown(), "") << stored;
    EXPECT_NE(Background()->bg->GetTexture(), nullptr) << stored;  // the scene's own stays
  }
}

// --- The hint, the photo and the limits ------------------------------------------------

TEST_F(PhotoBoothTest, TheHintComesBackAfterTheCrossAndNeverAfterDoNotShowAgain) {
  Open(false);
  EXPECT_EQ(Message(), LocalizeTerms::Instance().RoomFirstEnterMessage());
  CloseMessage();
  // Closing the hint stores nothing, so the default 0 comes back and the next visit shows it
  // again. The middle button stores 999, which keeps it away.
  EXPECT_EQ(SaveManager::LoadIdInt(PhotoBoothController::kNoNeedShowHowTodo, 0), 0);
  Open(false);
  EXPECT_EQ(Message(), LocalizeTerms::Instance().RoomFirstEnterMessage());
  PressPopup("MiddleButton");
  EXPECT_EQ(SaveManager::LoadIdInt(PhotoBoothController::kNoNeedShowHowTodo, 0), 999);
  Open(false);
  EXPECT_EQ(CurrentPopup(), nullptr);
}

TEST_F(PhotoBoothTest, ThePhotoHidesTheMenusTheControlBarAndTheSelectionFrameThenBringsThemBack) {
  Open();
  AvatarControl* deco = PlaceDeco();
  booth->Select(deco);
  ShareButton* camera = booth->shareButton.Get();
  ASSERT_NE(camera, nullptr);
  // The picture is written by a worker: frames until the photo is done, with a bound on the
  // wall clock that only a hang reaches.
  auto finishPhoto = [&] {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (camera->IsTakingPhoto() && std::chrono::steady_clock::now() < giveUp) {
      runtime.RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // This ASSERT returns from the lambda alone; the test goes on to its own checks.
    ASSERT_FALSE(camera->IsTakingPhoto());
  };
  camera->Share();
  // Everything is hidden as soon as Share() returns, before another frame runs, so no frame of the
  // photo can show the menus.
  EXPECT_FALSE(booth->IsControlling());
  EXPECT_FALSE(booth->buttonMenu->IsActiveSelf());
  EXPECT_FALSE(booth->sideMenu->IsActiveSelf());
  EXPECT_FALSE(deco->IsSelected());
  finishPhoto();
  EXPECT_TRUE(booth->IsControlling());
  EXPECT_TRUE(deco->IsSelected());
  // The photo restores the state it found. Here the control bar was open, so the menus stay
  // hidden; the second photo starts without a selection, and there they come back.
  EXPECT_FALSE(booth->buttonMenu->IsActiveSelf());
  CloseMessage();  // the question or the reason
  booth->EndAvatarControl();
  camera->Share();
  EXPECT_FALSE(booth->buttonMenu->IsActiveSelf());
  finishPhoto();
  EXPECT_TRUE(booth->buttonMenu->IsActiveSelf());
  EXPECT_TRUE(booth->sideMenu->IsActiveSelf());
}

TEST_F(PhotoBoothTest, ThePhotoNeverShowsABubblesDeleteCrossAndTheCrossComesBackAfterIt) {
  Open();
  AvatarControl* placed = booth->PlaceTextBubble(RoomSprite("txtB_02"));
  ASSERT_NE(placed, nullptr);
  Frames(1);
  auto* field = placed->GetGameObject().GetComponent<engine::InputField>();
  auto* bubble = placed->GetGameObject().GetComponent<InputTextBubble>();
  Tap({500, 915});
  ASSERT_TRUE(field->IsFocused());
  field->DeactivateInputField();
  Frames(1);
  Drag({500, 915}, {560, 1055});  // the drag brings the cross back
  ASSERT_TRUE(bubble->buttonContainer->IsActiveSelf());
  ShareButton* camera = booth->shareButton.Get();
  ASSERT_NE(camera, nullptr);
  camera->Share();
  bool crossInPhoto = false;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (camera->IsTakingPhoto() && std::chrono::steady_clock::now() < giveUp) {
    // Checked before each frame and kept once true, so a single frame with the cross is enough to
    // fail. The hierarchy check also accepts a cross hidden through its parent.
    crossInPhoto = crossInPhoto || bubble->buttonContainer->IsActiveInHierarchy();
    runtime.RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_FALSE(camera->IsTakingPhoto());
  EXPECT_FALSE(crossInPhoto);
  EXPECT_TRUE(bubble->buttonContainer->IsActiveSelf());
}

TEST_F(PhotoBoothTest, AvatarsShowTheSlotOutfitLeaveTheEquipStatusAloneAndStopAtTen) {
  Open();
  MainGameModel& model = MainGameModel::Instance();
  // A copy taken before placing, so a change to the equipped outfit would show up in the
  // comparison below.
  const Outfit equipped = model.CurrentEquipItems(Gender::Female);
  Outfit saved;
  saved.Set("dr", "dr_01");
  saved.Set("ey_2", "ey_01");
  saved.Set("sk", "sk_00");
  for (int i = 0; i < PhotoBoothController::maxAvatarOnScene; ++i)
    ASSERT_NE(booth->PlaceAvatar(AvatarSlot(i, saved, Gender::Female)), nullptr) << i;
  Frames(1);
  // The first child of the room is the placed root, and its first child is the content that
  // carries the avatar.
  auto* avatar = Room()->GetTransform().GetChild(0)->GetChild(0)->GetGameObject().GetComponent<AvatarController>();
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(avatar->ImageOf("dr")->GetSprite()->name, "dr_01");
  EXPECT_EQ(model.CurrentEquipItems(Gender::Female), equipped);
  // One more than the limit: nothing is placed, and the message names the limit of 10.
  EXPECT_EQ(booth->PlaceAvatar(AvatarSlot(0, saved, Gender::Female)), nullptr);
  EXPECT_NE(Message().find("10"), std::string::npos);
  CloseMessage();
  EXPECT_EQ(Placed(), PhotoBoothController::maxAvatarOnScene);
  // Other objects still fit until the room is full.
  while (Placed() < PhotoBoothController::kMaxObjectsOnScene) ASSERT_NE(booth->PlaceItem(RoomSprite("obj_01")), nullptr);
  EXPECT_EQ(booth->PlaceItem(RoomSprite("obj_01")), nullptr);
  EXPECT_EQ(booth->PlaceTextBubble(RoomSprite("txtB_01")), nullptr);
  EXPECT_FALSE(Message().empty());
  EXPECT_EQ(Placed(), PhotoBoothController::kMaxObjectsOnScene);
}

TEST_F(PhotoBoothTest, WithoutASavedAvatarTheListSaysSoAndOpensNothing) {
  Open();
  // No avatar was saved in this test, so the message takes the place of an empty list and the
  // panel stays closed.
  booth->ShowFemaleAvatarList();
  EXPECT_EQ(Message(), LocalizeTerms::Instance().SaveAtLeastOneAvatar());
  EXPECT_FALSE(booth->avatarSlotPanel->GetGameObject().IsActiveSelf());
}

}  // namespace
}  // namespace game::testing
