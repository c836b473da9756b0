// The live pose of one skeleton: bones with their local values and world matrices (in
// skeleton space), slots with their shown attachment and colour, and the applied skin.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

class Skeleton;

struct Bone {
  const BoneData* data = nullptr;
  int index = 0;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  Matrix2D world;  // skeleton space
  void SetToSetupPose();
  Vec2 WorldPosition() const { return {world.tx, world.ty}; }
  float WorldRotation() const;
};

struct Slot {
  const SlotData* data = nullptr;
  const Skeleton* skeleton = nullptr;
  int index = 0;
  int attachment = -1;  // index into the slot's attachments, -1 none
  Color color;
  const AttachmentData* Attachment() const;
  void RemoveAttachment() { attachment = -1; }
  void SetAlpha(float a) { color.a = a; }
};

// A run-time skin: some slots' chosen attachments. Built empty, filled from named skins of the
// data (a later one wins for the same slot), then applied to a skeleton.
class Skin {
 public:
  explicit Skin(std::string name = {}) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  void AddSkin(const SkinData& skin);
  void AddSkin(const Skin& skin);
  void SetAttachment(int slot, int attachment) { entries_[slot] = attachment; }
  void Clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  // The chosen attachment of a slot: true with `out` set when the skin names that slot.
  bool Find(int slot, int& out) const;
  const std::map<int, int>& entries() const { return entries_; }

 private:
  std::string name_;
  std::map<int, int> entries_;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  // Slots point back at their skeleton, so it stays where it was made.
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }
  // Slot indices, back to front.
  const std::vector<int>& drawOrder() const { return drawOrder_; }

  Bone* FindBone(std::string_view name);
  Slot* FindSlot(std::string_view name);

  // Applies a skin: slots it names show its choice; slots the previous skin named and this one
  // does not go back to their setup attachment.
  void SetSkin(const Skin& skin);
  // By the name of a skin of the data; an unknown name is logged and changes nothing.
  bool SetSkin(std::string_view name);
  const Skin& skin() const { return skin_; }

  // Shows `attachmentName` in the slot (empty: none). False for an unknown slot or attachment.
  bool SetAttachment(std::string_view slotName, std::string_view attachmentName);

  void SetBonesToSetupPose();
  // Every slot: the skin's choice or else the setup attachment, and the setup colour.
  void SetSlotsToSetupPose();
  void SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
  }
  void UpdateWorldTransform();

  Color color = Color::White();  // tints the whole skeleton

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::vector<int> drawOrder_;
  Skin skin_;
};

// Splits a 2D affine matrix without shear into translation, rotation (degrees) and scale.
void DecomposeMatrix(const Matrix2D& m, Vec2& position, float& rotation, Vec2& scale);

}  // namespace engine
