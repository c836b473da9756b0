/*
 * Turns skeleton data into a posed skeleton, bound nodes and a list of quads. Initialize builds
 * the skeleton and its animation state as a pair, binds the nodes and poses once; after that
 * AdvanceTracks moves time and Pose applies it. Pose is the one place where bones and nodes
 * exchange transforms, through ReadNode and WriteNode, which a view can override. CollectDrawItems
 * and LocalBounds only read the last pose, so they need a Pose after any change to the tracks or
 * skin.
 */
#include "engine/skeleton/skeleton_view.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {

void SkeletonView::SetSkeletonDataPath(std::string_view resourcePath) {
  path_ = std::string(resourcePath);
  data_ = SkeletonData::Load(resourcePath);
  Initialize(true);
}

void SkeletonView::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  // The path is kept only while it still names the data in use.
  if (data != data_) path_.clear();
  data_ = std::move(data);
}

void SkeletonView::Initialize(bool overwrite) {
  if (!data_) {
    skeleton_.reset();
    state_.reset();
    return;
  }
  // Compares addresses, so data replaced through SetSkeletonData is rebuilt even without
  // overwrite, while unchanged data keeps its running tracks.
  if (!overwrite && skeleton_ && &skeleton_->data() == data_.get()) return;
  skeleton_ = std::make_unique<Skeleton>(data_);
  state_ = std::make_unique<AnimationState>(data_);
  if (!initialSkinName.empty()) {
    // The skin comes first, so that the setup attachments are then looked up with it in place.
    skeleton_->SetSkin(initialSkinName);
    skeleton_->SetSlotsToSetupPose();
  }
  if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
  BindNodes();
  // Posing here puts the nodes on their bones at once instead of at the next LateUpdate.
  Refresh();
}

void SkeletonView::BindNodes() {
  links_.clear();
  GameObject* self = viewObject();
  if (!self) return;
  for (const NodeData& n : data_->nodes())
    AddBoneNode(n.name, data_->bones()[static_cast<size_t>(n.bone)].name, n.mode);
  // Links placed on children by a layout count too.
  for (SkeletonBoneLink* l : self->GetComponentsInChildren<SkeletonBoneLink>(true)) {
    bool known = std::any_of(links_.begin(), links_.end(),
                             [l](const Ref<SkeletonBoneLink>& r) { return r.get() == l; });
    // Only direct children count: Pose treats a node's local position as view space, which holds
    // only when the view is its parent.
    if (!known && l->gameObject()->parent() == self) links_.push_back(l);
  }
}

SkeletonBoneLink* SkeletonView::AddBoneNode(const std::string& nodeName,
                                            const std::string& boneName, BoneLinkMode mode) {
  GameObject* self = viewObject();
  if (!self) return nullptr;
  // Without data the bone name can't be checked and is stored as given; Pose skips links whose
  // bone it doesn't find.
  if (data_ && data_->FindBone(boneName) < 0) {
    spdlog::warn("skeleton {}: node {} names unknown bone {}", data_->name(), nodeName, boneName);
    return nullptr;
  }
  GameObject* node = self->FindChild(nodeName);
  if (!node) node = CreateNodeObject(nodeName);
  auto* link = node->GetComponent<SkeletonBoneLink>();
  if (!link) link = node->AddComponent<SkeletonBoneLink>();
  link->boneName = boneName;
  link->mode = mode;
  // Calling again for the same node updates its link but must not list it twice.
  if (std::none_of(links_.begin(), links_.end(),
                   [link](const Ref<SkeletonBoneLink>& r) { return r.get() == link; }))
    links_.push_back(link);
  return link;
}

Transform* SkeletonView::FindNode(std::string_view name) const {
  GameObject* self = viewObject();
  GameObject* node = self ? self->FindDeepChild(name) : nullptr;
  return node ? node->transform() : nullptr;
}

GameObject* SkeletonView::CreateNodeObject(const std::string& name) {
  return GameObject::Create(name, viewObject());
}

void SkeletonView::ReadNode(Transform* node, Vec2& position, float& rotation, Vec2& scale) const {
  position = node->localPosition().xy();
  rotation = node->localRotation();
  scale = node->localScale().xy();
}

void SkeletonView::WriteNode(Transform* node, Vec2 position, float rotation, Vec2 scale) const {
  node->SetLocalPosition({position.x, position.y, node->localPosition().z});
  node->SetLocalRotation(rotation);
  node->SetLocalScale({scale.x, scale.y, node->localScale().z});
}

void SkeletonView::AdvanceTracks(float dt) {
  if (state_) state_->Update(dt * timeScale);
}

// Works in two passes, overrides before follows, so that a following node sees bones already moved
// by overriding ones. Initialize creates and drops state_ together with skeleton_, so one null
// check covers both.
void SkeletonView::Pose() {
  if (!skeleton_) return;
  state_->Apply(*skeleton_);
  float unit = unitScale();
  // World matrices must be current before the override pass, which reads the parents' matrices.
  skeleton_->UpdateWorldTransform();
  bool overridden = false;
  for (auto& r : links_) {
    SkeletonBoneLink* l = r.get();
    // A link can be gone if its node was destroyed; the entry is then passed over.
    if (!l || l->mode != BoneLinkMode::Override) continue;
    Bone* b = skeleton_->FindBone(l->boneName);
    if (!b) continue;
    Vec2 p, s;
    float rot;
    ReadNode(l->transform(), p, rot, s);
    // Nodes are placed in view units: with 100 units per skeleton unit, a node at x 250 puts its
    // bone at 2.5.
    Matrix2D nodeWorld = Matrix2D::TRS(p / unit, rot, s);
    Matrix2D parent = b->data->parent >= 0
                          ? skeleton_->bones()[static_cast<size_t>(b->data->parent)].world
                          : Matrix2D{};
    Vec2 lp, ls;
    float lr;
    // Bones store values relative to their parent, so the parent's matrix is taken out: parent *
    // local gives the node's matrix again. A root bone has the identity as parent.
    DecomposeMatrix(parent.Inverse() * nodeWorld, lp, lr, ls);
    b->x = lp.x;
    b->y = lp.y;
    b->rotation = lr;
    b->scaleX = ls.x;
    b->scaleY = ls.y;
    overridden = true;
  }
  // Recomputes the matrices so the new local values reach the driven bones and their descendants.
  if (overridden) skeleton_->UpdateWorldTransform();
  for (auto& r : links_) {
    SkeletonBoneLink* l = r.get();
    if (!l || l->mode != BoneLinkMode::Follow) continue;
    Bone* b = skeleton_->FindBone(l->boneName);
    if (!b) continue;
    Vec2 p, s, cp, cs;
    float rot, crot;
    DecomposeMatrix(b->world, p, rot, s);
    ReadNode(l->transform(), cp, crot, cs);
    // Rotation or scale that isn't followed is written back as it was read, leaving the node's own
    // value.
    WriteNode(l->transform(), p * unit, l->followRotation ? rot : crot, l->followScale ? s : cs);
  }
}

void SkeletonView::UpdateView(float dt) {
  AdvanceTracks(dt);
  Pose();
}

void SkeletonView::Refresh() { Pose(); }

bool SkeletonView::SetSkin(std::string_view name) {
  if (!skeleton_) return false;
  if (!skeleton_->SetSkin(name)) return false;
  // Resetting the slots drops attachments left from the previous skin; Pose then puts the animated
  // state back on top.
  skeleton_->SetSlotsToSetupPose();
  Pose();
  return true;
}

void SkeletonView::SetSkin(const Skin& skin) {
  if (!skeleton_) return;
  skeleton_->SetSkin(skin);
  skeleton_->SetSlotsToSetupPose();
  Pose();
}

float SkeletonView::AnimationDuration(std::string_view name) const {
  return data_ ? data_->AnimationDuration(name) : 0.0f;
}

void SkeletonView::CollectDrawItems(std::vector<DrawItem>& out) const {
  // Cleared before the check, so a view without a skeleton doesn't leave old items in the caller's
  // list.
  out.clear();
  if (!skeleton_) return;
  CollectDrawItems(*skeleton_, unitScale(), skeleton_->color * color, out);
}

void SkeletonView::CollectDrawItems(const Skeleton& skeleton, float unit, Color tint,
                                    std::vector<DrawItem>& out) {
  out.clear();
  Matrix2D toView = Matrix2D::TRS({0, 0}, 0, {unit, unit});
  for (int index : skeleton.drawOrder()) {
    const Slot& slot = skeleton.slots()[static_cast<size_t>(index)];
    const AttachmentData* att = slot.Attachment();
    Color c = tint * slot.color;
    // Slots without an attachment or with no opacity give no item, so they don't count in
    // LocalBounds either.
    if (!att || c.a <= 0) continue;
    const Bone& bone = skeleton.bones()[static_cast<size_t>(slot.data->bone)];
    DrawItem item;
    item.attachment = att;
    // Read right to left: attachment space to bone, bone to skeleton, skeleton to view units.
    item.toLocal = toView * bone.world * Matrix2D::TRS({att->x, att->y}, att->rotation, {1, 1});
    // Corners lie around the centre: a 2 by 1 part spans -1 to 1 across and -0.5 to 0.5 up before
    // the transform.
    float hw = att->width * 0.5f, hh = att->height * 0.5f;
    item.corners = {item.toLocal.Apply({-hw, hh}), item.toLocal.Apply({hw, hh}),
                    item.toLocal.Apply({hw, -hh}), item.toLocal.Apply({-hw, -hh})};
    item.color = c;
    out.push_back(item);
  }
}

Rect BoundsOfPoints(const Vec2* points, size_t count) {
  if (count == 0) return {};
  float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
  for (size_t i = 1; i < count; ++i) {
    x0 = std::min(x0, points[i].x);
    x1 = std::max(x1, points[i].x);
    y0 = std::min(y0, points[i].y);
    y1 = std::max(y1, points[i].y);
  }
  // The result is the lowest corner plus a size: points (1, 2) and (4, 6) give {1, 2, 3, 4}.
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect SkeletonView::LocalBounds() const {
  std::vector<DrawItem> items;
  CollectDrawItems(items);
  std::vector<Vec2> corners;
  for (const auto& it : items) corners.insert(corners.end(), it.corners.begin(), it.corners.end());
  return BoundsOfPoints(corners.data(), corners.size());
}

}  // namespace engine
