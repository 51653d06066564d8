/*
 * Builds the photo room's canvas in code and hands its parts to PhotoBoothController, which does
 * the work once the scene runs. Register makes the templates known; Build then requests the
 * atlases and creates the room, the menus, the control bar and the panels. Creation order is also
 * drawing order among the canvas's children, so the placed objects lie over the background and
 * under all controls. Each builder stores what it makes in the controller's references, and button
 * actions are bound to plain pointers to components on the same canvas.
 */
#include "game/photo_booth/PhotoBoothScene.h"

#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/camera/ShareButton.h"
#include "game/core/GameServices.h"
#include "game/core/Gender.h"
#include "game/dressup/AvatarSlotPanel.h"
#include "game/dressup/AvatarSlotPanelScreen.h"
#include "game/dressup/DressupTemplates.h"
#include "game/localization/ScreenLabels.h"
#include "game/photo_booth/BackgroundControl.h"
#include "game/photo_booth/DecoPanel.h"
#include "game/photo_booth/PhotoBoothController.h"
#include "game/photo_booth/PhotoBoothTemplates.h"
#include "game/photo_booth/RoomModel.h"
#include "game/photo_booth/TrashBox.h"
#include "game/ui/SlidingPanel.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;

constexpr const char* kDefaultBackground = "Room/Backgrounds/bg_01";
// Shared by the button menu and the control bar; the control bar adds 90 to it for its slider.
constexpr float kBarHeight = 330;

// The round tool buttons; each name sits on a light pill, so it reads over any room.
constexpr ui::ToolLook kTool{140, 30, 16, {0, -96}, {186, 44}, {190, 46}};

// Anchors and pivot both sit at the bottom centre, so position 0 rests the bar on the lower screen
// edge and extra height grows upward. The position is set again last because it is measured from
// the anchors, which have just changed. The card is the bar's first child, and BuildControlBar
// relies on that.
GameObject* BottomBar(GameObject* canvas, const std::string& name) {
  GameObject* bar = ui::NewNode(canvas, name, {0, 0}, {1080, kBarHeight});
  engine::Transform& t = bar->GetTransform();
  t.SetAnchors({0.5f, 0}, {0.5f, 0});
  t.SetPivot({0.5f, 0});
  t.SetAnchoredPosition({0, 0});
  ui::NewPanelCard(bar, kBarHeight);
  return bar;
}

// Everything here hangs under one stretched node, so the controller hides the back button and the
// tools together by switching off sideMenu.
void BuildSideMenu(GameObject* canvas, PhotoBoothController* booth, BackgroundControl* background) {
  GameObject* side = ui::NewStretched(canvas, "SideMenu");
  booth->sideMenu = side;
  ui::NewButton(side, "BackButton", "buttonPink_back", {-450, 680}, {120, 120},
                ui::Bind(booth, &PhotoBoothController::OnBack));
  // Under the banner at the top, above the bottom menu.
  GameObject* tools = ui::NewNode(side, "Tools", {440, 300}, {200, 900});
  // The camera gets no action of its own; the ShareButton added below takes that part. The
  // controller's Start then gives it the steps to run before and after the photo.
  engine::Button* camera =
      ui::NewToolButton(tools, "CameraButton", "button_camera", {0, 340}, ScreenLabel("Camera"), nullptr, kTool);
  booth->shareButton = camera->GetGameObject().AddComponent<ShareButton>();
  ui::NewToolButton(tools, "BackgroundButton", "button_background", {0, 130}, ScreenLabel("Background"),
                    ui::Bind(background, &BackgroundControl::OnChangeBackground), kTool);
  ui::NewToolButton(tools, "DeleteAllButton", "button_trash", {0, -80}, ScreenLabel("Delete all"),
                    ui::Bind(booth, &PhotoBoothController::OnDeleteAll), kTool);
  engine::Button* undo = ui::NewToolButton(tools, "UndoButton", "button_undo", {0, -290}, ScreenLabel("Undo"),
                                           ui::Bind(booth, &PhotoBoothController::Undo), kTool);
  // Kept so that RefreshUndoButton can show the button only while there is something to bring
  // back.
  booth->undoButton = &undo->GetGameObject();
}

// Each entry ties a button to one of the controller's list methods. The label is the English text
// given to ScreenLabel, while the name identifies the node.
void BuildButtonMenu(GameObject* canvas, PhotoBoothController* booth) {
  GameObject* bar = BottomBar(canvas, "ButtonMenu");
  booth->buttonMenu = bar;
  struct Entry {
    const char* name;
    const char* sprite;
    const char* label;
    std::function<void()> action;
  };
  const Entry entries[] = {
      {"FemaleButton", "avatarIcon_female", "Female", ui::Bind(booth, &PhotoBoothController::ShowFemaleAvatarList)},
      {"MaleButton", "avatarIcon_male", "Male", ui::Bind(booth, &PhotoBoothController::ShowMaleAvatarList)},
      {"DecoButton", "button_decoration", "Decorations", ui::Bind(booth, &PhotoBoothController::ShowDecoList)},
      {"PetButton", "button_pet", "Pets", ui::Bind(booth, &PhotoBoothController::ShowPet)},
      {"EmoticonButton", "button_emoticon", "Emoticons", ui::Bind(booth, &PhotoBoothController::ShowEmoticon)},
      {"TextButton", "button_text", "Text bubbles", ui::Bind(booth, &PhotoBoothController::ShowTextBubble)},
  };
  // Six buttons in steps of 180 land at -450, -270, -90, 90, 270 and 450, centred on the 1080 wide
  // bar. A seventh would land at 630, beyond the bar's edge at 540, so adding one means choosing a
  // new start and step.
  float x = -450;
  for (const Entry& e : entries) {
    ui::NewToolButton(bar, e.name, e.sprite, {x, 30}, ScreenLabel(e.label), e.action, kTool);
    x += 180;
  }
}

// Track, fill and handle are plain images; the Slider on the track ties them together. The range
// is not set here but in the controller's Start.
engine::Slider* BuildScaleSlider(GameObject* parent) {
  engine::Image* track = ui::NewImage(parent, "ScaleSlider", "progress_track", {0, 140}, {760, 44});
  // The track has to be a raycast target so that touches beside the handle reach the slider's
  // object.
  track->SetRaycastTarget(true);
  GameObject* object = &track->GetGameObject();
  engine::Image* fill = ui::NewImage(object, "Fill", "progress_fill", {}, {0, 0});
  // Pinned to the track's left edge over its full height, with no width of its own to begin with.
  fill->GetTransform().SetAnchors({0, 0}, {0, 1});
  fill->GetTransform().SetPivot({0, 0.5f});
  fill->GetTransform().SetSizeDelta({0, 0});
  // Created after the fill, so it is drawn on top of it. At 84 it stands well above the 44 high
  // track and is easier to grab.
  engine::Image* knob = ui::NewImage(object, "Handle", "slider_knob", {}, {84, 84});
  auto* slider = object->AddComponent<engine::Slider>();
  slider->SetFillRect(&fill->GetTransform());
  slider->SetHandleRect(&knob->GetTransform());
  ui::NewImage(parent, "SmallIcon", "glyph_avatar", {-440, 140}, {50, 50});
  ui::NewImage(parent, "BigIcon", "glyph_avatar", {440, 140}, {80, 80});
  return slider;
}

void BuildControlBar(GameObject* canvas, PhotoBoothController* booth) {
  GameObject* bar = BottomBar(canvas, "AvatarControl");
  // The slider row needs 90 more, so the bar becomes 420 high. Child 0 is the card made by
  // BottomBar; it is resized too, or the background would end below the slider.
  bar->GetTransform().SetSizeDelta({1080, kBarHeight + 90});
  bar->GetTransform().GetChild(0)->SetSizeDelta({1080, kBarHeight + 90});
  booth->avatarControl = bar;
  engine::Slider* slider = BuildScaleSlider(bar);
  // The value passed in is ignored because OnScaleChange reads the slider itself. Scales set by a
  // pinch or the wheel do not come through here, as they are set without notifying.
  slider->onValueChanged.AddPersistentListener([booth](float) { booth->OnScaleChange(); });
  booth->scaleSlider = slider;
  GameObject* buttons = ui::NewNode(bar, "Buttons", {0, -60}, {1080, 200});
  // Move starts with its active sprite and Rotate with the disabled one, matching the moving mode
  // in which Select opens this bar.
  booth->moveButton = ui::NewToolButton(buttons, "MoveButton", "moveMask", {-400, 20}, ScreenLabel("Move"),
                                        ui::Bind(booth, &PhotoBoothController::MoveAvatar), kTool);
  booth->rotateButton =
      ui::NewToolButton(buttons, "RotateButton", "rotateMask_disable", {-200, 20}, ScreenLabel("Rotate"),
                        ui::Bind(booth, &PhotoBoothController::RotateAvatar), kTool);
  ui::NewToolButton(buttons, "FrontButton", "button_toFront", {0, 20}, ScreenLabel("To front"),
                    ui::Bind(booth, &PhotoBoothController::BringToFront), kTool);
  // Dropping a dragged object on the trash asks first; tapping it throws the selected one away.
  engine::Button* trash = ui::NewToolButton(buttons, "TrashButton", "button_trash", {200, 20}, ScreenLabel("Trash"),
                                            ui::Bind(booth, &PhotoBoothController::TrashOut), kTool);
  auto* box = trash->GetGameObject().AddComponent<TrashBox>();
  // The box may report any part of a placed object; ThrowAway finds the placed object that holds
  // it.
  box->throwAwayAction = [booth](GameObject* object) { booth->ThrowAway(object); };
  ui::NewToolButton(buttons, "DoneButton", "buttonPink_check", {400, 20}, ScreenLabel("Done"),
                    ui::Bind(booth, &PhotoBoothController::EndAvatarControl), kTool);
}

// Only builds and wires the panel. What a tap on an item does is decided in the controller's
// Start, which sets the panel's callbacks.
DecoPanel* BuildDecoPanel(GameObject* canvas) {
  GameObject* root = ui::NewSlidingPanelRoot(canvas, "DecoPanel");
  auto* panel = root->AddComponent<DecoPanel>();
  // Taken from the root rather than added, so the root has to come from NewSlidingPanelRoot.
  panel->panelAnimation = root->GetComponent<engine::Animation>();
  GameObject* card = ui::NewPanelCard(root, 560);
  // Left empty here, since one panel serves every item mode.
  panel->title = ui::NewText(card, "Title", "", 56, {-60, 218}, {640, 90});
  ui::NewButton(card, "SwitchButton", "button_text", {-440, 214}, {110, 110},
                ui::Bind(panel, &DecoPanel::OnSwitchMode));
  ui::NewButton(card, "CloseButton", "buttonPink_close", {456, 210}, {120, 120}, ui::Bind(panel, &DecoPanel::Close));
  engine::ScrollRect* scroll = ui::NewPanelRow(card, "Items", 320, 0);
  panel->container = &scroll->content.Get()->GetGameObject();
  panel->scrollRect = scroll;
  return panel;
}

}  // namespace

// The controller creates placed objects by template path while the scene runs, so the templates
// must be known before the player can place anything. Build calls this itself; nobody has to do it
// beforehand.
void PhotoBoothScene::Register() {
  DressupTemplates::Register();
  PhotoBoothTemplates::Register();
}

void PhotoBoothScene::Build() {
  Register();
  // PlaceTextBubble refuses a shape whose template is not registered, so this has to happen before
  // the item panel can offer one.
  PhotoBoothTemplates::RegisterCatalogueTextBubbles();
  // Saved avatars of both genders stand in a room.
  for (Gender gender : {Gender::Female, Gender::Male}) GameServices::NeedAtlas(DressupAtlasPath(gender));
  GameServices::NeedAtlas(RoomModel::kAtlasPath);
  GameObject* canvas = ui::NewCanvas("Canvas");
  // Added first so the builders below have somewhere to store their parts. The controller's Start
  // skips references that are still empty, so all of them must be filled before it runs.
  auto* booth = canvas->AddComponent<PhotoBoothController>();
  auto* background = canvas->AddComponent<BackgroundControl>();
  background->bg = ui::NewBackground(canvas, kDefaultBackground);

  // Created after the background and before the menus, which places the objects between the two.
  GameObject* room = ui::NewStretched(canvas, "AvatarContainer");
  booth->avatarContainer = room;
  GameObject* undo = ui::NewStretched(canvas, "UndoHolder");
  // Inactive from the outset, so an object disappears from the room merely by being moved under
  // it.
  undo->SetActive(false);
  booth->undoHolder = undo;

  BuildSideMenu(canvas, booth, background);
  BuildButtonMenu(canvas, booth);
  BuildControlBar(canvas, booth);
  // The panels come last and so cover the menus and the control bar when they open.
  booth->decoPanel = BuildDecoPanel(canvas);
  booth->avatarSlotPanel = AvatarSlotPanelScreen::Build(canvas);
}

}  // namespace game
