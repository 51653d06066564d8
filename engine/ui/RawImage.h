#pragma once
// RawImage: draws a whole texture (or the part uvRect names) stretched over its
// rectangle: room backgrounds, photographs read back from the screen.

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  // UvRect: the part of the texture shown, normalized, origin bottom-left.
  Rect UvRect() const { return uvRect_; }
  void SetUvRect(const Rect& uv) { uvRect_ = uv; }

  // SetNativeSize: the rectangle takes the texture's pixel size as units.
  void SetNativeSize();

  Vector2 PreferredSize() const override;
  void Draw(const DrawContext& context) override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
