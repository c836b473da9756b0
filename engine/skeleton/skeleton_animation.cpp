/*
 * Draws a skeleton's parts as sprites at the object's transform, and can list ahead of time the
 * sprites and pixel sizes a set of animations needs. Each frame, Update advances the tracks and
 * LateUpdate takes the pose. Draw and PlanDraws map parts the same way, from part to skeleton to
 * world to pixels, so planned sizes match drawn ones for the same camera and transform.
 */
#include "engine/skeleton/skeleton_animation.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_context.h"

namespace engine {

void SkeletonAnimation::Update() { AdvanceTracks(Time::deltaTime()); }

void SkeletonAnimation::LateUpdate() { Pose(); }

namespace {

Sprite PartSprite(const AttachmentData& part) {
  return Sprite::LoadSized(part.image, {part.width, part.height});
}

}  // namespace

void SkeletonAnimation::Draw(RenderContext& ctx, const Camera& camera) {
  CollectDrawItems(items_);
  if (items_.empty()) return;
  Matrix2D toPixels = camera.WorldToPixels() * transform()->LocalToWorld();
  for (const DrawItem& item : items_) {
    auto it = sprites_.find(item.attachment);
    // Sprites are made the first time a part is drawn and kept for later frames, keyed by the
    // address of its attachment data.
    if (it == sprites_.end())
      it = sprites_.emplace(item.attachment, PartSprite(*item.attachment)).first;
    ctx.DrawSprite(it->second, toPixels * item.toLocal, item.color);
  }
}

void SkeletonAnimation::PlanDraws(const std::shared_ptr<const SkeletonData>& data,
                                  std::span<const std::string> animations, float step,
                                  const Camera& camera, std::vector<SpriteDraw>& out) const {
  // Written as a negation so that a NaN step is refused too; a zero step would never reach the end
  // of the loop below.
  if (!data || !(step > 0)) return;
  const Matrix2D toPixels = camera.WorldToPixels() * transform()->LocalToWorld();
  // Whole pixels, as the raster request rounds them; a part at the same size is listed once.
  std::map<std::pair<const AttachmentData*, std::pair<int, int>>, bool> seen;
  std::unordered_map<const AttachmentData*, Sprite> sprites;
  std::vector<DrawItem> items;
  auto collect = [&](const Skeleton& skeleton) {
    CollectDrawItems(skeleton, 1.0f, skeleton.color * color, items);
    for (const DrawItem& item : items) {
      const AttachmentData& part = *item.attachment;
      Vec2 px = RenderContext::PixelSize(toPixels * item.toLocal, {part.width, part.height});
      auto key = std::make_pair(&part, std::make_pair(static_cast<int>(std::ceil(px.x)),
                                                      static_cast<int>(std::ceil(px.y))));
      // Sizes 40.2 and 40.9 both round up to 41, so only the first is listed, with its unrounded
      // size.
      if (!seen.emplace(key, true).second) continue;
      auto it = sprites.find(&part);
      if (it == sprites.end()) it = sprites.emplace(&part, PartSprite(part)).first;
      out.push_back({it->second, px});
    }
  };
  for (const std::string& name : animations) {
    // A fresh skeleton and state for each name keep one animation's pose from leaking into the
    // next.
    Skeleton skeleton(data);
    AnimationState state(data);
    if (!initialSkinName.empty()) {
      skeleton.SetSkin(initialSkinName);
      skeleton.SetSlotsToSetupPose();
    }
    if (!data->FindAnimation(name)) continue;
    state.SetAnimation(0, name, false);
    const float duration = data->AnimationDuration(name);
    // The pose is taken before the end test, so an animation of length 0 still gives one pose.
    // With duration 1 and step 0.4 the samples fall at 0, 0.4, 0.8 and 1.2, and the last shows the
    // end pose because the entry does not loop.
    for (float t = 0;; t += step) {
      state.Apply(skeleton);
      skeleton.UpdateWorldTransform();
      collect(skeleton);
      if (t >= duration) break;
      state.Update(step);
    }
  }
}

Rect SkeletonAnimation::bounds() const {
  Rect local = LocalBounds();
  if (local.width <= 0 && local.height <= 0) return {};
  Matrix2D m = transform()->LocalToWorld();
  // All four corners are needed, since under rotation any of them can be the outermost.
  Vec2 c[4] = {m.Apply({local.x, local.y}), m.Apply({local.xMax(), local.y}),
               m.Apply({local.xMax(), local.yMax()}), m.Apply({local.x, local.yMax()})};
  return BoundsOfPoints(c, 4);
}

}  // namespace engine
