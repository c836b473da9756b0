/*
 * Plays animations on numbered tracks, each with a current entry and a queue behind it. Update
 * moves the track times on, swaps in queued entries and records events; Drain then calls the
 * handlers, once the tracks are settled. Apply is separate: it writes the pose for the current
 * times into a skeleton, so it must follow Update for the new time to show. Entries switch at
 * once, without blending, and a higher track overwrites what a lower one wrote to the same
 * property.
 */
#include "engine/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Bits for what is keyed on a bone. The slot bits below reuse the same values, which works because
// bones and slots are kept in separate arrays.
constexpr uint8_t kTranslate = 1, kRotate = 2, kScale = 4;
constexpr uint8_t kColor = 1, kAlpha = 2, kAttachment = 4;

// The skin's attachment for the slot wins over the one in the slot's own data.
int SetupAttachment(const Skeleton& sk, int slot) {
  int att;
  return sk.skin().Find(slot, att) ? att : sk.data().slots()[static_cast<size_t>(slot)].attachment;
}
}  // namespace

// With a duration of 2 and a track time of 5, a loop is at 1, while a single run stays on its last
// pose at 2. A loop of no length gives 0, since fmod by zero is not a number.
float TrackEntry::AnimationTime() const {
  float d = animation_->duration;
  if (loop) return d > 0 ? std::fmod(trackTime_, d) : 0.0f;
  return std::min(trackTime_, d);
}

// For a loop, the end of the round now playing: duration 2 at track time 5 gives 2 * (1 + 2) = 6.
float TrackEntry::TrackComplete() const {
  float d = animation_->duration;
  if (loop && d > 0) return d * (1 + std::floor(trackTime_ / d));
  return d;
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

// Adds tracks up to the one asked for. A negative number means track 0 here, whereas ClearTrack
// and GetCurrent ignore it.
AnimationState::Track& AnimationState::TrackAt(int track) {
  track = std::max(track, 0);
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
  return tracks_[static_cast<size_t>(track)];
}

TrackEntryPtr AnimationState::Make(int track, const Animation& animation, bool loop) {
  auto e = std::make_shared<TrackEntry>();
  // Only a pointer is kept, so the animation must outlive the entry.
  e->animation_ = &animation;
  e->track_ = std::max(track, 0);
  e->loop = loop;
  return e;
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  return SetAnimation(track, data_ ? data_->AnimationOrEmpty(name) : SkeletonData::EmptyAnimation(),
                      loop);
}

TrackEntryPtr AnimationState::SetAnimation(int track, const Animation& animation, bool loop) {
  Track& t = TrackAt(track);
  if (t.current) EndEntry(t.current);
  for (auto& q : t.queue) EndEntry(q);
  t.queue.clear();
  t.current = Make(track, animation, loop);
  t.current->started_ = true;
  Queue(EventKind::Start, t.current);
  // Outside a handler, the start event is delivered before the caller has the entry, too early for
  // an onStart set on the result. Inside a handler this call returns at once, and the event waits
  // its turn in the outer Drain.
  Drain();
  return t.current;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop,
                                           float delay) {
  return Append(track, data_ ? data_->AnimationOrEmpty(name) : SkeletonData::EmptyAnimation(), loop,
                delay);
}

TrackEntryPtr AnimationState::SetEmptyAnimation(int track, float /*mixDuration*/) {
  return SetAnimation(track, SkeletonData::EmptyAnimation(), false);
}

TrackEntryPtr AnimationState::AddEmptyAnimation(int track, float /*mixDuration*/, float delay) {
  return Append(track, SkeletonData::EmptyAnimation(), false, delay);
}

TrackEntryPtr AnimationState::Append(int track, const Animation& animation, bool loop,
                                     float delay) {
  Track& t = TrackAt(track);
  // With nothing to wait for, it starts immediately and the delay is not used.
  if (!t.current) return SetAnimation(track, animation, loop);
  const TrackEntry& last = t.queue.empty() ? *t.current : *t.queue.back();
  auto e = Make(track, animation, loop);
  // The delay is a time on the previous entry's track. Zero or less counts back from that entry's
  // end: behind a loop of 2 s now at 5 s, a delay of -0.5 gives 6 - 0.5 = 5.5.
  e->delay =
      delay <= 0
          ? std::max(0.0f, delay + (t.queue.empty() ? last.TrackComplete() : last.AnimationEnd()))
          : delay;
  t.queue.push_back(e);
  return e;
}

// Leaves the skeleton alone; the next Apply returns what this track had keyed to the setup pose,
// unless another track keys it.
void AnimationState::ClearTrack(int track) {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
  Track& t = tracks_[static_cast<size_t>(track)];
  if (t.current) EndEntry(t.current);
  for (auto& q : t.queue) EndEntry(q);
  t.current.reset();
  t.queue.clear();
  Drain();
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < trackCount(); ++i) ClearTrack(i);
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[static_cast<size_t>(track)].current;
}

// Handlers are not called inside the loop, because they may set animations and so change the
// tracks being walked. Events are queued, and Drain delivers them at the end.
void AnimationState::Update(float dt) {
  dt *= timeScale;
  for (auto& t : tracks_) {
    if (!t.current) continue;
    float step = dt * t.current->timeScale;
    // One pass per entry the step runs through; leftover time carries into the next entry.
    for (int guard = 0; guard < 64 && t.current; ++guard) {
      TrackEntry& e = *t.current;
      float prev = e.trackTime_;
      e.trackTime_ += step;
      float d = e.animation_->duration;
      if (e.loop) {
        if (d > 0) {
          // Counts the ends of rounds passed in this step: with a duration of 2, going from 1.5 to
          // 6.1 gives 3 - 0 = 3 completions. At most 8 are reported, so a very long step does not
          // flood the handlers.
          double crossings = std::floor(e.trackTime_ / d) - std::floor(std::max(prev, 0.0f) / d);
          for (int i = 0; i < static_cast<int>(std::min(crossings, 8.0)); ++i)
            Queue(EventKind::Complete, t.current);
        } else if (step > 0) {
          Queue(EventKind::Complete, t.current);
        }
      } else if (!e.completed_ && e.trackTime_ >= d) {
        e.completed_ = true;
        Queue(EventKind::Complete, t.current);
      }
      if (t.queue.empty() || e.trackTime_ < t.queue.front()->delay) break;
      TrackEntryPtr next = t.queue.front();
      t.queue.erase(t.queue.begin());
      // If the entry reaches 1.2 and the next was due at 1.0, the next one starts with 0.2 already
      // to play.
      step = e.trackTime_ - next->delay;
      EndEntry(t.current);
      t.current = next;
      next->started_ = true;
      Queue(EventKind::Start, next);
      if (step <= 0) break;
    }
  }
  Drain();
}

void AnimationState::Drain() {
  // A handler that sets an animation lands here again; the outer loop picks up its events, which
  // keeps them in order.
  if (draining_) return;
  draining_ = true;
  // Handlers may queue more events (by setting animations); they run in order.
  for (size_t i = 0; i < pending_.size(); ++i) {
    // A copy, since a handler may grow pending_ and move its elements. It also keeps the entry
    // alive while its handlers run.
    auto [kind, e] = pending_[i];
    switch (kind) {
      case EventKind::Start:
        // The entry's own handler runs before the state-wide one, for all three kinds.
        if (e->onStart) e->onStart(*e);
        Start(*e);
        break;
      case EventKind::Complete:
        if (e->onComplete) e->onComplete(*e);
        Complete(*e);
        break;
      case EventKind::End:
        if (e->onEnd) e->onEnd(*e);
        End(*e);
        break;
    }
  }
  pending_.clear();
  draining_ = false;
}

// boneKeyed_ and slotKeyed_ remember what the previous call keyed, so one state should keep to one
// skeleton.
void AnimationState::Apply(Skeleton& sk) {
  const size_t nb = sk.bones().size(), ns = sk.slots().size();
  std::vector<uint8_t> boneNow(nb, 0), slotNow(ns, 0);
  boneKeyed_.resize(nb, 0);
  slotKeyed_.resize(ns, 0);
  float v[4];
  for (auto& t : tracks_) {
    if (!t.current) continue;
    const TrackEntry& e = *t.current;
    float time = e.AnimationTime();
    for (const Timeline& tl : e.animation_->timelines) {
      // Without a value at this time, the setup pose is written and the property still counts as
      // keyed.
      bool has = tl.Evaluate(time, v);
      if (tl.kind == TimelineKind::Translate || tl.kind == TimelineKind::Rotate ||
          tl.kind == TimelineKind::Scale) {
        if (tl.target < 0 || static_cast<size_t>(tl.target) >= nb) continue;
        Bone& b = sk.bones()[static_cast<size_t>(tl.target)];
        const BoneData& bd = *b.data;
        switch (tl.kind) {
          case TimelineKind::Translate:
            // Keys are relative to the setup pose, not to the current one, so repeated calls do
            // not add up. A setup rotation of 30 with a key of 10 gives 40; scale multiplies
            // instead, 2 by 1.5 giving 3.
            b.x = bd.x + (has ? v[0] : 0);
            b.y = bd.y + (has ? v[1] : 0);
            boneNow[static_cast<size_t>(tl.target)] |= kTranslate;
            break;
          case TimelineKind::Rotate:
            b.rotation = bd.rotation + (has ? v[0] : 0);
            boneNow[static_cast<size_t>(tl.target)] |= kRotate;
            break;
          default:
            b.scaleX = bd.scaleX * (has ? v[0] : 1);
            b.scaleY = bd.scaleY * (has ? v[1] : 1);
            boneNow[static_cast<size_t>(tl.target)] |= kScale;
            break;
        }
      } else {
        if (tl.target < 0 || static_cast<size_t>(tl.target) >= ns) continue;
        Slot& s = sk.slots()[static_cast<size_t>(tl.target)];
        if (tl.kind == TimelineKind::Color) {
          s.color = has ? Color{v[0], v[1], v[2], v[3]} : s.data->color;
          slotNow[static_cast<size_t>(tl.target)] |= kColor;
        } else {
          // Touches only the alpha, so the red, green and blue set by another timeline stay.
          s.color.a = has ? v[0] : s.data->color.a;
          slotNow[static_cast<size_t>(tl.target)] |= kAlpha;
        }
      }
    }
    for (const AttachmentTimeline& tl : e.animation_->attachmentTimelines) {
      if (tl.slot < 0 || static_cast<size_t>(tl.slot) >= ns) continue;
      Slot& s = sk.slots()[static_cast<size_t>(tl.slot)];
      // Finds the first key later than `time`; the one before it holds. With keys at 0.5 and 1.0,
      // time 0.7 uses the first, 1.0 the second, and 0.2 the setup attachment. The keys must be
      // sorted by time.
      auto it = std::upper_bound(tl.keys.begin(), tl.keys.end(), time,
                                 [](float tm, const AttachmentKey& k) { return tm < k.time; });
      s.attachment = it == tl.keys.begin() ? SetupAttachment(sk, tl.slot) : (it - 1)->attachment;
      slotNow[static_cast<size_t>(tl.slot)] |= kAttachment;
    }
  }
  // Properties that were keyed and are no longer go back to the setup pose.
  for (size_t i = 0; i < nb; ++i) {
    // Keyed last time but not now: with translate and rotate before (3) and only rotate now (2), 3
    // & ~2 leaves 1, so only the position is reset. Properties that were not keyed are left as
    // other code set them.
    uint8_t gone = boneKeyed_[i] & ~boneNow[i];
    if (!gone) continue;
    Bone& b = sk.bones()[i];
    if (gone & kTranslate) {
      b.x = b.data->x;
      b.y = b.data->y;
    }
    if (gone & kRotate) b.rotation = b.data->rotation;
    if (gone & kScale) {
      b.scaleX = b.data->scaleX;
      b.scaleY = b.data->scaleY;
    }
  }
  for (size_t i = 0; i < ns; ++i) {
    uint8_t gone = slotKeyed_[i] & ~slotNow[i];
    if (!gone) continue;
    Slot& s = sk.slots()[i];
    if (gone & kColor) s.color = s.data->color;
    if (gone & kAlpha) s.color.a = s.data->color.a;
    if (gone & kAttachment) s.attachment = SetupAttachment(sk, static_cast<int>(i));
  }
  // What was keyed now is what the next call compares against.
  boneKeyed_ = std::move(boneNow);
  slotKeyed_ = std::move(slotNow);
}

}  // namespace engine
