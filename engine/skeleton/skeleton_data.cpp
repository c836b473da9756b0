/*
 * Parses a skeleton description from JSON into index-linked data, finds its parts by name and
 * evaluates its key timelines. FromJson reads the sections in order of dependency: bones, slots,
 * attachments, the slots' setup attachments, skins, nodes and animations, because later sections
 * turn names into indices of earlier ones. Unusable entries are skipped or given defaults instead
 * of failing the load, so the result is never null and has at least one bone. Name lookups scan
 * from the front and return the first match.
 */
#include "engine/skeleton/skeleton_data.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {

namespace {

using json::Json;

// A value of another type counts as missing, so a number written as a string gives the default.
float Num(const Json& j, const char* key, float def) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return def;
  return static_cast<float>(it->get<double>());
}

std::string Str(const Json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return {};
  return it->get<std::string>();
}

Color ColorOf(const Json& j, const char* key, const std::string& where) {
  Color c = Color::White();
  auto it = j.find(key);
  if (it == j.end()) return c;
  if (!it->is_string() || !Color::FromHex(it->get<std::string>().c_str(), c)) {
    spdlog::warn("skeleton {}: bad colour at {}", where, key);
    // Returns a new white and not c, so nothing a failed parse may have left in c gets out.
    return Color::White();
  }
  return c;
}

CurveType CurveOf(const Json& key) {
  // A missing or unknown curve name counts as linear.
  return Str(key, "curve") == "stepped" ? CurveType::Stepped : CurveType::Linear;
}

// Reads an array of keys, keeping only objects and sorting by time so a mis-ordered file
// still evaluates sensibly.
template <class F>
void ReadKeys(const Json& arr, std::vector<CurveKey>& out, F readValue) {
  if (!arr.is_array()) return;
  for (const Json& k : arr) {
    if (!k.is_object()) continue;
    CurveKey key;
    // Negative times are moved to 0, so a key can't lie before the start of the animation.
    key.time = std::max(0.0f, Num(k, "time", 0));
    key.curve = CurveOf(k);
    readValue(k, key);
    out.push_back(key);
  }
  // The sort is stable, so keys at the same time keep their file order. Evaluate relies on both:
  // it searches by time, and of two keys at 1.0 it blends towards the first and takes the second
  // from 1.0 on, which makes a jump.
  std::stable_sort(out.begin(), out.end(),
                   [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

}  // namespace

// Needs keys sorted by time. Before the first key, or with no keys, it returns false and leaves
// `out` untouched, so the caller can tell "not keyed yet" from a value. Otherwise all four
// channels are written, whatever number of them the timeline's kind uses.
bool Timeline::Evaluate(float time, float out[4]) const {
  if (keys.empty() || time < keys.front().time) return false;
  // Last key at or before `time`.
  auto it = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float t, const CurveKey& k) { return t < k.time; });
  // The step back is valid because the first key is known to be at or before `time`.
  const CurveKey& a = *(it - 1);
  // Past the last key there is nothing to blend towards, so its value is held. A stepped key holds
  // its own value until the next key's time.
  if (it == keys.end() || a.curve == CurveType::Stepped) {
    std::copy(a.v, a.v + 4, out);
    return true;
  }
  const CurveKey& b = *it;
  float span = b.time - a.time;
  float t = span > 0 ? (time - a.time) / span : 1.0f;
  // Channels blend as plain numbers. Keys of 10 at 1 s and 20 at 3 s give, at 1.5 s, t = 0.5 / 2 =
  // 0.25 and so 12.5. Angles get no wrapping: from 350 to 10 the halfway value is 180.
  for (int i = 0; i < 4; ++i) out[i] = a.v[i] + (b.v[i] - a.v[i]) * t;
  return true;
}

const Animation& SkeletonData::EmptyAnimation() {
  // One static object serves every caller, so the reference stays valid and doesn't depend on any
  // loaded skeleton.
  static const Animation empty{"<empty>", 0, {}, {}};
  return empty;
}

std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const Json& j, std::string name) {
  auto data = std::make_shared<SkeletonData>();
  SkeletonData& d = *data;
  d.name_ = std::move(name);
  const std::string& where = d.name_;
  if (!j.is_object()) {
    spdlog::error("skeleton {}: not a JSON object", where);
    // Even unusable input gets a root, so code that uses bone 0 has one.
    d.bones_.push_back(BoneData{"root"});
    return data;
  }

  if (auto it = j.find("bones"); it != j.end() && it->is_array()) {
    for (const Json& b : *it) {
      if (!b.is_object()) continue;
      BoneData bone;
      bone.name = Str(b, "name");
      // Names are the only link between sections, so they must be present and unique. Of two bones
      // with the same name the first stays.
      if (bone.name.empty() || d.FindBone(bone.name) >= 0) {
        spdlog::warn("skeleton {}: bone without a unique name skipped", where);
        continue;
      }
      std::string parent = Str(b, "parent");
      // The first accepted bone becomes the root and its "parent" is not read. For later bones
      // FindBone sees only those already added, so a parent listed after its child counts as
      // unknown and the child hangs from bone 0. This keeps each parent's index below its child's,
      // which Skeleton::UpdateWorldTransform needs to finish in one pass.
      if (!d.bones_.empty()) {
        bone.parent = parent.empty() ? 0 : d.FindBone(parent);
        if (bone.parent < 0) {
          spdlog::warn("skeleton {}: bone {} names unknown parent {}; hung from the root", where,
                       bone.name, parent);
          bone.parent = 0;
        }
      }
      bone.x = Num(b, "x", 0);
      bone.y = Num(b, "y", 0);
      bone.rotation = Num(b, "rotation", 0);
      bone.scaleX = Num(b, "scaleX", 1);
      bone.scaleY = Num(b, "scaleY", 1);
      d.bones_.push_back(std::move(bone));
    }
  }
  if (d.bones_.empty()) {
    spdlog::warn("skeleton {}: no bones; a root bone is made", where);
    d.bones_.push_back(BoneData{"root"});
  }

  if (auto it = j.find("slots"); it != j.end() && it->is_array()) {
    for (const Json& s : *it) {
      if (!s.is_object()) continue;
      SlotData slot;
      slot.name = Str(s, "name");
      int bone = d.FindBone(Str(s, "bone"));
      // A missing "bone" fails here as well: the empty name matches no bone, since nameless ones
      // were skipped above.
      if (slot.name.empty() || d.FindSlot(slot.name) >= 0 || bone < 0) {
        spdlog::warn("skeleton {}: slot {} skipped (no unique name or unknown bone)", where,
                     slot.name);
        continue;
      }
      slot.bone = bone;
      slot.color = ColorOf(s, "color", where + " slot " + slot.name);
      d.slots_.push_back(std::move(slot));
    }
  }
  // One list per accepted slot, sized before any is filled. FindAttachment checks its slot index
  // against this size.
  d.slotAttachments_.resize(d.slots_.size());

  if (auto it = j.find("attachments"); it != j.end() && it->is_object()) {
    for (auto& [slotName, atts] : it->items()) {
      int slot = d.FindSlot(slotName);
      if (slot < 0 || !atts.is_object()) {
        spdlog::warn("skeleton {}: attachments of unknown slot {} skipped", where, slotName);
        continue;
      }
      for (auto& [attName, a] : atts.items()) {
        if (!a.is_object() || Str(a, "image").empty()) {
          spdlog::warn("skeleton {}: attachment {}/{} has no image; skipped", where, slotName,
                       attName);
          continue;
        }
        AttachmentData att;
        att.name = attName;
        att.image = Str(a, "image");
        att.x = Num(a, "x", 0);
        att.y = Num(a, "y", 0);
        att.rotation = Num(a, "rotation", 0);
        att.width = Num(a, "width", 1);
        att.height = Num(a, "height", 1);
        d.slotAttachments_[static_cast<size_t>(slot)].push_back(std::move(att));
      }
    }
  }

  // Setup attachments are resolved once every attachment is known.
  if (auto it = j.find("slots"); it != j.end() && it->is_array()) {
    for (const Json& s : *it) {
      if (!s.is_object()) continue;
      // Slots are found by name and not by position, because skipped entries shift the indices: if
      // the first entry was skipped, the second one in the file is slot 0.
      int slot = d.FindSlot(Str(s, "name"));
      std::string att = Str(s, "attachment");
      if (slot < 0 || att.empty()) continue;
      int index = d.FindAttachment(slot, att);
      if (index < 0)
        spdlog::warn("skeleton {}: slot {} names unknown attachment {}", where,
                     d.slots_[static_cast<size_t>(slot)].name, att);
      // An unknown name stores -1, so the slot starts out showing nothing.
      d.slots_[static_cast<size_t>(slot)].attachment = index;
    }
  }

  if (auto it = j.find("skins"); it != j.end() && it->is_array()) {
    for (const Json& s : *it) {
      if (!s.is_object()) continue;
      SkinData skin;
      skin.name = Str(s, "name");
      if (skin.name.empty()) continue;
      if (auto a = s.find("attachments"); a != s.end() && a->is_object()) {
        for (auto& [slotName, att] : a->items()) {
          int slot = d.FindSlot(slotName);
          // A null entry keeps index -1 and is accepted: the skin hides that slot on purpose. An
          // unknown name or a value of another type also gives -1, but is skipped below, so the
          // slot keeps its setup attachment under this skin.
          int index = att.is_string()
                          ? (slot >= 0 ? d.FindAttachment(slot, att.get<std::string>()) : -1)
                          : -1;
          if (slot < 0 || (!att.is_null() && index < 0)) {
            spdlog::warn("skeleton {}: skin {} entry {} skipped", where, skin.name, slotName);
            continue;
          }
          skin.attachments[slot] = index;
        }
      }
      d.skins_.push_back(std::move(skin));
    }
  }

  if (auto it = j.find("nodes"); it != j.end() && it->is_array()) {
    for (const Json& n : *it) {
      if (!n.is_object()) continue;
      NodeData node;
      node.name = Str(n, "name");
      node.bone = d.FindBone(Str(n, "bone"));
      if (node.name.empty() || node.bone < 0) {
        spdlog::warn("skeleton {}: node {} skipped (unknown bone)", where, node.name);
        continue;
      }
      // Anything but "override", a missing mode included, means Follow.
      node.mode = Str(n, "mode") == "override" ? BoneLinkMode::Override : BoneLinkMode::Follow;
      d.nodes_.push_back(std::move(node));
    }
  }

  if (auto it = j.find("animations"); it != j.end() && it->is_object()) {
    for (auto& [animName, a] : it->items()) {
      if (!a.is_object()) continue;
      Animation anim;
      anim.name = animName;
      // The latest key time over all timelines of this animation, used as its length when the file
      // gives none.
      float lastKey = 0;
      // Shared by all blended properties. `target` is a bone index or a slot index, depending on
      // `kind`.
      auto addTimeline = [&](TimelineKind kind, int target, const Json& arr, auto readValue) {
        Timeline tl;
        tl.kind = kind;
        tl.target = target;
        ReadKeys(arr, tl.keys, readValue);
        // A timeline without a usable key is dropped, so the stored ones have at least one key and
        // `back()` below is valid.
        if (tl.keys.empty()) return;
        lastKey = std::max(lastKey, tl.keys.back().time);
        anim.timelines.push_back(std::move(tl));
      };
      if (auto bones = a.find("bones"); bones != a.end() && bones->is_object()) {
        for (auto& [boneName, tls] : bones->items()) {
          int bone = d.FindBone(boneName);
          if (bone < 0 || !tls.is_object()) {
            spdlog::warn("skeleton {}: animation {} keys unknown bone {}", where, animName,
                         boneName);
            continue;
          }
          // Each property is optional and gets its own timeline, so a bone can be keyed in
          // rotation alone. A component missing from a key reads as 0 for translate and rotate and
          // as 1 for scale, not as the previous key's value.
          if (auto t = tls.find("translate"); t != tls.end())
            addTimeline(TimelineKind::Translate, bone, *t, [](const Json& k, CurveKey& key) {
              key.v[0] = Num(k, "x", 0);
              key.v[1] = Num(k, "y", 0);
            });
          if (auto t = tls.find("rotate"); t != tls.end())
            addTimeline(TimelineKind::Rotate, bone, *t,
                        [](const Json& k, CurveKey& key) { key.v[0] = Num(k, "angle", 0); });
          if (auto t = tls.find("scale"); t != tls.end())
            addTimeline(TimelineKind::Scale, bone, *t, [](const Json& k, CurveKey& key) {
              key.v[0] = Num(k, "x", 1);
              key.v[1] = Num(k, "y", 1);
            });
        }
      }
      if (auto slots = a.find("slots"); slots != a.end() && slots->is_object()) {
        for (auto& [slotName, tls] : slots->items()) {
          int slot = d.FindSlot(slotName);
          if (slot < 0 || !tls.is_object()) {
            spdlog::warn("skeleton {}: animation {} keys unknown slot {}", where, animName,
                         slotName);
            continue;
          }
          std::string keyWhere = where + " animation " + animName;
          if (auto t = tls.find("color"); t != tls.end())
            addTimeline(TimelineKind::Color, slot, *t, [&](const Json& k, CurveKey& key) {
              Color c = ColorOf(k, "color", keyWhere);
              key.v[0] = c.r;
              key.v[1] = c.g;
              key.v[2] = c.b;
              key.v[3] = c.a;
            });
          // The value goes into v[0], unlike a colour key, which carries its alpha in v[3].
          if (auto t = tls.find("alpha"); t != tls.end())
            addTimeline(TimelineKind::Alpha, slot, *t,
                        [](const Json& k, CurveKey& key) { key.v[0] = Num(k, "alpha", 1); });
          // Attachment indices can't be blended, so these keys have their own type without a
          // curve. They don't pass through ReadKeys, so the array check, the clamp to 0 and the
          // stable sort are repeated here.
          if (auto t = tls.find("attachment"); t != tls.end() && t->is_array()) {
            AttachmentTimeline tl;
            tl.slot = slot;
            for (const Json& k : *t) {
              if (!k.is_object()) continue;
              AttachmentKey key;
              key.time = std::max(0.0f, Num(k, "time", 0));
              std::string att = Str(k, "name");
              // An empty name is a key that hides the slot. An unknown name is kept as -1 too,
              // after a warning, so it also hides the slot from that time on and still counts
              // towards the length.
              key.attachment = att.empty() ? -1 : d.FindAttachment(slot, att);
              if (!att.empty() && key.attachment < 0)
                spdlog::warn("skeleton {}: animation {} names unknown attachment {}", where,
                             animName, att);
              tl.keys.push_back(key);
            }
            std::stable_sort(
                tl.keys.begin(), tl.keys.end(),
                [](const AttachmentKey& x, const AttachmentKey& y) { return x.time < y.time; });
            if (!tl.keys.empty()) {
              lastKey = std::max(lastKey, tl.keys.back().time);
              anim.attachmentTimelines.push_back(std::move(tl));
            }
          }
        }
      }
      // A "duration" in the file wins over the keys, even when it is shorter. With the last key at
      // 1.2, no "duration" gives 1.2, a value of 2 leaves 0.8 s of held pose at the end, and a
      // negative one gives 0.
      anim.duration = std::max(0.0f, Num(a, "duration", lastKey));
      d.animations_.push_back(std::move(anim));
    }
  }
  return data;
}

int SkeletonData::FindBone(std::string_view name) const {
  for (size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindAttachment(int slot, std::string_view name) const {
  // Accepts the -1 of a failed FindSlot, so the two lookups can be chained without a check between
  // them.
  if (slot < 0 || static_cast<size_t>(slot) >= slotAttachments_.size()) return -1;
  const auto& atts = slotAttachments_[static_cast<size_t>(slot)];
  for (size_t i = 0; i < atts.size(); ++i)
    if (atts[i].name == name) return static_cast<int>(i);
  return -1;
}

const SkinData* SkeletonData::FindSkin(std::string_view name) const {
  for (const auto& s : skins_)
    if (s.name == name) return &s;
  return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  // The pointer leads into animations_, and a TrackEntry stores it as a plain pointer, so this
  // data must outlive the entries that play it.
  for (const auto& a : animations_)
    if (a.name == name) return &a;
  return nullptr;
}

const Animation& SkeletonData::AnimationOrEmpty(std::string_view name) const {
  if (const Animation* a = FindAnimation(name)) return *a;
  // The insert succeeds only the first time, so a name asked for every frame is warned about once
  // per skeleton data. An empty name is a silent request for the empty animation.
  if (!name.empty() && warned_.insert(std::string(name)).second)
    spdlog::warn("skeleton {}: no animation named {}", name_, name);
  return EmptyAnimation();
}

float SkeletonData::AnimationDuration(std::string_view name) const {
  if (name.empty()) return 0;
  // An unknown name gives 0, the length of the empty animation, with the same single warning.
  return AnimationOrEmpty(name).duration;
}

}  // namespace engine
