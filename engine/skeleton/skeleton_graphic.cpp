/*
 * Runs a skeleton as a canvas graphic: Update advances the tracks, LateUpdate poses, and DrawParts
 * turns the posed slots into sprite draws. Posing and node binding come from SkeletonView, which
 * reads and writes nodes through the overrides here, so nodes with rect transforms work too.
 * DrawParts draws what the last pose left and advances nothing itself.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include "engine/core/time.h"
#include "engine/render/render_context.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Both bases keep a colour, and CollectDrawItems reads the SkeletonView one, so the two are set
// together.
void SkeletonGraphic::SetColor(Color c) {
  ui::Graphic::SetColor(c);
  SkeletonView::color = c;
}

void SkeletonGraphic::Update() {
  ui::Graphic::Update();
  AdvanceTracks(Time::deltaTime());
}

void SkeletonGraphic::LateUpdate() { Pose(); }

void SkeletonGraphic::DrawParts(RenderContext& ctx, const Matrix2D& localToPixels, Color tint) {
  CollectDrawItems(items_);
  Color pass = tint * ui::Graphic::tint();
  for (const DrawItem& item : items_) {
    // A sprite is loaded when its attachment is first drawn, then reused, keyed by the
    // attachment's address.
    auto it = sprites_.find(item.attachment);
    if (it == sprites_.end())
      it = sprites_
               .emplace(item.attachment,
                        Sprite::LoadSized(item.attachment->image,
                                          {item.attachment->width, item.attachment->height}))
               .first;
    ctx.DrawSprite(it->second, localToPixels * item.toLocal, item.color * pass);
  }
}

bool SkeletonGraphic::HitTest(Vec2 /*screen*/) const {
  // The picture is not a button; its nodes' own graphics take the taps.
  return false;
}

GameObject* SkeletonGraphic::CreateNodeObject(const std::string& name) {
  return GameObject::Create<ui::RectTransform>(name, gameObject());
}

void SkeletonGraphic::ReadNode(Transform* node, Vec2& position, float& rotation,
                               Vec2& scale) const {
  if (auto* rt = dynamic_cast<ui::RectTransform*>(node)) rt->Sync();
  SkeletonView::ReadNode(node, position, rotation, scale);
}

void SkeletonGraphic::WriteNode(Transform* node, Vec2 position, float rotation, Vec2 scale) const {
  auto* rt = dynamic_cast<ui::RectTransform*>(node);
  if (!rt) {
    SkeletonView::WriteNode(node, position, rotation, scale);
    return;
  }
  // Anchored positions are measured from the anchors; keep that offset and place the node.
  rt->Sync();
  // With local x 30 and anchored x 10 the offset is 20, so a target of 50 is written as anchored
  // 30.
  Vec2 offset = rt->localPosition().xy() - rt->anchoredPosition();
  rt->SetAnchoredPosition(position - offset);
  rt->SetLocalRotation(rotation);
  rt->SetLocalScale({scale.x, scale.y, rt->localScale().z});
}

}  // namespace engine
