#include "game/photo_booth/PhotoBoothScene.h"

#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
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
constexpr float kBarHeight = 330;

// A round button with its name under it, as on the dress-up screen.
engine::Button* Tool(GameObject* parent, const std::string& name, const std::string& sprite, Vector2 at,
                     const std::string& label, std::function<void()> action) {
  engine::Button* button = ui::NewButton(parent, name, sprite, at, {140, 140}, std::move(action));
  // The name sits on a light pill, so it reads over any room.
  engine::Image* pill = ui::NewImage(&button->GetGameObject(), "LabelBack", "white", {0, -96}, {190, 46});
  pill->SetColor({1, 1, 1, 0.78f});
  engine::Text* text = ui::NewText(&button->GetGameObject(), "Label", label, 30, {0, -96}, {186, 44});
  text->SetBestFit(true, 16, 30);
  return button;
}

GameObject* BottomBar(GameObject* canvas, const std::string& name) {
  GameObject* bar = ui::NewNode(canvas, name, {0, 0}, {1080, kBarHeight});
  engine::Transform& t = bar->GetTransform();
  t.SetAnchors({0.5f, 0}, {0.5f, 0});
  t.SetPivot({0.5f, 0});
  t.SetAnchoredPosition({0, 0});
  ui::NewPanelCard(bar, kBarHeight);
  return bar;
}

void BuildSideMenu(GameObject* canvas, PhotoBoothController* booth, BackgroundControl* background) {
  GameObject* side = ui::NewStretched(canvas, "SideMenu");
  booth->sideMenu = side;
  ui::NewButton(side, "BackButton", "buttonPink_back", {-450, 680}, {120, 120}, [booth] { booth->OnBack(); });
  // Under the banner at the top, above the bottom menu.
  GameObject* tools = ui::NewNode(side, "Tools", {440, 300}, {200, 900});
  engine::Button* camera = Tool(tools, "CameraButton", "button_camera", {0, 340}, ScreenLabel("Camera"), nullptr);
  booth->shareButton = camera->GetGameObject().AddComponent<ShareButton>();
  Tool(tools, "BackgroundButton", "button_background", {0, 130}, ScreenLabel("Background"),
       [background] { background->OnChangeBackground(); });
  Tool(tools, "DeleteAllButton", "button_trash", {0, -80}, ScreenLabel("Delete all"), [booth] { booth->OnDeleteAll(); });
  engine::Button* undo = Tool(tools, "UndoButton", "button_undo", {0, -290}, ScreenLabel("Undo"), [booth] { booth->Undo(); });
  booth->undoButton = &undo->GetGameObject();
}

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
      {"FemaleButton", "avatarIcon_female", "Female", [booth] { booth->ShowFemaleAvatarList(); }},
      {"MaleButton", "avatarIcon_male", "Male", [booth] { booth->ShowMaleAvatarList(); }},
      {"DecoButton", "button_decoration", "Decorations", [booth] { booth->ShowDecoList(); }},
      {"PetButton", "button_pet", "Pets", [booth] { booth->ShowPet(); }},
      {"EmoticonButton", "button_emoticon", "Emoticons", [booth] { booth->ShowEmoticon(); }},
      {"TextButton", "button_text", "Text bubbles", [booth] { booth->ShowTextBubble(); }},
  };
  float x = -450;
  for (const Entry& e : entries) {
    Tool(bar, e.name, e.sprite, {x, 30}, ScreenLabel(e.label), e.action);
    x += 180;
  }
}

engine::Slider* BuildScaleSlider(GameObject* parent) {
  engine::Image* track = ui::NewImage(parent, "ScaleSlider", "progress_track", {0, 140}, {760, 44});
  track->SetRaycastTarget(true);
  GameObject* object = &track->GetGameObject();
  engine::Image* fill = ui::NewImage(object, "Fill", "progress_fill", {}, {0, 0});
  fill->GetTransform().SetAnchors({0, 0}, {0, 1});
  fill->GetTransform().SetPivot({0, 0.5f});
  fill->GetTransform().SetSizeDelta({0, 0});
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
  bar->GetTransform().SetSizeDelta({1080, kBarHeight + 90});
  bar->GetTransform().GetChild(0)->SetSizeDelta({1080, kBarHeight + 90});
  booth->avatarControl = bar;
  engine::Slider* slider = BuildScaleSlider(bar);
  slider->onValueChanged.AddPersistentListener([booth](float) { booth->OnScaleChange(); });
  booth->scaleSlider = slider;
  GameObject* buttons = ui::NewNode(bar, "Buttons", {0, -60}, {1080, 200});
  booth->moveButton = Tool(buttons, "MoveButton", "moveMask", {-400, 20}, ScreenLabel("Move"), [booth] { booth->MoveAvatar(); });
  booth->rotateButton =
      Tool(buttons, "RotateButton", "rotateMask_disable", {-200, 20}, ScreenLabel("Rotate"), [booth] { booth->RotateAvatar(); });
  Tool(buttons, "FrontButton", "button_toFront", {0, 20}, ScreenLabel("To front"), [booth] { booth->BringToFront(); });
  // Dropping a dragged object on the trash asks first; tapping it throws the selected one away.
  engine::Button* trash = Tool(buttons, "TrashButton", "button_trash", {200, 20}, ScreenLabel("Trash"), [booth] { booth->TrashOut(); });
  auto* box = trash->GetGameObject().AddComponent<TrashBox>();
  box->throwAwayAction = [booth](GameObject* object) { booth->ThrowAway(object); };
  Tool(buttons, "DoneButton", "buttonPink_check", {400, 20}, ScreenLabel("Done"), [booth] { booth->EndAvatarControl(); });
}

DecoPanel* BuildDecoPanel(GameObject* canvas) {
  GameObject* root = ui::NewSlidingPanelRoot(canvas, "DecoPanel");
  auto* panel = root->AddComponent<DecoPanel>();
  panel->panelAnimation = root->GetComponent<engine::Animation>();
  GameObject* card = ui::NewPanelCard(root, 560);
  panel->title = ui::NewText(card, "Title", "", 56, {-60, 218}, {640, 90});
  ui::NewButton(card, "SwitchButton", "button_text", {-440, 214}, {110, 110}, [panel] { panel->OnSwitchMode(); });
  ui::NewButton(card, "CloseButton", "buttonPink_close", {456, 210}, {120, 120}, [panel] { panel->Close(); });
  engine::ScrollRect* scroll = ui::NewScrollView(card, "Items", {0, -50}, {1040, 320}, false, 0);
  GameObject* list = &scroll->content.Get()->GetGameObject();
  auto* row = list->GetComponent<engine::HorizontalLayoutGroup>();
  row->padding = {16, 16, 0, 0};
  row->childAlignment = engine::TextAnchor::MiddleLeft;
  panel->container = list;
  panel->scrollRect = scroll;
  return panel;
}

}  // namespace

void PhotoBoothScene::Register() {
  DressupTemplates::Register();
  PhotoBoothTemplates::Register();
}

void PhotoBoothScene::Build() {
  Register();
  PhotoBoothTemplates::RegisterCatalogueTextBubbles();
  // Saved avatars of both genders stand in a room.
  for (Gender gender : {Gender::Female, Gender::Male}) GameServices::NeedAtlas(DressupAtlasPath(gender));
  GameServices::NeedAtlas(RoomModel::kAtlasPath);
  GameObject* canvas = ui::NewCanvas("Canvas");
  auto* booth = canvas->AddComponent<PhotoBoothController>();
  auto* background = canvas->AddComponent<BackgroundControl>();
  background->bg = ui::NewBackground(canvas, kDefaultBackground);

  GameObject* room = ui::NewStretched(canvas, "AvatarContainer");
  booth->avatarContainer = room;
  GameObject* undo = ui::NewStretched(canvas, "UndoHolder");
  undo->SetActive(false);
  booth->undoHolder = undo;

  BuildSideMenu(canvas, booth, background);
  BuildButtonMenu(canvas, booth);
  BuildControlBar(canvas, booth);
  booth->decoPanel = BuildDecoPanel(canvas);
  booth->avatarSlotPanel = AvatarSlotPanelScreen::Build(canvas);
}

}  // namespace game
