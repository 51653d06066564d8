#pragma once
// UiFactory: the one kit of small building blocks every screen template of the game is
// made of (a canvas, an image from the interface atlas, a label, a button with its face,
// a scroll view, a popup), so each factory reads top to bottom like its screen. Positions
// are anchored positions in the parent.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Animation;
class Button;
class GameObject;
class Image;
class RawImage;
class ScrollRect;
class Sprite;
class Text;
}  // namespace engine

namespace game::ui {

// The interface's palette, taken from the atlas art.
inline constexpr engine::Color kInk = engine::Color::FromRgba8(0x5A, 0x3E, 0x4B);
inline constexpr engine::Color kCream = engine::Color::FromRgba8(0xFC, 0xEE, 0xD3);
inline constexpr engine::Color kPink = engine::Color::FromRgba8(0xFF, 0x8F, 0xAB);
inline constexpr engine::Color kWhite = engine::Color::FromRgba8(0xFF, 0xFF, 0xFF);
// Labels on the pink buttons and headers: white there reads at under 2:1, this deep berry
// at 5:1.
inline constexpr engine::Color kOnPink = engine::Color::FromRgba8(0x6B, 0x23, 0x40);
inline constexpr engine::Color kShade = engine::Color::FromRgba8(0x2A, 0x18, 0x22, 0xA0);

// UiSprite: the named sprite of "UIAtlas"; null (logged once by the loader) when missing.
std::shared_ptr<engine::Sprite> UiSprite(const std::string& name);

// NewCanvas: a screen-space root canvas drawn in `sortingOrder`.
engine::GameObject* NewCanvas(const std::string& name, int sortingOrder = 0, engine::GameObject* parent = nullptr);
// NewNode: an empty rectangle of `size` at `at`.
engine::GameObject* NewNode(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                            engine::Vector2 size);
// NewStretched: a rectangle filling its parent.
engine::GameObject* NewStretched(engine::GameObject* parent, const std::string& name);
// NewImage: an image of the UIAtlas sprite `spriteName`; a zero size takes the sprite's own.
// It does not catch touches unless made a raycast target.
engine::Image* NewImage(engine::GameObject* parent, const std::string& name, const std::string& spriteName,
                        engine::Vector2 at, engine::Vector2 size = {});
// NewBackground: a whole background texture filling the parent.
engine::RawImage* NewBackground(engine::GameObject* parent, const std::string& texturePath);
// NewText: a label of `box`, centred, wrapping, shrinking to fit from `size` down to half.
engine::Text* NewText(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                      engine::Vector2 at, engine::Vector2 box, engine::Color color = kInk);
// NewButton: a button whose face is the UIAtlas sprite `spriteName` (own size when `size`
// is zero); `onClick` (may be empty) is a persistent listener.
engine::Button* NewButton(engine::GameObject* parent, const std::string& name, const std::string& spriteName,
                          engine::Vector2 at, engine::Vector2 size, std::function<void()> onClick);
// NewShade: a full-screen dimming image that swallows touches to what is behind it.
engine::Image* NewShade(engine::GameObject* parent);

// The blocks of the dress-up screen and its templates. Their sprites come through the
// game's sprite model (SpriteModel), which the models share and tests can fill in.
// NewCard: the sprite at its own size, catching touches (a tile, a panel card, a tool
// face); a missing sprite leaves a plain rectangle of `fallbackSize` rather than nothing.
engine::GameObject* NewCard(engine::GameObject* parent, const std::string& name, const std::string& spriteName,
                            engine::Vector2 at = {}, engine::Vector2 fallbackSize = {100, 100});
// NewCardButton: a card (150 units when its sprite is missing) that runs `onClick` when
// pressed; it keeps its colours and makes no sound of its own.
engine::GameObject* NewCardButton(engine::GameObject* parent, const std::string& name, const std::string& spriteName,
                                  engine::Vector2 at, std::function<void()> onClick);
// NewLabel: a centred bold text of one size in `box`, in ink, never shrunk.
engine::Text* NewLabel(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                       engine::Vector2 at, engine::Vector2 box);

// NewScrollView: a clipped scroll view of `size` whose content (a vertical or horizontal
// layout with `spacing`) grows with its entries; drags anywhere in the view scroll it.
engine::ScrollRect* NewScrollView(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                                  engine::Vector2 size, bool vertical, float spacing);
// NewScrollArea: the same view with a content that only grows (scroll->content); the
// caller puts the layout of its choice (a grid, a padded row) on it.
engine::ScrollRect* NewScrollArea(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                                  engine::Vector2 size, bool vertical);
// NewPopupRoot: the root of a popup made at the top of a scene: a canvas above the
// screen's (kPopupSortingOrder) with a dimming shade.
inline constexpr int kPopupSortingOrder = 50;
engine::GameObject* NewPopupRoot(engine::GameObject* parent, const std::string& name);
// The tall popup frame's places: the title in its pink header and the close cross.
inline constexpr engine::Vector2 kPopupTitleAt{0, 485};
inline constexpr engine::Vector2 kPopupTitleBox{700, 110};
inline constexpr engine::Vector2 kPopupCrossAt{400, 500};
// NewPopupCross: the close cross at the top right of a popup frame, running `onClose`,
// or closing `popup` (any popup with OnClose) for as long as it lives.
engine::Button* NewPopupCross(engine::GameObject* frame, std::function<void()> onClose);
template <class Popup>
engine::Button* NewPopupCross(engine::GameObject* frame, Popup* popup) {
  engine::Ref<Popup> self = popup;
  return NewPopupCross(frame, [self] {
    if (Popup* p = self.Get()) p->OnClose();
  });
}
// NewPopupWindow: a popup's window at the centre of `root` on the UIAtlas frame
// `frameSprite` (own size), with the popup clips "ScaleOut" and "ScaleIn" on it.
engine::Animation* NewPopupWindow(engine::GameObject* root, const std::string& frameSprite, engine::Vector2 at = {});
// NewFramedPopup: a popup root with its window on the tall "popup_frame" and the popup
// component `T` driving that window (its panelAnimation).
template <class T>
struct FramedPopup {
  engine::GameObject* root;
  engine::GameObject* frame;
  T* popup;
};
engine::GameObject* PopupFrameOf(engine::Animation* window);  // the window's own object
template <class T>
FramedPopup<T> NewFramedPopup(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* root = NewPopupRoot(parent, name);
  engine::Animation* window = NewPopupWindow(root, "popup_frame");
  auto* popup = root->AddComponent<T>();
  popup->panelAnimation = window;
  return {root, PopupFrameOf(window), popup};
}

}  // namespace game::ui
