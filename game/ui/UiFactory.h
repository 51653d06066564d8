#pragma once
// UiFactory: the one kit of small building blocks every screen template of the game is
// made of (a canvas, an image from the interface atlas, a label, a button with its face,
// a round tool button with its name, a scroll view or grid, a popup, and Bind for the
// callbacks a screen wires), so each factory reads top to bottom like its screen.
// Positions are anchored positions in the parent.

#include <functional>
#include <memory>
#include <optional>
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

// UiSprite: the named sprite of "UIAtlas" (through GameServices, which tests can fill);
// null (logged once by the loader) when missing.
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
// NewText: a bold label of `box`, centred, wrapping, that shrinks to fit from `size` down to
// `smallest` (0: half of `size`; kKeepSize: it never shrinks).
inline constexpr int kKeepSize = -1;
engine::Text* NewText(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                      engine::Vector2 at, engine::Vector2 box, engine::Color color = kInk, int smallest = 0);
// ButtonFeel: whether a button plays the click when pressed (its face darkens either way);
// the dress-up screen's buttons are silent, as they always were.
enum class ButtonFeel { Clicks, Silent };
// NewButton: a button whose face is the UIAtlas sprite `spriteName` (own size when `size`
// is zero); `onClick` (may be empty) is a persistent listener.
engine::Button* NewButton(engine::GameObject* parent, const std::string& name, const std::string& spriteName,
                          engine::Vector2 at, engine::Vector2 size, std::function<void()> onClick,
                          ButtonFeel feel = ButtonFeel::Clicks);
// ToolLook: how a screen draws its round tool buttons: the face, and the name under it.
struct ToolLook {
  float size = 140;
  int labelSize = 34;
  int labelSmallest = 0;  // as NewText's `smallest`
  engine::Vector2 labelAt{0, -96};
  engine::Vector2 labelBox{240, 48};
  // A light pill of this size behind the name, so that it reads over any picture; zero: none.
  engine::Vector2 labelBacking{};
  ButtonFeel feel = ButtonFeel::Clicks;
};
// NewToolButton: a round button of `spriteName` with `label` under it ("Label", after a
// "LabelBack" pill when the look has one).
engine::Button* NewToolButton(engine::GameObject* parent, const std::string& name, const std::string& spriteName,
                              engine::Vector2 at, const std::string& label, std::function<void()> onClick,
                              const ToolLook& look);
// NewShade: a full-screen dimming image that swallows touches to what is behind it.
engine::Image* NewShade(engine::GameObject* parent);

// Bind: `action` of `target` for as long as the target lives, and nothing once it is gone
// (a listener or callback may outlive the component it calls).
template <class T, class Owner, class... Args>
std::function<void(Args...)> Bind(T* target, void (Owner::*action)(Args...)) {
  engine::Ref<T> self = target;
  return [self, action](Args... args) {
    if (T* p = self.Get()) (p->*action)(args...);
  };
}

// NewScrollView: a clipped scroll view of `size` whose content (a vertical or horizontal
// layout with `spacing`) grows with its entries; drags anywhere in the view scroll it.
engine::ScrollRect* NewScrollView(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                                  engine::Vector2 size, bool vertical, float spacing);
// ScrollGrid: the grid of a scroll area: cells of `cell` units 18 apart, `lines` columns
// (a vertical scroll) or rows (a horizontal one), starting at the top centre or the middle
// left, with `padding` units before the first line and after the last.
struct ScrollGrid {
  engine::Vector2 cell;
  int lines = 1;
  float padding = 12;
};
// NewScrollArea: the same view with a content that only grows (scroll->content): laid out
// as `grid` when there is one, else by the layout of the caller's choice (a padded row).
engine::ScrollRect* NewScrollArea(engine::GameObject* parent, const std::string& name, engine::Vector2 at,
                                  engine::Vector2 size, bool vertical, std::optional<ScrollGrid> grid = std::nullopt);
// NewPopupRoot: the root of a popup made at the top of a scene: a canvas above the
// screen's (kPopupSortingOrder) with a dimming shade.
inline constexpr int kPopupSortingOrder = 50;
engine::GameObject* NewPopupRoot(engine::GameObject* parent, const std::string& name);
// The tall popup frame's places: the title in its pink header and the close cross.
inline constexpr engine::Vector2 kPopupTitleAt{0, 485};
inline constexpr engine::Vector2 kPopupTitleBox{700, 110};
inline constexpr engine::Vector2 kPopupCrossAt{400, 500};
// NewPopupTitle: the label "Title" in the header of a tall popup frame.
engine::Text* NewPopupTitle(engine::GameObject* frame, const std::string& text, int size, engine::Color color = kInk);
// NewPopupCross: the close cross at the top right of a popup frame, running `onClose`,
// or closing `popup` (any popup with OnClose) for as long as it lives.
engine::Button* NewPopupCross(engine::GameObject* frame, std::function<void()> onClose);
template <class Popup>
engine::Button* NewPopupCross(engine::GameObject* frame, Popup* popup) {
  return NewPopupCross(frame, Bind(popup, &Popup::OnClose));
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
