#pragma once
// PhotoBoothController: the "PhotoBooth" scene. The player places saved avatars,
// decorations, pets, emoticons and text bubbles on the room background, selects a placed
// object to move, rotate, scale, bring to the front or throw away, clears the room (one
// step of either can be undone), and photographs it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/dressup/AvatarSlot.h"
#include "game/photo_booth/TwoFingerGesture.h"

namespace engine {
class Button;
class GameObject;
class Slider;
struct Sprite;
}  // namespace engine

namespace game {

class AvatarControl;
class AvatarSlotPanel;
class DecoPanel;
class ShareButton;

class PhotoBoothController : public engine::Component {
 public:
  static constexpr const char* kNoNeedShowHowTodo = "kNoNeedShowHowTodo";
  static constexpr int noNeedShowHowTodoId = 999;
  static constexpr int maxAvatarOnScene = 10;
  // All placed objects together; a phone draws this many comfortably at 30 frames a second.
  static constexpr int kMaxObjectsOnScene = 60;
  // The scale slider's range, which is also every scale a pinch or the wheel can reach.
  static constexpr float kMinScale = 0.3f;
  static constexpr float kMaxScale = 3.0f;
  static constexpr const char* kDecoItemPath = "Room/DecoItem";
  static constexpr const char* kAvatarPath = "Dressup/AvatarView";

  engine::Ref<engine::GameObject> avatarContainer;
  engine::Ref<AvatarSlotPanel> avatarSlotPanel;
  engine::Ref<DecoPanel> decoPanel;
  engine::Ref<engine::GameObject> avatarControl;
  engine::Ref<engine::Slider> scaleSlider;
  engine::Ref<engine::GameObject> buttonMenu;
  engine::Ref<engine::GameObject> sideMenu;
  engine::Ref<engine::Button> moveButton;
  engine::Ref<engine::Button> rotateButton;
  engine::Ref<ShareButton> shareButton;
  engine::Ref<AvatarControl> latestSelectObject;
  // Where thrown-away objects wait for an undo (inactive, so they are neither drawn nor touched).
  engine::Ref<engine::GameObject> undoHolder;
  engine::Ref<engine::GameObject> undoButton;

  void ShowFemaleAvatarList();
  void ShowMaleAvatarList();
  void ShowDecoList();
  void ShowEmoticon();
  void ShowPet();
  void ShowTextBubble();
  void MoveAvatar();
  void RotateAvatar();
  void OnScaleChange();
  void EndAvatarControl();
  void TrashOut();
  void OnDeleteAll();
  void OnBack();
  // BringToFront: the selected object is drawn over every other one.
  void BringToFront();
  // Undo: brings back what the last trash or delete-all threw away.
  void Undo();
  bool CanUndo() const;

  // The placing steps (the panels' choices); each answers the object placed, or null.
  AvatarControl* PlaceAvatar(const AvatarSlot& slot);
  AvatarControl* PlaceItem(const std::shared_ptr<engine::Sprite>& sprite);
  AvatarControl* PlaceTextBubble(const std::shared_ptr<engine::Sprite>& sprite);
  // Select: the tapped idle object becomes the selected one, in moving mode.
  void Select(AvatarControl* tapped);
  // ThrowAway: the placed object holding `object` goes (into the undo step).
  void ThrowAway(engine::GameObject* object);
  // SetSelectedScale: scales the selected object within the slider's range and shows it
  // on the slider without running its change handler.
  void SetSelectedScale(float scale);

  bool IsControlling() const;
  AvatarControl* Selected() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  // After the internet check: the gender's saved avatars, or the item panel in `mode`.
  void ShowAvatarList(Gender gender);
  void ShowItems(const std::string& mode);
  void EnableMenuButtons(bool state);
  void OnAvatarControl(bool state);
  void ShowHowTo();
  void BeforePhoto();
  void AfterPhoto();
  bool RoomForMore(bool avatar) const;
  int CountPlaced(bool avatarsOnly) const;
  void ClearSelection();
  void Stash(std::vector<engine::GameObject*> objects);
  void DropStash();
  void RefreshUndoButton();
  // HandleKeys: Escape (or the back key) closes the topmost overlay, ends the control or
  // leaves; Ctrl+Z undoes the last throw.
  void HandleKeys();

  struct StashedObject {
    engine::Ref<engine::GameObject> object;
    int index = 0;
  };
  std::vector<StashedObject> stash;
  bool wasControllingBeforePhoto = false;
  // The bubbles' delete crosses the photo hid, shown again after it.
  std::vector<engine::Ref<engine::GameObject>> hiddenForPhoto;
  bool editingLastFrame = false;
  TwoFingerGesture gesture;
};

}  // namespace game
