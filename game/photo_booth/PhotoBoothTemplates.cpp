/*
 * Supplies the builders that the template registry calls to make the photo booth's placed objects,
 * panel entries and text bubbles. Registering stores a builder under a path and builds nothing;
 * the objects come into being when a template is instantiated. Each builder creates a root under
 * the given parent, adds the components, wires them to one another and returns the root. Register
 * covers the fixed templates only, so the bubbles need one of the two other calls before they can
 * be instantiated.
 */
#include "game/photo_booth/PhotoBoothTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/localization/ScreenLabels.h"
#include "game/model/MainGameModel.h"
#include "game/photo_booth/AvatarControl.h"
#include "game/photo_booth/DragObject.h"
#include "game/photo_booth/InputTextBubble.h"
#include "game/photo_booth/PhotoBoothController.h"
#include "game/photo_booth/RoomButton.h"
#include "game/photo_booth/RoomModel.h"
#include "game/ui/SimpleImage.h"
#include "game/ui/UiFactory.h"

namespace game {
namespace {

using engine::GameObject;

// The part of a bubble picture that holds its text (the bubbles are 520 x 380).
constexpr engine::Vector2 kTextBox{380, 210};
constexpr engine::Vector2 kTextAt{0, 14};

// A placed object's root: the booth's controls find it here; its content is its first child.
GameObject* BuildDecoItem(GameObject* parent) {
  GameObject* root = GameObject::Create("DecoItem", parent);
  root->GetTransform().SetSizeDelta({0, 0});
  root->AddComponent<AvatarControl>();
  return root;
}

// An item panel entry: the picture is the entry's own image, and the whole entry is its button.
GameObject* BuildRoomButton(GameObject* parent) {
  GameObject* root = GameObject::Create("RoomButton", parent);
  // The width of 300 is only a starting value. RoomButton::SetContent replaces it with the fitted
  // picture's width plus 40: a drawn part of 400 x 600 shrinks to 200 x 300 and gives an entry of
  // 240 x 300.
  root->GetTransform().SetSizeDelta({300, RoomButton::kEntryHeight});
  auto* image = root->AddComponent<engine::Image>();
  image->SetPreserveAspect(true);
  auto* button = root->AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  // SetContent writes the entry's preferred size here and skips that step when the component is
  // absent.
  root->AddComponent<engine::LayoutElement>();
  root->AddComponent<RoomButton>();
  return root;
}

// The name is both the object's name and the key of its picture in the room sprites. The picture
// is looked up at each build, not when the template is registered.
GameObject* BuildTextBubble(GameObject* parent, const std::string& name) {
  GameObject* root = GameObject::Create(name, parent);
  auto* picture = root->AddComponent<engine::Image>();
  if (SpritePtr sprite = MainGameModel::Instance().GetSpriteBy(MainGameModel::Room, name)) {
    picture->SetSprite(sprite);
    picture->SetNativeSize();
  } else {
    // Without a picture the bubble still gets the usual bubble size, so the text box fits inside
    // it.
    root->GetTransform().SetSizeDelta({520, 380});
  }
  GameObject* textObject = ui::NewNode(root, "Text", kTextAt, kTextBox);
  auto* text = textObject->AddComponent<engine::Text>();
  text->SetFontSize(52);
  // Long text shrinks from 52 down to 22 to stay inside the text box.
  text->SetBestFit(true, 22, 52);
  text->SetBold(true);
  text->SetColor(ui::kInk);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetRaycastTarget(false);
  engine::Text* hint = ui::NewText(root, "Placeholder", ScreenLabel("Tap to type"), 40, kTextAt, kTextBox);
  hint->SetColor({ui::kInk.r, ui::kInk.g, ui::kInk.b, 0.45f});

  auto* field = root->AddComponent<engine::InputField>();
  field->SetTransition(engine::Selectable::Transition::None);
  field->SetTextComponent(text);
  field->SetPlaceholder(hint);
  field->SetCharacterLimit(InputTextBubble::kCharacterLimit);
  root->AddComponent<DragObject>();
  root->AddComponent<AvatarControl>();
  auto* bubble = root->AddComponent<InputTextBubble>();
  // The captured pointer stays good for the listener's use because field and bubble sit on the
  // same object.
  field->onEndEdit.AddPersistentListener([bubble](const std::string&) { bubble->OnEndEdit(); });

  GameObject* buttons = ui::NewNode(root, "Buttons", {}, {0, 0});
  // Takes on the bubble's own size, which varies with the picture, so the button's corner anchor
  // below is the bubble's corner.
  buttons->GetTransform().Stretch();
  engine::Button* remove = ui::NewButton(buttons, "DeleteButton", "buttonPink_close", {0, 0}, {90, 90},
                                         [bubble] { bubble->DeleteObject(); });
  engine::Transform& t = remove->GetTransform();
  t.SetAnchors({1, 1}, {1, 1});
  t.SetAnchoredPosition({-40, -40});
  bubble->buttonContainer = buttons;
  return root;
}

}  // namespace

void PhotoBoothTemplates::Register() {
  engine::Templates::Register(PhotoBoothController::kDecoItemPath, BuildDecoItem);
  ui::RegisterSimpleImage();
  engine::Templates::Register(RoomButton::kPath, BuildRoomButton);
}

void PhotoBoothTemplates::RegisterTextBubbles(const std::vector<std::string>& bubbleNames) {
  for (const std::string& name : bubbleNames) {
    // An empty name would register a template under the bare prefix.
    if (name.empty()) continue;
    // The name is captured by value: the builder runs long after the loop and its reference are
    // gone.
    engine::Templates::Register(InputTextBubble::kPathPrefix + name,
                                [name](GameObject* parent) { return BuildTextBubble(parent, name); });
  }
}

void PhotoBoothTemplates::RegisterCatalogueTextBubbles() {
  std::vector<std::string> names;
  // Names go through the same CleanName that panel entries use, so a sprite called "txtB_01_trim"
  // is registered under "txtB_01".
  for (const SpritePtr& sprite : MainGameModel::Instance().GetRoomItemByCategory(RoomModel::TEXTBUBLE))
    if (sprite != nullptr) names.push_back(RoomButton::CleanName(sprite->name));
  RegisterTextBubbles(names);
}

}  // namespace game
