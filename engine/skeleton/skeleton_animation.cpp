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
      it = sprites_
               .emplace(item.attachment,
                        Sprite::LoadSized(item.attachment->image,
                                          {item.attachment->width, item.attachment->height}))
               .first;
    ctx.DrawSprite(it->second, toPixels * item.toLocal, item.color);
  }
}

Rect SkeletonAnimation::bounds() const {
  Rect local = LocalBounds();
  if (local.width <= 0 && local.height <= 0) return {};
  Matrix2D m = transform()->LocalToWorld();
  Vec2 c[4] = {m.Apply({local.x, local.y}), m.Apply({local.xMax(), local.y}),
               m.Apply({local.xMax(), local.yMax()}), m.Apply({local.x, local.yMax()})};
  return BoundsOfPoints(c, 4);
}

}  // namespace engine
