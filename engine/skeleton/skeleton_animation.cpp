#include "engine/skeleton/skeleton_animation.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_context.h"

namespace engine {

void SkeletonAnimation::Update() { AdvanceTracks(Time::deltaTime()); }

void SkeletonAnimation::LateUpdate() { Pose(); }

void SkeletonAnimation::Draw(RenderContext& ctx, const Camera& camera) {
  CollectDrawItems(items_);
  if (items_.empty()) return;
  Matrix2D toPixels = camera.WorldToPixels() * transform()->LocalToWorld();
  for (const DrawItem& item : items_) {
    auto it = sprites_.find(item.attachment);
    if (it == sprites_.end())
      it = sprites_.emplace(item.attachment, Sprite::LoadSized(item.attachment->image, {item.attachment->width, item.attachment->height})).first;
    ctx.DrawSprite(it->second, toPixels * item.toLocal, item.color);
  }
}

Rect SkeletonAnimation::bounds() const {
  Rect local = LocalBounds();
  if (local.width <= 0 && local.height <= 0) return {};
  Matrix2D m = transform()->LocalToWorld();
  Vec2 c[4] = {m.Apply({local.x, local.y}), m.Apply({local.xMax(), local.y}), m.Apply({local.xMax(), local.yMax()}),
               m.Apply({local.x, local.yMax()})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (Vec2 p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
