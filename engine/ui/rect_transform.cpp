/*
 * Computes a UI rectangle's size and place from its parent's rectangle and its own anchors, pivot
 * and size delta. Sizes are worked out down the parent chain and cached until the geometry version
 * moves on. Positions go through Sync, which settles the anchored position against the local
 * position. Setters that move the anchor reference call Sync before the change, to take in an
 * outside move, and again after it, to push the result down.
 */
#include "engine/ui/rect_transform.h"

#include <vector>

#include "engine/ui/canvas.h"

namespace engine::ui {

namespace {
float Axis2(Vec2 v, int i) { return i == 0 ? v.x : v.y; }
void SetAxis(Vec2& v, int i, float value) { (i == 0 ? v.x : v.y) = value; }
}  // namespace

RectTransform* RectOf(const GameObject* go) {
  return go ? dynamic_cast<RectTransform*>(go->transform()) : nullptr;
}

RectTransform* RectTransform::parentRect() const { return dynamic_cast<RectTransform*>(parent()); }

Canvas* RectTransform::canvas() const {
  for (const GameObject* g = gameObject(); g; g = g->parent())
    if (auto* c = g->GetComponent<Canvas>()) return c;
  return nullptr;
}

Vec2 RectTransform::ParentSize() const {
  RectTransform* p = parentRect();
  return p ? p->Size() : Vec2{};
}

Vec2 RectTransform::Size() const {
  if (sizeVersion_ == geometryVersion_) return size_;
  // Up to the nearest rectangle whose size still holds, then down again, each level once.
  thread_local std::vector<const RectTransform*> chain;
  chain.clear();
  const RectTransform* t = this;
  for (; t && t->sizeVersion_ != geometryVersion_; t = t->parentRect()) chain.push_back(t);
  Vec2 ps = t ? t->size_ : Vec2{};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    ++evaluations_;
    const RectTransform& r = **it;
    // With no rectangle above, the parent size is zero and only sizeDelta counts. Under a 400-wide
    // parent, anchors 0.25 and 0.75 with delta 20 give 400 * 0.5 + 20 = 220.
    r.size_ = {ps.x * (r.anchorMax_.x - r.anchorMin_.x) + r.sizeDelta_.x,
               ps.y * (r.anchorMax_.y - r.anchorMin_.y) + r.sizeDelta_.y};
    r.sizeVersion_ = geometryVersion_;
    ps = r.size_;
  }
  return size_;
}

Vec2 RectTransform::AnchorReference() const {
  RectTransform* p = parentRect();
  if (!p) return {};
  Rect pr = p->rect();
  // Stretched anchors span a range and the pivot picks the point in it: anchors 0 and 1 with pivot
  // 0.5 give the parent's middle.
  Vec2 a{mathf::Lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
         mathf::Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
  return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::Sync() const {
  auto* self = const_cast<RectTransform*>(this);
  Vec2 ref = AnchorReference();
  // A local position that differs from the last synced one was written from outside, so it is
  // turned into anchored_. Otherwise anchored_ wins: at 10, with the reference moving from 0 to
  // 50, local x goes from 10 to 60.
  if (!(self->localPosition_ == syncedLocal_)) anchored_ = self->localPosition_.xy() - ref;
  Vec2 local = anchored_ + ref;
  self->Assign(self->localPosition_, Vec3{local.x, local.y, self->localPosition_.z});
  syncedLocal_ = self->localPosition_;
}

Matrix2D RectTransform::LocalMatrix() const {
  Sync();
  return Transform::LocalMatrix();
}

Vec2 RectTransform::anchoredPosition() const {
  Sync();
  return anchored_;
}

Vec3 RectTransform::anchoredPosition3D() const {
  Sync();
  return {anchored_.x, anchored_.y, localPosition_.z};
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  Sync();
  anchored_ = v;
  Sync();
}

void RectTransform::SetAnchoredPosition3D(Vec3 v) {
  Sync();
  anchored_ = v.xy();
  Assign(localPosition_.z, v.z);
  // Marks the z write as already synced. Otherwise the next Sync would take it for an outside move
  // and rebuild anchored_ from the old x and y, losing v.
  syncedLocal_.z = v.z;
  Sync();
}

void RectTransform::SetAnchorMin(Vec2 v) {
  Sync();
  Assign(anchorMin_, v);
  Sync();
}

void RectTransform::SetAnchorMax(Vec2 v) {
  Sync();
  Assign(anchorMax_, v);
  Sync();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Sync();
  Assign(anchorMin_, min);
  Assign(anchorMax_, max);
  Sync();
}

void RectTransform::SetPivot(Vec2 v) {
  Sync();
  Assign(pivot_, v);
  Sync();
}

void RectTransform::SetSizeDelta(Vec2 v) {
  // One Sync is enough, as the anchor reference does not depend on this rectangle's own size.
  Sync();
  Assign(sizeDelta_, v);
}

void RectTransform::SetDrivenRoot(Vec2 size) { Assign(sizeDelta_, size); }

Vec2 RectTransform::offsetMin() const {
  Vec2 ap = anchoredPosition();
  return ap - Vec2::Scale(sizeDelta_, pivot_);
}

Vec2 RectTransform::offsetMax() const {
  Vec2 ap = anchoredPosition();
  return ap + Vec2::Scale(sizeDelta_, Vec2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 change = v - offsetMin();
  Assign(sizeDelta_, sizeDelta_ - change);
  // Shifts the pivot so that the opposite corner stays put. With anchored 10, delta 100 and pivot
  // 0.5, moving offsetMin from -40 to -20 gives delta 80 and anchored 20, and offsetMax is still
  // 60.
  SetAnchoredPosition(anchoredPosition() + Vec2::Scale(change, Vec2{1, 1} - pivot_));
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 change = v - offsetMax();
  Assign(sizeDelta_, sizeDelta_ + change);
  SetAnchoredPosition(anchoredPosition() + Vec2::Scale(change, pivot_));
}

Rect RectTransform::rect() const {
  Vec2 size = Size();
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vec3{r.x, r.y, 0}, Vec3{r.x, r.yMax(), 0}, Vec3{r.xMax(), r.yMax(), 0},
          Vec3{r.xMax(), r.y, 0}};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  auto c = GetLocalCorners();
  Matrix2D m = LocalToWorld();
  float z = position().z;
  for (auto& p : c) {
    Vec2 w = m.Apply(p.xy());
    p = {w.x, w.y, z};
  }
  return c;
}

Vec3 RectTransform::WorldPointAt(Vec2 normalized) const {
  Rect r = rect();
  Vec2 w = LocalToWorld().Apply({r.x + r.width * normalized.x, r.y + r.height * normalized.y});
  return {w.x, w.y, position().z};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vec2 ps = ParentSize();
  Vec2 sd = sizeDelta_;
  // Stretched from 0 to 1 in a 400-wide parent, a size of 300 needs a delta of -100.
  SetAxis(sd, i, size - Axis2(ps, i) * (Axis2(anchorMax_, i) - Axis2(anchorMin_, i)));
  SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float anchorValue = end ? 1.0f : 0.0f;
  Sync();
  SetAxis(anchorMin_, i, anchorValue);
  SetAxis(anchorMax_, i, anchorValue);
  SetAxis(sizeDelta_, i, size);
  // The fields above were written without Assign, so the change is announced once here.
  GeometryChanged();
  Vec2 ap = anchored_;
  // For the right edge, inset 10, size 100 and pivot 0.5 give -10 - 50 = -60, which leaves the
  // right side 10 inside the parent.
  SetAxis(ap, i, end ? -inset - size * (1 - Axis2(pivot_, i)) : inset + size * Axis2(pivot_, i));
  anchored_ = ap;
  Sync();
}

void RectTransform::SetFullScreen() {
  SetLocalScale({1, 1, 1});
  SetAnchors({0, 0}, {1, 1});
  SetSizeDelta({0, 0});
  SetAnchoredPosition({0, 0});
}

}  // namespace engine::ui
