/*
 * Runs the photo room as one loop around a single selection: panels call back to place an object,
 * placing or tapping stores it in latestSelectObject, and the move, rotate, scale and trash steps
 * act on whatever Selected() still accepts. The children of avatarContainer are the room itself,
 * their order is the drawing order, and the limits are counted from them. Thrown objects are not
 * destroyed at once but moved under undoHolder, with the stash remembering their places for one
 * undo. The control bar and the menus take turns on screen, and the bar's active flag doubles as
 * the "controlling" state. Update applies gestures and the wheel first and handles keys last.
 */
#include "game/photo_booth/PhotoBoothController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/ads/AdmobsHelper.h"
#include "game/camera/ShareButton.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneControl.h"
#include "game/dressup/AvatarController.h"
#include "game/dressup/AvatarSlotPanel.h"
#include "game/localization/LocalizeTerms.h"
#include "game/localization/ScreenLabels.h"
#include "game/model/MainGameModel.h"
#include "game/photo_booth/AvatarControl.h"
#include "game/photo_booth/DecoPanel.h"
#include "game/photo_booth/InputTextBubble.h"
#include "game/photo_booth/RoomModel.h"
#include "game/photo_booth/TwoFingerGesture.h"
#include "game/ui/CommonPopup.h"
#include "game/ui/OnlineCheck.h"
#include "game/ui/OverlayStack.h"
#include "game/ui/SimpleImage.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

// A placed avatar is drawn at this share of the dress-up screen's size before any scaling.
constexpr float kAvatarScale = 0.55f;
// One wheel step scales by this factor.
constexpr float kWheelStep = 1.1f;

// The 10 is written out in the text, not taken from maxAvatarOnScene, so the two have to change
// together.
constexpr const char* kTooManyAvatars = "The room holds at most 10 avatars. Throw one away to bring in another.";
constexpr const char* kRoomFull = "The room is full. Throw something away to place more.";

// Plain notice: it passes no button list of its own, unlike the how-to message, which brings one.
void ShowMessage(const std::string& text) { CommonPopup::Instance().Show(text, std::nullopt, nullptr); }

// A missing button is skipped, so a change of mode still takes effect when the scene has no such
// button.
void SetButtonSprite(engine::Button* button, const std::string& sprite) {
  if (button == nullptr) return;
  ChangeSprite(button->GetGameObject().GetComponent<engine::Image>(), ui::UiSprite(sprite));
}

// Walks up the parents from the object, so the root itself counts as inside. A null object, such
// as a raycast that hit nothing, gives false without a separate check by the caller.
bool IsOrIsInside(const engine::GameObject* object, const engine::GameObject* root) {
  for (const engine::GameObject* o = object; o != nullptr; o = o->GetParent())
    if (o == root) return true;
  return false;
}

}  // namespace

// Connects the panels, slider and share button to this controller. Each reference is checked on
// its own, so a scene lacking one of them still gets the rest. The callbacks hold a plain `this`,
// so they must not be called once the controller is gone.
void PhotoBoothController::Start() {
  if (AvatarSlotPanel* slots = avatarSlotPanel.Get())
    slots->chooseItem = [this](Gender, const AvatarSlot& slot) { PlaceAvatar(slot); };
  if (DecoPanel* panel = decoPanel.Get()) {
    panel->chooseItem = [this](const std::shared_ptr<engine::Sprite>& sprite) { PlaceItem(sprite); };
    panel->showEditTextAction = [this](const std::shared_ptr<engine::Sprite>& sprite) { PlaceTextBubble(sprite); };
  }
  // Hidden directly instead of through OnAvatarControl(false), so the menus keep the state the
  // scene gave them.
  if (engine::GameObject* bar = avatarControl.Get()) bar->SetActive(false);
  // The same two constants clamp the pinch and the wheel in SetSelectedScale, so the slider can
  // show any scale set there.
  if (engine::Slider* slider = scaleSlider.Get()) slider->SetRange(kMinScale, kMaxScale);
  if (ShareButton* share = shareButton.Get()) share->Setup([this] { BeforePhoto(); }, [this] { AfterPhoto(); });
  RefreshUndoButton();
  ShowHowTo();
}

void PhotoBoothController::ShowHowTo() {
  // Without a saved value the default 0 differs from 999 and the message appears; once the button
  // below has stored 999 the two match and it stays away. Any other saved number shows the message
  // again.
  if (SaveManager::LoadIdInt(kNoNeedShowHowTodo, 0) == noNeedShowHowTodoId) return;
  std::vector<ButtonElement> buttons{ButtonElement(LocalizeTerms::Instance().DoNotShowAgain(), [](const std::any&) {
    SaveManager::SaveIdInt(kNoNeedShowHowTodo, noNeedShowHowTodoId);
    CommonPopup::Instance().Close();
  })};
  CommonPopup::Instance().Show(LocalizeTerms::Instance().RoomFirstEnterMessage(), std::move(buttons), nullptr);
}

// --- The menus ---------------------------------------------------------------------------

void PhotoBoothController::ShowFemaleAvatarList() { ShowAvatarList(Gender::Female); }

void PhotoBoothController::ShowMaleAvatarList() { ShowAvatarList(Gender::Male); }

// Slots are fetched anew at every opening, so avatars saved since the last visit are offered. With
// none saved for this gender the player gets a hint in place of an empty panel.
void PhotoBoothController::ShowAvatarList(Gender gender) {
  if (!OnlineCheck::DidMeetRequirementToPlay()) return;
  const std::vector<AvatarSlot> slots = MainGameModel::Instance().GetAvailableSlots(gender);
  if (slots.empty()) {
    ShowMessage(LocalizeTerms::Instance().SaveAtLeastOneAvatar());
    return;
  }
  if (AvatarSlotPanel* panel = avatarSlotPanel.Get()) panel->Show(gender, slots, LocalizeTerms::Instance().Load());
}

// The four item menus differ only in the mode string; the check and the panel are shared.
void PhotoBoothController::ShowItems(const std::string& mode) {
  if (!OnlineCheck::DidMeetRequirementToPlay()) return;
  if (DecoPanel* panel = decoPanel.Get()) panel->Show(mode);
}

void PhotoBoothController::ShowDecoList() { ShowItems(RoomModel::DECO); }
void PhotoBoothController::ShowEmoticon() { ShowItems(RoomModel::EMOTICON); }
void PhotoBoothController::ShowPet() { ShowItems(RoomModel::PET); }
void PhotoBoothController::ShowTextBubble() { ShowItems(RoomModel::TEXTBUBLE); }

// --- Placing -------------------------------------------------------------------------------

int PhotoBoothController::CountPlaced(bool avatarsOnly) const {
  // The count is taken from the container's children each time and kept nowhere, so it cannot
  // drift. Objects waiting for undo have another parent and do not count.
  engine::GameObject* container = avatarContainer.Get();
  if (container == nullptr) return 0;
  int count = 0;
  for (const auto& child : container->Children()) {
    // An object being destroyed can still be listed as a child; it must not take up a place.
    if (child->IsDestroying()) continue;
    if (!avatarsOnly) {
      ++count;
      continue;
    }
    // An avatar is recognised by the AvatarController on its control's content. Decorations, pets
    // and bubbles fail this test and count only toward the overall limit.
    auto* control = child->GetComponent<AvatarControl>();
    engine::GameObject* content = control != nullptr ? control->Content() : nullptr;
    if (content != nullptr && content->GetComponent<AvatarController>() != nullptr) ++count;
  }
  return count;
}

// Tests the room before the new object exists, hence >=: with 59 objects the 60th is let in, with
// 60 the next is refused. The overall limit comes first, so a full room gives one message even
// when the avatar limit is reached too.
bool PhotoBoothController::RoomForMore(bool avatar) const {
  if (CountPlaced(false) >= kMaxObjectsOnScene) {
    ShowMessage(ScreenLabel(kRoomFull));
    return false;
  }
  if (avatar && CountPlaced(true) >= maxAvatarOnScene) {
    ShowMessage(ScreenLabel(kTooManyAvatars));
    return false;
  }
  return true;
}

// Uses the stored reference, not Selected(), so an object that has left the room loses its frame
// as well. The control bar is left as it is.
void PhotoBoothController::ClearSelection() {
  if (AvatarControl* selected = latestSelectObject.Get()) selected->SetSelected(false);
  latestSelectObject = {};
}

// Order matters: the limit is checked before the selection is dropped, so a refused avatar leaves
// the current selection untouched. The new object becomes the selection at once, although the
// control bar stays closed until it is tapped; a pinch or the wheel can therefore already scale
// it.
AvatarControl* PhotoBoothController::PlaceAvatar(const AvatarSlot& slot) {
  if (!RoomForMore(true)) return nullptr;
  ClearSelection();
  auto* control = AddToParent<AvatarControl>(avatarContainer.Get(), kDecoItemPath);
  if (control == nullptr) return nullptr;
  latestSelectObject = control;
  // Named after what it shows, so a script (or a log) can tell the placed objects apart.
  control->GetGameObject().SetName(GenderName(slot.gender) + "Slot" + std::to_string(slot.SlotId));
  // A view: it shows the slot's outfit and leaves the dress-up screen's equip status alone.
  auto* avatar = AddToParent<AvatarController>(&control->GetGameObject(), kAvatarPath);
  // Set before the avatar check, so the placed object answers a tap even if its view could not be
  // made.
  control->buttonAction = [this](AvatarControl* tapped) { Select(tapped); };
  if (avatar == nullptr) return control;
  // The scale goes on the avatar view, not on the control. The control's own scale stays free for
  // the slider, which would otherwise overwrite this factor: at a slider value of 2 the figure is
  // drawn at 0.55 * 2 = 1.1.
  avatar->GetTransform().SetLocalScale({kAvatarScale, kAvatarScale, 1});
  avatar->gender = slot.gender;
  avatar->ChangeOverallOutfit(slot.Cloth, false);
  // The figure, not the whole empty canvas around it, answers the finger.
  engine::Image* hit = ui::NewImage(&avatar->GetGameObject(), "HitArea", "white", {0, -60}, {330, 1020});
  // Fully transparent yet still a raycast target, so it catches touches without being seen. Index
  // 0 puts it behind the avatar's other children.
  hit->SetColor({1, 1, 1, 0});
  hit->SetRaycastTarget(true);
  hit->GetTransform().SetSiblingIndex(0);
  return control;
}

// Serves decorations, pets and emoticons alike. The null check comes first, so a missing sprite
// shows no "room is full" message.
AvatarControl* PhotoBoothController::PlaceItem(const std::shared_ptr<engine::Sprite>& sprite) {
  if (sprite == nullptr || !RoomForMore(false)) return nullptr;
  ClearSelection();
  auto* control = AddToParent<AvatarControl>(avatarContainer.Get(), kDecoItemPath);
  if (control == nullptr) return nullptr;
  latestSelectObject = control;
  control->GetGameObject().SetName(sprite->name);
  engine::GameObject* holder = AddToParent(&control->GetGameObject(), ui::kSimpleImagePath);
  control->buttonAction = [this](AvatarControl* tapped) { Select(tapped); };
  // The image may sit below the holder's root, hence the search through its children.
  engine::Image* image = holder != nullptr ? holder->GetComponentInChildren<engine::Image>() : nullptr;
  if (image != nullptr) {
    image->SetSprite(sprite);
    // The native size has to be set before SizeDelta is read below, since the holder takes its
    // size from the image. Swapped, the holder would keep the size of the previous picture.
    image->SetNativeSize();
    image->SetRaycastTarget(true);
    holder->GetTransform().SetSizeDelta(image->GetTransform().SizeDelta());
  }
  return control;
}

// Each bubble shape has its own template, found by the sprite's name: a sprite named "round" looks
// for "InputTextBubble/round". Renaming a sprite therefore means renaming its template path too.
AvatarControl* PhotoBoothController::PlaceTextBubble(const std::shared_ptr<engine::Sprite>& sprite) {
  if (sprite == nullptr) return nullptr;
  const std::string path = InputTextBubble::kPathPrefix + sprite->name;
  // Without its template a bubble cannot be made: nothing is placed and the selection stays.
  if (!engine::Templates::Has(path)) {
    engine::LogWarning("no text bubble template " + path);
    return nullptr;
  }
  // Checked after the template, so a shape that cannot be made never tells the player that the
  // room is full.
  if (!RoomForMore(false)) return nullptr;
  ClearSelection();
  auto* control = AddToParent<AvatarControl>(avatarContainer.Get(), path);
  latestSelectObject = control;
  return control;
}

// --- The selected object ----------------------------------------------------------------

AvatarControl* PhotoBoothController::Selected() const {
  // Every step that changes the selected object asks here first instead of reading
  // latestSelectObject, which may still point at something that has left the room.
  AvatarControl* selected = latestSelectObject.Get();
  engine::GameObject* container = avatarContainer.Get();
  if (selected == nullptr || container == nullptr) return nullptr;
  // Thrown away (waiting for undo) or being destroyed counts as gone.
  if (selected->GetGameObject().IsDestroying() || selected->GetGameObject().GetParent() != container) return nullptr;
  return selected;
}

bool PhotoBoothController::IsControlling() const {
  // The bar's own active flag is the state; there is no separate variable to keep in step with it.
  engine::GameObject* bar = avatarControl.Get();
  return bar != nullptr && bar->IsActiveSelf();
}

// Tapping the object that is already selected skips the deselect and simply returns it to moving
// mode.
void PhotoBoothController::Select(AvatarControl* tapped) {
  if (tapped == nullptr) return;
  if (AvatarControl* before = latestSelectObject.Get(); before != nullptr && before != tapped) before->SetSelected(false);
  latestSelectObject = tapped;
  const float scale = tapped->GetTransform().LocalScale().x;
  // Set without notifying, since otherwise the slider's handler would write the value back to the
  // object. The clamp touches only the display: a scale of 3.4 would show as 3.0 and the object
  // would keep 3.4.
  if (engine::Slider* slider = scaleSlider.Get()) slider->SetValueWithoutNotify(std::clamp(scale, kMinScale, kMaxScale));
  // Works on Selected(), so latestSelectObject must already hold the tapped object here.
  MoveAvatar();
  OnAvatarControl(true);
  tapped->SetSelected(true);
}

// The pair of sprites shows the mode, so it changes together with ChangeMode; RotateAvatar is the
// mirror image. With nothing selected neither the mode nor the sprites change.
void PhotoBoothController::MoveAvatar() {
  AvatarControl* selected = Selected();
  if (selected == nullptr) return;
  selected->ChangeMode(AvatarControlStatus::Drag);
  SetButtonSprite(moveButton.Get(), "moveMask");
  SetButtonSprite(rotateButton.Get(), "rotateMask_disable");
}

void PhotoBoothController::RotateAvatar() {
  AvatarControl* selected = Selected();
  if (selected == nullptr) return;
  selected->ChangeMode(AvatarControlStatus::Rotate);
  SetButtonSprite(moveButton.Get(), "moveMask_disable");
  SetButtonSprite(rotateButton.Get(), "rotateMask");
}

// Run by the slider when the player moves it. It reads the slider's value as it stands, and x and
// y get the same number so the object keeps its proportions.
void PhotoBoothController::OnScaleChange() {
  AvatarControl* selected = Selected();
  engine::Slider* slider = scaleSlider.Get();
  if (selected == nullptr || slider == nullptr) return;
  const float v = slider->Value();
  selected->GetTransform().SetLocalScale({v, v, 1});
}

// Common path for the pinch and the wheel. At 2.9 one wheel step asks for 2.9 * 1.1 = 3.19 and
// gets 3.0. The slider follows silently, so OnScaleChange does not run a second time.
void PhotoBoothController::SetSelectedScale(float scale) {
  AvatarControl* selected = Selected();
  if (selected == nullptr) return;
  const float v = std::clamp(scale, kMinScale, kMaxScale);
  selected->GetTransform().SetLocalScale({v, v, 1});
  if (engine::Slider* slider = scaleSlider.Get()) slider->SetValueWithoutNotify(v);
}

// The bar closes and the menus return even if the object has vanished in the meantime, so the
// player is never left in a control mode without an object.
void PhotoBoothController::EndAvatarControl() {
  if (AvatarControl* selected = Selected()) {
    selected->ChangeMode(AvatarControlStatus::None);
    selected->SetSelected(false);
  }
  latestSelectObject = {};
  OnAvatarControl(false);
}

// Later siblings are drawn over earlier ones. The new place is also the index that Stash records
// if the object is thrown away afterwards.
void PhotoBoothController::BringToFront() {
  if (AvatarControl* selected = Selected()) selected->GetTransform().SetAsLastSibling();
}

// The frame and the mode are cleared before the object moves to the undo holder, so an undo brings
// it back idle and unselected.
void PhotoBoothController::TrashOut() {
  AvatarControl* selected = Selected();
  if (selected == nullptr) return;
  selected->SetSelected(false);
  selected->ChangeMode(AvatarControlStatus::None);
  Stash({&selected->GetGameObject()});
  latestSelectObject = {};
  OnAvatarControl(false);
}

// Accepts any part of a placed object. The inside check is what lets the climb below end: for an
// object outside the container the loop would run past the topmost parent.
void PhotoBoothController::ThrowAway(engine::GameObject* object) {
  engine::GameObject* container = avatarContainer.Get();
  if (object == nullptr || container == nullptr || !IsOrIsInside(object, container) || object == container) return;
  // Climbs to the container's direct child. From an avatar's HitArea that takes two steps: first
  // to the avatar view, then to the control, whose parent is the container.
  engine::GameObject* placed = object;
  while (placed->GetParent() != container) placed = placed->GetParent();
  // The selected object goes through TrashOut, which also closes the control bar; any other one
  // leaves the current selection alone.
  if (auto* control = placed->GetComponent<AvatarControl>(); control != nullptr && control == latestSelectObject.Get()) {
    TrashOut();
    return;
  }
  Stash({placed});
}

// Nothing is removed until the player confirms. The whole room then goes into a single stash, so
// one undo brings all of it back.
void PhotoBoothController::OnDeleteAll() {
  const LocalizeTerms& terms = LocalizeTerms::Instance();
  CommonPopup::Instance().ShowWithCancel(terms.DeleteAllWarning(), ButtonElement(terms.Delete(), [this](const std::any&) {
                                           AdmobsHelper::Instance().CountDownForFullScreenAds(InterstitialType::SUB_MENU);
                                           // Gathered into a list first because Stash moves the
                                           // objects to another parent, which would change the
                                           // child list while it is being walked.
                                           std::vector<engine::GameObject*> all;
                                           if (engine::GameObject* container = avatarContainer.Get())
                                             for (const auto& child : container->Children())
                                               if (!child->IsDestroying()) all.push_back(child.get());
                                           Stash(std::move(all));
                                           CommonPopup::Instance().Close();
                                         }),
                                         nullptr);
}

// --- Undo ----------------------------------------------------------------------------------

void PhotoBoothController::Stash(std::vector<engine::GameObject*> objects) {
  // Only one step is kept: whatever the previous throw left waiting is destroyed for good before
  // the new objects go in.
  DropStash();
  engine::GameObject* holder = undoHolder.Get();
  for (engine::GameObject* object : objects) {
    // With no holder to wait in, the object is destroyed at once and this throw cannot be undone.
    if (holder == nullptr) {
      engine::Object::Destroy(object);
      continue;
    }
    stash.push_back({object, object->GetSiblingIndex()});
  }
  // Moved after every index was taken, so the indices are those of the room as it was.
  if (holder != nullptr)
    for (const StashedObject& s : stash)
      if (engine::GameObject* object = s.object.Get()) object->SetParent(holder);
  RefreshUndoButton();
}

// References whose object is already gone come back null and are skipped.
void PhotoBoothController::DropStash() {
  for (const StashedObject& s : stash)
    if (engine::GameObject* object = s.object.Get()) engine::Object::Destroy(object);
  stash.clear();
}

bool PhotoBoothController::CanUndo() const {
  // Entries are tested for a living object, not just counted, so a stash whose objects have all
  // been destroyed offers no undo.
  return std::any_of(stash.begin(), stash.end(), [](const StashedObject& s) { return s.object.Get() != nullptr; });
}

void PhotoBoothController::Undo() {
  engine::GameObject* container = avatarContainer.Get();
  if (container == nullptr) return;
  // The stash is emptied before anything returns, so the button refresh at the end finds nothing
  // left to undo. The clear is needed because a moved-from vector has no guaranteed content.
  std::vector<StashedObject> back = std::move(stash);
  stash.clear();
  // Lowest index first, so each object goes in after those that stood before it. Say A, B and C
  // held 0, 1 and 2 and D was placed after the clearing: the room goes from D to A D, then A B D,
  // then A B C D.
  std::sort(back.begin(), back.end(), [](const StashedObject& a, const StashedObject& b) { return a.index < b.index; });
  for (const StashedObject& s : back) {
    engine::GameObject* object = s.object.Get();
    if (object == nullptr) continue;
    object->SetParent(container);
    // The room may have shrunk since the throw. An object from index 5 returning to a room with
    // two others makes three children, so it takes index 2, the last valid one.
    object->SetSiblingIndex(std::min(s.index, container->ChildCount() - 1));
  }
  RefreshUndoButton();
}

// Has to follow every change of the stash, since the button does not look at it by itself.
void PhotoBoothController::RefreshUndoButton() {
  if (engine::GameObject* button = undoButton.Get()) button->SetActive(CanUndo());
}

// --- Menus, photo and leaving -----------------------------------------------------------

void PhotoBoothController::EnableMenuButtons(bool state) {
  if (engine::GameObject* menu = buttonMenu.Get()) menu->SetActive(state);
  if (engine::GameObject* menu = sideMenu.Get()) menu->SetActive(state);
}

// Bar and menus are switched in one place, so exactly one of the two is shown after each call.
void PhotoBoothController::OnAvatarControl(bool state) {
  if (engine::GameObject* bar = avatarControl.Get()) bar->SetActive(state);
  EnableMenuButtons(!state);
}

// Hides the editing controls but keeps latestSelectObject, which lets AfterPhoto put the frame
// back. ShareButton receives both as a pair in Start.
void PhotoBoothController::BeforePhoto() {
  if (AdmobsHelper::Exists()) AdmobsHelper::Instance().HideBanner();
  // Must be read before the bar is hidden below; afterwards it would be false every time.
  wasControllingBeforePhoto = IsControlling();
  EnableMenuButtons(false);
  // The picture shows the room only: no control bar and no selection frame.
  if (engine::GameObject* bar = avatarControl.Get()) bar->SetActive(false);
  if (AvatarControl* selected = Selected()) selected->SetSelected(false);
  // Nor a bubble's delete cross: nothing of the editing controls is in a photo.
  hiddenForPhoto.clear();
  if (engine::GameObject* container = avatarContainer.Get())
    for (const auto& child : container->Children()) {
      auto* bubble = child->GetComponent<InputTextBubble>();
      engine::GameObject* cross = bubble != nullptr ? bubble->buttonContainer.Get() : nullptr;
      // Only crosses visible right now are remembered. A bubble whose cross was already hidden
      // does not suddenly show one after the photo.
      if (cross == nullptr || !cross->IsActiveSelf()) continue;
      cross->SetActive(false);
      hiddenForPhoto.emplace_back(cross);
    }
}

void PhotoBoothController::AfterPhoto() {
  if (AdmobsHelper::Exists()) AdmobsHelper::Instance().ShowBanner();
  for (const engine::Ref<engine::GameObject>& cross : hiddenForPhoto)
    if (engine::GameObject* shown = cross.Get()) shown->SetActive(true);
  hiddenForPhoto.clear();
  // The selection is asked for again because the object may have gone since BeforePhoto. In that
  // case, or if no control was open, the bar stays closed and the menus return.
  if (wasControllingBeforePhoto && Selected() != nullptr) {
    OnAvatarControl(true);
    Selected()->SetSelected(true);
  } else {
    OnAvatarControl(false);
  }
}

void PhotoBoothController::OnBack() {
  AdmobsHelper::Instance().ShowInterstitial(InterstitialType::DEFAULT);
  SceneControl::Instance()->Back();
}

// --- Every frame: two fingers, the wheel and the back key ------------------------------

void PhotoBoothController::Update() {
  const std::vector<engine::PointerState>& pointers = engine::Input::Pointers();
  // Two fingers and the wheel act on the selection whether or not the control bar is open.
  if (AvatarControl* selected = Selected()) {
    if (auto step = gesture.Update(pointers); step) {
      // The step's scale is a factor on the current scale: 1.5 with a step of 1.2 gives 1.8. It
      // applies to the whole control, while the turn goes to its content alone.
      SetSelectedScale(selected->GetTransform().LocalScale().x * step->scale);
      if (engine::GameObject* content = selected->Content()) {
        engine::Transform& t = content->GetTransform();
        engine::Vector3 turn = t.LocalEulerAngles();
        turn.z += step->turnDegrees;
        t.SetLocalEulerAngles(turn);
      }
    }
    // Raising the step to the wheel's amount makes both directions cancel out: +2 multiplies by
    // 1.21 and -2 divides by it, as long as no limit is hit. The wheel counts only while it points
    // at the selected object.
    const float wheel = engine::Input::WheelDelta();
    if (wheel != 0) {
      engine::GameObject* under = engine::EventSystem::Current().Raycast(engine::Input::WheelPosition());
      if (IsOrIsInside(under, &selected->GetGameObject()))
        SetSelectedScale(selected->GetTransform().LocalScale().x * std::pow(kWheelStep, wheel));
    }
  } else {
    // Without a selection the gesture is fed no pointers, so fingers already on the screen are not
    // measured against an object selected later.
    gesture.Update({});
  }
  HandleKeys();
}

void PhotoBoothController::HandleKeys() {
  // While a text field takes input, keys belong to it: neither undo nor back is handled.
  const bool editing = engine::EventSystem::Current().TextReceiver() != nullptr;
  const bool pressed = engine::Input::GetKeyDown(engine::KeyCode::Escape) || engine::Input::GetKeyDown(engine::KeyCode::Back);
  // The key that ended a bubble's editing is that field's, not a step back.
  const bool wasEditing = std::exchange(editingLastFrame, editing);
  // If Escape ends the editing in this frame, editing is already false but wasEditing is still
  // true, so the key is ignored. From the next frame on both are false and a new press counts.
  if (editing || wasEditing) return;
  // Ctrl+Z takes back the last throw, as the undo button does.
  if (engine::Input::GetKeyDown(engine::KeyCode::Undo) && CanUndo() && !OverlayStack::AnyOpen()) Undo();
  if (!pressed) return;
  // The topmost message or panel closes first, as its close button would.
  if (OverlayStack::CloseTopmost()) return;
  // One press does one thing: with a panel open over the control bar, the first press closes the
  // panel, the second ends the control, and the third leaves the room.
  if (IsControlling()) {
    EndAvatarControl();
    return;
  }
  OnBack();
}

}  // namespace game
