// Skeleton data: the loaded, read-only form of a skeleton data asset (SKELETON_FORMAT.md).
// Every view of the same resource path shares one SkeletonData.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace engine {

struct BoneData {
  std::string name;
  int parent = -1;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct AttachmentData {
  std::string name;
  std::string image;  // resource path of the part
  float x = 0, y = 0, rotation = 0, width = 1, height = 1;
};

struct SlotData {
  std::string name;
  int bone = 0;
  int attachment = -1;  // setup attachment, an index into the slot's attachments; -1 none
  Color color;
};

// Slot index -> attachment index (-1 hides the slot's part).
struct SkinData {
  std::string name;
  std::map<int, int> attachments;
};

enum class BoneLinkMode { Follow, Override };

struct NodeData {
  std::string name;
  int bone = 0;
  BoneLinkMode mode = BoneLinkMode::Follow;
};

enum class CurveType { Linear, Stepped };

struct CurveKey {
  float time = 0;
  float v[4] = {0, 0, 0, 0};
  CurveType curve = CurveType::Linear;
};

enum class TimelineKind { Translate, Rotate, Scale, Color, Alpha };

// Keys of one property of one bone or slot, in time order.
struct Timeline {
  TimelineKind kind = TimelineKind::Translate;
  int target = 0;  // bone index for Translate/Rotate/Scale, slot index otherwise
  std::vector<CurveKey> keys;
  // Value at `time`; false before the first key (the property is at its setup value).
  bool Evaluate(float time, float out[4]) const;
};

struct AttachmentKey {
  float time = 0;
  int attachment = -1;
};

struct AttachmentTimeline {
  int slot = 0;
  std::vector<AttachmentKey> keys;
};

struct Animation {
  std::string name;
  float duration = 0;
  std::vector<Timeline> timelines;
  std::vector<AttachmentTimeline> attachmentTimelines;
};

class SkeletonData {
 public:
  // Builds data from a parsed asset; bad entries are skipped with a warning. `name` names the
  // asset in log lines.
  static std::shared_ptr<const SkeletonData> FromJson(const json::Json& j, std::string name);
  // Loads (once) the asset at a resource path; nullptr (logged) when missing or unparsable.
  static std::shared_ptr<const SkeletonData> Load(std::string_view resourcePath);
  static void ClearCache();

  const std::string& name() const { return name_; }
  const std::vector<BoneData>& bones() const { return bones_; }
  const std::vector<SlotData>& slots() const { return slots_; }
  const std::vector<AttachmentData>& attachmentsOf(int slot) const {
    return slotAttachments_[static_cast<size_t>(slot)];
  }
  const std::vector<SkinData>& skins() const { return skins_; }
  const std::vector<NodeData>& nodes() const { return nodes_; }
  const std::vector<Animation>& animations() const { return animations_; }

  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  int FindAttachment(int slot, std::string_view name) const;
  const SkinData* FindSkin(std::string_view name) const;
  const Animation* FindAnimation(std::string_view name) const;
  // The named animation, or the empty animation (length 0) with one warning per unknown name.
  const Animation& AnimationOrEmpty(std::string_view name) const;
  // Seconds; 0 for an empty or unknown name (warned once per name).
  float AnimationDuration(std::string_view name) const;

  static const Animation& EmptyAnimation();

 private:
  std::string name_;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<std::vector<AttachmentData>> slotAttachments_;
  std::vector<SkinData> skins_;
  std::vector<NodeData> nodes_;
  std::vector<Animation> animations_;
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
