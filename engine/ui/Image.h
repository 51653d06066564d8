#pragma once
// Image: draws a sprite in its rectangle, tinted by its colour; without a sprite it draws
// a plain rectangle of the colour. A filled image shows only part of the sprite, as a
// badge that drains or a bar that grows.
//
// A sliced image keeps its sprite's borders (the rounded corners of a card or a button)
// at their size and stretches only the middle, so one sprite serves cards of any size.
//
// Drawing is 1:1 (a plain blit) when the image sits unrotated at the sprite's native size
// and the sprite was baked for the output's density; anything else is drawn scaled.

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  // SliceBorder: the unstretched margins of a sliced sprite, in the sprite's units.
  struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
  };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Fill origins, by method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
  // Radial360 0 bottom, 1 right, 2 top, 3 left.
  enum OriginHorizontal { kOriginLeft = 0, kOriginRight = 1 };
  enum OriginVertical { kOriginBottom = 0, kOriginTop = 1 };
  enum Origin360 { kOrigin360Bottom = 0, kOrigin360Right = 1, kOrigin360Top = 2, kOrigin360Left = 3 };

  // The sprite is shared with its atlas; null draws a plain rectangle.
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

  Type GetType() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  // FillAmount: 0 shows nothing, 1 everything; values outside are clamped.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  // Radial fills turn clockwise by default.
  // Sliced images use the sprite's packed frame as the whole picture; the borders are
  // measured in it. The middle is left out when fillCenter is off (a frame).
  const SliceBorder& Border() const { return border_; }
  void SetBorder(const SliceBorder& border) { border_ = border; }
  bool FillCenter() const { return fillCenter_; }
  void SetFillCenter(bool fill) { fillCenter_ = fill; }

  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

  // PreserveAspect: the sprite keeps its proportions, fitted inside the rectangle and
  // placed by the rectangle's pivot.
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

  // SetNativeSize: the rectangle takes the sprite's untrimmed size in units (the anchors
  // close to a point, as a fixed size needs). Nothing happens without a sprite.
  void SetNativeSize();

  Vector2 PreferredSize() const override;
  void Draw(const DrawContext& context) override;

  // DrawRect: where the sprite's untrimmed image lies in the rectangle (aspect applied).
  Rect DrawRect(const Rect& rect) const;

 private:
  void DrawFilled(const DrawContext& context, const Rect& full, const Rect& inner, Color tint);
  void DrawSliced(const DrawContext& context, Color tint);

  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  SliceBorder border_;
  bool fillCenter_ = true;
};

}  // namespace engine
