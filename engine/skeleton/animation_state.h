// Tracks of animations playing on a skeleton. Each track has a current entry and a queue;
// higher tracks override lower ones where they key the same property. Switching is immediate
// (no cross-fade): properties keyed by the old animation and by no playing one return to the
// setup pose.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/skeleton/skeleton.h"

namespace engine {

class TrackEntry {
 public:
  const Animation& animation() const { return *animation_; }
  int trackIndex() const { return track_; }
  bool loop = false;
  float timeScale = 1;
  // Seconds before a queued entry starts, measured on the previous entry's track time.
  float delay = 0;

  // Seconds played on this entry (grows past the end for a finished entry that stays current).
  float TrackTime() const { return trackTime_; }
  void SetTrackTime(float t) { trackTime_ = t; }
  // The end of the animation: its duration.
  float AnimationEnd() const { return animation_->duration; }
  // The time at which the pose is taken: wrapped for a loop, held at the end otherwise.
  float AnimationTime() const;
  // The end of the current loop pass (the whole animation for a non-looping entry).
  float TrackComplete() const;
  bool IsComplete() const { return trackTime_ >= animation_->duration; }

  std::function<void(TrackEntry&)> onStart, onComplete, onEnd;

 private:
  friend class AnimationState;
  const Animation* animation_ = nullptr;
  int track_ = 0;
  float trackTime_ = 0;
  bool completed_ = false;
  bool started_ = false;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  // Replaces the track's current entry (and its queue). An unknown name plays the empty
  // animation (length 0) and is warned once.
  TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
  TrackEntryPtr SetAnimation(int track, const Animation& animation, bool loop);
  // Queues after the last entry of the track; delay <= 0 means "when the previous one
  // completes its current pass, plus delay".
  TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay);
  // The empty animation: the track stops keying anything, so its properties return to the
  // setup pose. Cross-fades are not supported; mixDuration is accepted and ignored.
  TrackEntryPtr SetEmptyAnimation(int track, float mixDuration = 0);
  TrackEntryPtr AddEmptyAnimation(int track, float mixDuration, float delay);
  void ClearTrack(int track);
  void ClearTracks();
  TrackEntryPtr GetCurrent(int track) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  // Advances every track by dt seconds (times timeScale) and raises the due events after all
  // tracks have moved, so handlers may change the tracks.
  void Update(float dt);
  // Poses the skeleton from the current entries (bone locals and slots; no world transform).
  void Apply(Skeleton& skeleton);

  float timeScale = 1;
  Event<TrackEntry&> Start, Complete, End;

 private:
  struct Track {
    TrackEntryPtr current;
    std::vector<TrackEntryPtr> queue;
  };
  enum class EventKind { Start, Complete, End };
  Track& TrackAt(int track);
  TrackEntryPtr Make(int track, const Animation& animation, bool loop);
  // After the track's last entry (a delay <= 0 counts from its end), or at once on an empty
  // track.
  TrackEntryPtr Append(int track, const Animation& animation, bool loop, float delay);
  void Queue(EventKind kind, const TrackEntryPtr& e) { pending_.push_back({kind, e}); }
  void Drain();
  void EndEntry(const TrackEntryPtr& e) { Queue(EventKind::End, e); }

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  std::vector<std::pair<EventKind, TrackEntryPtr>> pending_;
  bool draining_ = false;
  // Properties keyed by the last Apply, to put back the ones that are no longer keyed.
  std::vector<uint8_t> boneKeyed_, slotKeyed_;
};

}  // namespace engine
