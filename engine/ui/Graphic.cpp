/*
 * Draws a plain colour quad as two untextured triangles sharing one diagonal, and skips the draw
 * when the colour's alpha is zero or below.
 */
#include "engine/ui/Graphic.h"

#include "engine/backend/RenderBackend.h"

namespace engine {

void Graphic::DrawSolid(const DrawContext& context, const Rect& r, Color c) const {
  if (c.a <= 0) return;
  auto quad = context.QuadPixels(r);
  DrawVertex vertices[4];
  for (int i = 0; i < 4; ++i) vertices[i] = {quad[static_cast<std::size_t>(i)], c, {}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  context.renderer.DrawGeometry(nullptr, vertices, indices);
}

}  // namespace engine
