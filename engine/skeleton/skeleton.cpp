/*
 * Builds the live pose of a skeleton from shared setup data and turns bone locals into
 * skeleton-space matrices. The constructor makes one bone and one slot per data entry at the same
 * index, so an index found in the data addresses the live arrays directly. New local values reach
 * the world matrices only when UpdateWorldTransform runs. The applied skin is kept as a copy and
 * consulted again when slots go back to setup.
 */
#include "engine/skeleton/skeleton.h"

#include <spdlog/spdlog.h>

#include <cmath>

namespace engine {

void Bone::SetToSetupPose() {
  x = data->x;
  y = data->y;
  rotation = data->rotation;
  scaleX = data->scaleX;
  scaleY = data->scaleY;
}

float Bone::WorldRotation() const { return std::atan2(world.b, world.a) * kRad2Deg; }

const AttachmentData* Slot::Attachment() const {
  // An index past the end of the slot's list gives null, just as -1 does.
  if (attachment < 0 || !skeleton) return nullptr;
  const auto& atts = skeleton->data().attachmentsOf(index);
  return static_cast<size_t>(attachment) < atts.size() ? &atts[static_cast<size_t>(attachment)]
                                                       : nullptr;
}

void Skin::AddSkin(const SkinData& skin) {
  for (auto [slot, att] : skin.attachments) entries_[slot] = att;
}

void Skin::AddSkin(const Skin& skin) {
  for (auto [slot, att] : skin.entries_) entries_[slot] = att;
}

bool Skin::Find(int slot, int& out) const {
  auto it = entries_.find(slot);
  if (it == entries_.end()) return false;
  out = it->second;
  return true;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  const auto& bd = data_->bones();
  bones_.resize(bd.size());
  for (size_t i = 0; i < bd.size(); ++i) {
    bones_[i].data = &bd[i];
    bones_[i].index = static_cast<int>(i);
  }
  const auto& sd = data_->slots();
  slots_.resize(sd.size());
  for (size_t i = 0; i < sd.size(); ++i) {
    slots_[i].data = &sd[i];
    slots_[i].skeleton = this;
    slots_[i].index = static_cast<int>(i);
    drawOrder_.push_back(static_cast<int>(i));
  }
  // Locals must be filled first, because the world matrices are computed from them.
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
  int i = data_->FindBone(name);
  return i < 0 ? nullptr : &bones_[static_cast<size_t>(i)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
  int i = data_->FindSlot(name);
  return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)];
}

void Skeleton::SetSkin(const Skin& skin) {
  // Runs while skin_ still holds the old skin. If the old one names slots 1 and 2 and the new one
  // 2 and 3, slot 1 goes back to setup here, and 2 and 3 are set by the last loop.
  for (auto [slot, att] : skin_.entries()) {
    int unused;
    if (!skin.Find(slot, unused))
      slots_[static_cast<size_t>(slot)].attachment =
          slots_[static_cast<size_t>(slot)].data->attachment;
  }
  skin_ = skin;
  for (auto [slot, att] : skin_.entries()) slots_[static_cast<size_t>(slot)].attachment = att;
}

bool Skeleton::SetSkin(std::string_view name) {
  const SkinData* sd = data_->FindSkin(name);
  if (!sd) {
    spdlog::warn("skeleton {}: no skin named {}", data_->name(), name);
    return false;
  }
  Skin s(sd->name);
  s.AddSkin(*sd);
  SetSkin(s);
  return true;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view attachmentName) {
  Slot* slot = FindSlot(slotName);
  if (!slot) return false;
  if (attachmentName.empty()) {
    slot->attachment = -1;
    return true;
  }
  int att = data_->FindAttachment(slot->index, attachmentName);
  if (att < 0) return false;
  slot->attachment = att;
  return true;
}

void Skeleton::SetBonesToSetupPose() {
  for (auto& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    s.color = s.data->color;
    int att;
    // A skin entry of -1 still counts as found, so it hides the slot instead of falling back to
    // the setup attachment.
    s.attachment = skin_.Find(static_cast<int>(i), att) ? att : s.data->attachment;
  }
}

void Skeleton::UpdateWorldTransform() {
  // Parents always come before their children in the data.
  for (auto& b : bones_) {
    Matrix2D local = Matrix2D::TRS({b.x, b.y}, b.rotation, {b.scaleX, b.scaleY});
    b.world =
        b.data->parent < 0 ? local : bones_[static_cast<size_t>(b.data->parent)].world * local;
  }
}

void DecomposeMatrix(const Matrix2D& m, Vec2& position, float& rotation, Vec2& scale) {
  position = {m.tx, m.ty};
  float sx = std::sqrt(m.a * m.a + m.b * m.b);
  rotation = std::atan2(m.b, m.a) * kRad2Deg;
  // sx is a length and never negative, so a mirror ends up in the sign of sy. Scale (-2, 3)
  // without rotation comes back as rotation 180 and scale (2, -3): the determinant -6 divided by
  // 2. With sx near zero the division is avoided, and the length of the second axis is used.
  float sy = sx > 1e-12f ? m.Determinant() / sx : std::sqrt(m.c * m.c + m.d * m.d);
  scale = {sx, sy};
}

}  // namespace engine
