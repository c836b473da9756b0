#include "engine/render/sprite_mask.h"

#include "engine/render/camera.h"
#include "engine/render/render_context.h"

namespace engine {

void SpriteMask::DrawShape(RenderContext& ctx, const Camera& camera) const {
  ctx.DrawSprite(sprite, camera.WorldToPixels() * transform()->LocalToWorld(), Color::White());
}

Rect SpriteMask::bounds() const {
  // Never culled by its own bounds: a mask off screen still hides what it masks.
  return {};
}

}  // namespace engine
