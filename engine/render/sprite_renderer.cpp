#include "engine/render/sprite_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/render_context.h"

namespace engine {

void SpriteRenderer::Draw(RenderContext& ctx, const Camera& camera) {
  if (!sprite.valid()) return;
  ctx.DrawSprite(sprite, camera.WorldToPixels() * transform()->LocalToWorld(), color, flipX, flipY);
}

Rect SpriteRenderer::bounds() const {
  if (!sprite.valid()) return {};
  Rect l = sprite.localBounds();
  Matrix2D m = transform()->LocalToWorld();
  Vec2 c[4] = {m.Apply({l.x, l.y}), m.Apply({l.xMax(), l.y}), m.Apply({l.xMax(), l.yMax()}), m.Apply({l.x, l.yMax()})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
