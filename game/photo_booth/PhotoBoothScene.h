#pragma once
// PhotoBoothScene: the "PhotoBooth" scene — the room background, the placed objects, the
// bottom menu (avatars and items to bring in), the side menu (back, camera, background,
// delete all, undo), the control bar of a selected object, and the two sliding panels.
//
// Objects a script can name: /Canvas/Background, /Canvas/AvatarContainer/<placed> (an item by its name, "obj_01",
// an avatar by its slot, "femaleSlot0"; a text bubble by its name, with Text and Buttons),
// /Canvas/SideMenu/{BackButton,Tools/{CameraButton,BackgroundButton,DeleteAllButton,UndoButton}},
// /Canvas/ButtonMenu/{FemaleButton,MaleButton,DecoButton,PetButton,EmoticonButton,TextButton},
// /Canvas/AvatarControl/{ScaleSlider,Buttons/{MoveButton,RotateButton,FrontButton,TrashButton,DoneButton}},
// /Canvas/DecoPanelHolder/DecoPanel/Panel/{Title,CloseButton,SwitchButton,Items/Content/<item>},
// /Canvas/SlotPanelHolder/SlotPanel/Panel/{Label,Slots/Content/Slot<n>,CloseButton}.

namespace game {

class PhotoBoothScene {
 public:
  // Register: the templates the scene is made from.
  static void Register();
  // Build: makes the scene's root objects.
  static void Build();
};

}  // namespace game
