/*
 * Assembles interface objects in layers: a placed or stretched node comes first, an image or label
 * goes on it, and buttons, scroll views and popups are composed from those. Images from NewImage
 * and labels start with raycasts off, and the pieces that must take touches switch them on
 * afterwards. Most functions hand back the main component rather than its object, so callers reach
 * the object through GetGameObject to add children.
 */
#include "game/ui/UiFactory.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/GameServices.h"
#include "game/core/SpriteModel.h"
#include "game/sound/ButtonSound.h"

namespace game::ui {

using engine::GameObject;
using engine::Vector2;

// A missing atlas gives a null sprite instead of a null dereference; callers here pass that null
// straight to SetSprite.
std::shared_ptr<engine::Sprite> UiSprite(const std::string& name) {
  std::shared_ptr<engine::SpriteAtlas> atlas = GameServices::LoadAtlas(SpriteModel::kUIAtlasPath);
  return atlas ? atlas->GetSprite(name) : nullptr;
}

GameObject* NewCanvas(const std::string& name, int sortingOrder, GameObject* parent) {
  GameObject* canvas = GameObject::Create(name, parent);
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
  return canvas;
}

GameObject* NewNode(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
  GameObject* node = GameObject::Create(name, parent);
  node->GetTransform().SetSizeDelta(size);
  node->GetTransform().SetAnchoredPosition(at);
  return node;
}

GameObject* NewStretched(GameObject* parent, const std::string& name) {
  GameObject* node = GameObject::Create(name, parent);
  node->GetTransform().Stretch();
  return node;
}

engine::Image* NewImage(GameObject* parent, const std::string& name, const std::string& spriteName, Vector2 at,
                        Vector2 size) {
  GameObject* node = NewNode(parent, name, at, size);
  auto* image = node->AddComponent<engine::Image>();
  image->SetSprite(UiSprite(spriteName));
  image->SetRaycastTarget(false);
  // One non-positive side is enough to discard both: {200, 0} gives the native size, not a width
  // of 200. This has to follow SetSprite, because the native size comes from the sprite.
  if (size.x <= 0 || size.y <= 0) image->SetNativeSize();
  return image;
}

engine::RawImage* NewBackground(GameObject* parent, const std::string& texturePath) {
  GameObject* node = NewStretched(parent, "Background");
  auto* image = node->AddComponent<engine::RawImage>();
  image->SetTexture(engine::Resources::LoadTexture(texturePath));
  image->SetRaycastTarget(false);
  return image;
}

engine::Text* NewText(GameObject* parent, const std::string& name, const std::string& text, int size, Vector2 at,
                      Vector2 box, engine::Color color, int smallest) {
  GameObject* node = NewNode(parent, name, at, box);
  auto* label = node->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  // With size 72 and smallest 0 the text fits between 36 and 72; the halving is integer division,
  // so 35 gives 17. A negative value other than kKeepSize also falls back to half.
  if (smallest != kKeepSize) label->SetBestFit(true, smallest > 0 ? smallest : size / 2, size);
  label->SetBold(true);
  label->SetColor(color);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetRaycastTarget(false);
  return label;
}

engine::Button* NewButton(GameObject* parent, const std::string& name, const std::string& spriteName, Vector2 at,
                          Vector2 size, std::function<void()> onClick, ButtonFeel feel) {
  engine::Image* face = NewImage(parent, name, spriteName, at, size);
  // NewImage turned raycasts off, and without them the face would catch no presses.
  face->SetRaycastTarget(true);
  auto* button = face->GetGameObject().AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  // An empty function is left out, since invoking an empty std::function throws
  // std::bad_function_call.
  if (onClick) button->onClick.AddPersistentListener(std::move(onClick));
  if (feel == ButtonFeel::Clicks) face->GetGameObject().AddComponent<ButtonSound>();
  return button;
}

engine::Button* NewToolButton(GameObject* parent, const std::string& name, const std::string& spriteName, Vector2 at,
                              const std::string& label, std::function<void()> onClick, const ToolLook& look) {
  engine::Button* button =
      NewButton(parent, name, spriteName, at, {look.size, look.size}, std::move(onClick), look.feel);
  GameObject* face = &button->GetGameObject();
  // Both sides must be positive, because NewImage would take a zero side as a request for the
  // sprite's native size and show a pill the look did not ask for.
  if (look.labelBacking.x > 0 && look.labelBacking.y > 0) {
    engine::Image* pill = NewImage(face, "LabelBack", "white", look.labelAt, look.labelBacking);
    pill->SetColor({1, 1, 1, 0.78f});
  }
  NewText(face, "Label", label, look.labelSize, look.labelAt, look.labelBox, kInk, look.labelSmallest);
  return button;
}

engine::Image* NewShade(GameObject* parent) {
  GameObject* node = NewStretched(parent, "Shade");
  // Built without NewImage, which would turn raycasts off and let touches through to the screen
  // behind.
  auto* shade = node->AddComponent<engine::Image>();
  shade->SetSprite(UiSprite("white"));
  shade->SetColor(kShade);
  return shade;
}

// Nests two objects: the view keeps the given size, clips and catches drags, while Content inside
// it is sized along the scroll axis by the fitter. Without a grid, Content has no layout group
// until the caller adds one, as NewScrollView does.
engine::ScrollRect* NewScrollArea(GameObject* parent, const std::string& name, Vector2 at, Vector2 size, bool vertical,
                                  std::optional<ScrollGrid> grid) {
  GameObject* view = NewNode(parent, name, at, size);
  view->AddComponent<engine::RectMask2D>();
  view->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});  // drags anywhere in the view scroll it
  GameObject* content = GameObject::Create("Content", view);
  engine::Transform& t = content->GetTransform();
  auto* fitter = content->AddComponent<engine::ContentSizeFitter>();
  if (vertical) {
    // Content spans the view's width and hangs from its top edge; the pivot at the top makes it
    // grow downward, so the first entries stay put.
    t.SetAnchors({0, 1}, {1, 1});
    t.SetPivot({0.5f, 1});
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  } else {
    // The same idea turned sideways: full height, pinned to the left edge and growing to the
    // right.
    t.SetAnchors({0, 0}, {0, 1});
    t.SetPivot({0, 0.5f});
    fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  }
  if (grid) {
    auto* cells = content->AddComponent<engine::GridLayoutGroup>();
    cells->cellSize = grid->cell;
    cells->spacing = {18, 18};
    // Three columns of cells 200 wide need 3 * 200 + 2 * 18 = 636 units, which the view's width
    // must hold, as that axis neither scrolls nor fits.
    cells->constraintCount = grid->lines;
    if (vertical) {
      cells->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
      cells->childAlignment = engine::TextAnchor::UpperCenter;
      cells->padding = {0, 0, grid->padding, grid->padding};
    } else {
      cells->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
      cells->childAlignment = engine::TextAnchor::MiddleLeft;
      cells->padding = {grid->padding, grid->padding, 0, 0};
    }
  }
  // On the stretched axis a zero delta means exactly the view's extent; on the other the fitter
  // supplies the length.
  t.SetSizeDelta({0, 0});
  t.SetAnchoredPosition({0, 0});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->content = &t;
  scroll->horizontal = !vertical;
  scroll->vertical = vertical;
  scroll->movementType = engine::ScrollRect::MovementType::Clamped;
  return scroll;
}

engine::ScrollRect* NewScrollView(GameObject* parent, const std::string& name, Vector2 at, Vector2 size,
                                  bool vertical, float spacing) {
  // No grid is passed, so the row or column layout added below is the only one on Content.
  engine::ScrollRect* scroll = NewScrollArea(parent, name, at, size, vertical);
  GameObject& content = scroll->content.Get()->GetGameObject();
  engine::HorizontalOrVerticalLayoutGroup* layout = nullptr;
  if (vertical) {
    layout = content.AddComponent<engine::VerticalLayoutGroup>();
  } else {
    layout = content.AddComponent<engine::HorizontalLayoutGroup>();
  }
  layout->spacing = spacing;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  return scroll;
}

GameObject* NewPopupRoot(GameObject* parent, const std::string& name) {
  GameObject* root = NewCanvas(name, kPopupSortingOrder, parent);
  // The shade stretches to this root, so the root must itself fill the parent for the dimming to
  // cover it.
  root->GetTransform().Stretch();
  NewShade(root);
  return root;
}

engine::Text* NewPopupTitle(GameObject* frame, const std::string& text, int size, engine::Color color) {
  return NewText(frame, "Title", text, size, kPopupTitleAt, kPopupTitleBox, color);
}

engine::Button* NewPopupCross(GameObject* frame, std::function<void()> onClose) {
  // The empty size keeps the sprite's own, and the default feel adds the click sound.
  return NewButton(frame, "CloseButton", "buttonPink_close", kPopupCrossAt, {}, std::move(onClose));
}

engine::Animation* NewPopupWindow(GameObject* root, const std::string& frameSprite, Vector2 at) {
  engine::Image* frame = NewImage(root, "Window", frameSprite, at);
  // The frame takes the touches that miss its buttons, so they never reach the shade.
  frame->SetRaycastTarget(true);
  // The animation sits on the window and not on the root, so its clips play on the frame while the
  // shade stays outside them.
  auto* clips = frame->GetGameObject().AddComponent<engine::Animation>();
  clips->AddLibraryClips({"ScaleOut", "ScaleIn"});
  return clips;
}

// Lives here because the header only forward declares Animation, yet its NewFramedPopup template
// needs the window's object.
GameObject* PopupFrameOf(engine::Animation* window) { return &window->GetGameObject(); }

}  // namespace game::ui
