/*
 * Places a sprite through its object's transform, and through the camera's when pixels are needed.
 * bounds() stops at world space, so it depends on no camera.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/render_context.h"

namespace engine {

void SpriteRenderer::Draw(RenderContext& ctx, const Camera& camera) {
  if (!sprite.valid()) return;
  ctx.DrawSprite(sprite, camera.WorldToPixels() * transform()->LocalToWorld(), color, flipX, flipY);
}

SpriteDraw SpriteRenderer::PlannedDraw(const Camera& camera) const {
  // Must stay the same matrix as in Draw, or the planned size departs from the drawn one.
  Matrix2D m = camera.WorldToPixels() * transform()->LocalToWorld();
  return {sprite, RenderContext::PixelSize(m, sprite.localBounds().size())};
}

Rect SpriteRenderer::bounds() const {
  if (!sprite.valid()) return {};
  return TransformedBounds(transform()->LocalToWorld(), sprite.localBounds());
}

}  // namespace engine
