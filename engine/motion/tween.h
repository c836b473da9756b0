// Tweens: values animated over time by the tween module, which steps every active tween once
// per frame after the routines and before LateUpdate. Time is integer microseconds, so a fixed
// step gives exact values; time left over at the end of a loop, a delay or a sequence step
// carries into what follows.
//
//   engine::Tweens::Move(tr, {0, 2}, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([] { ... });
//   auto seq = engine::Tweens::NewSequence();
//   seq.Append(engine::Tweens::Move(coin, p1, 0.3f)).Append(engine::Tweens::Move(coin, target,
//   0.4f)); co_await seq.WaitForCompletion();
//
// A tween created during a frame starts stepping in the next frame (like a routine's wait). Its
// start value is taken when it starts (after its delay), so a tween appended to a sequence
// starts from wherever the previous step left the object. A tween whose target is destroyed
// ends silently: no more values, no callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/motion/ease.h"

namespace engine {

class Object;
class Transform;

enum class LoopType { Restart, Yoyo };

// A running tween as the module steps it. Its settings are made through TweenHandle only.
class Tween {
 public:
  virtual ~Tween() = default;

  // The object this tween animates: kill and complete by target find it, and its death ends
  // the tween silently.
  const void* target() const { return targetId_; }

  bool IsActive() const { return !killed_; }
  bool IsPlaying() const { return !killed_ && !paused_; }
  bool IsComplete() const { return completed_; }
  bool paused() const { return paused_; }
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }
  int64_t durationUs() const { return durationUs_; }
  // Played time inside the loops, after the delay.
  int64_t elapsedUs() const { return positionUs_; }
  int completedLoops() const { return completedLoops_; }

  // Ends the tween; with complete, it first jumps to its end value and runs its completion.
  void Kill(bool complete = false);
  // Jumps to the end (the end of one pass for an endless loop), runs the completion, ends.
  void Complete();

 protected:
  friend class SequenceTween;
  friend class TweenHandle;
  friend class TweenModule;
  Tween() = default;

  // Settings (set through TweenHandle before the tween starts).
  Ease ease = Ease::Unset;
  int loops = 1;  // -1: endless
  LoopType loopType = LoopType::Restart;
  int64_t delayUs = 0;
  bool unscaled = false;    // real time: ignores the time scale
  bool relative = false;    // the end value is an offset from the start value
  bool speedBased = false;  // the duration given is a speed (units per second)
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete;
  int64_t startFrame = 0;  // the first frame the module steps it in

  void SetTarget(const Object* target);
  bool TargetDead() const;
  virtual bool AnyTargetDead() const { return TargetDead(); }
  // False while the length depends on what happens at start (speed-based) or on items still
  // to come (sequences).
  virtual bool LengthKnown() const { return !speedBased; }
  void Step(int64_t deltaUs);
  bool nested() const { return nested_; }
  virtual void Startup() {}
  // Applies the pose at `loopTimeUs` inside one pass (already mirrored for yoyo).
  virtual void Render(int64_t loopTimeUs) = 0;
  // For a sequence: callbacks crossed while moving forward in one pass.
  virtual void Passed(int64_t /*fromUs*/, int64_t /*toUs*/) {}
  virtual void RewindPass() {}
  // Inside a sequence: moves to `t` (microseconds from the item's start, delay included).
  void GotoNested(int64_t t);
  int64_t TotalUs() const;
  void Invoke(const std::function<void()>& f);
  bool Refused();
  // Starts the tween once, when it is first stepped or completed: its start values, the check
  // that it can end, its start callback. False when it ended there.
  bool StartOnce();

  int64_t durationUs_ = 0;
  int64_t positionUs_ = 0;  // time played after the delay, over all loops
  int64_t delayDoneUs_ = 0;
  int completedLoops_ = 0;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool paused_ = false;
  bool nested_ = false;
  const void* targetId_ = nullptr;
  std::shared_ptr<detail::LifeToken> targetToken_;

 private:
  void RenderAt(int64_t position);
};

// A handle to a tween; settings chain. An empty handle (a refused tween) ignores them.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<Tween> t) : t_(std::move(t)) {}

  TweenHandle& SetEase(Ease e);
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetRelative(bool value = true);
  TweenHandle& SetSpeedBased(bool value = true);
  // Real time, which ignores the time scale (true), or game time (false, the default).
  TweenHandle& SetUpdate(bool unscaledTime);
  TweenHandle& SetTarget(const Object* target);
  TweenHandle& OnStart(std::function<void()> f);
  TweenHandle& OnUpdate(std::function<void()> f);
  TweenHandle& OnStepComplete(std::function<void()> f);
  TweenHandle& OnComplete(std::function<void()> f);

  bool IsActive() const;
  bool IsComplete() const;
  void Kill(bool complete = false);
  void Complete();
  void Pause();
  void Play();
  float Duration() const;
  float Elapsed() const;
  // For routines: co_await handle.WaitForCompletion() resumes once the tween has ended
  // (completed or killed).
  WaitUntil WaitForCompletion() const;

  Tween* get() const;
  const std::shared_ptr<Tween>& ptr() const { return t_; }
  explicit operator bool() const { return static_cast<bool>(t_); }

 protected:
  std::shared_ptr<Tween> t_;
};

class SequenceTween;

// A timeline of tweens and callbacks; its ease (Linear unless set) runs over the whole.
class Sequence : public TweenHandle {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<SequenceTween> s);
  Sequence& Append(const TweenHandle& t);
  // Starts with the last appended item.
  Sequence& Join(const TweenHandle& t);
  Sequence& Insert(float atSeconds, const TweenHandle& t);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> f);
  Sequence& InsertCallback(float atSeconds, std::function<void()> f);

 private:
  SequenceTween* seq() const;
};

// A value of type T animated between a start and an end; the base of every tween but the
// sequence. T: float, Vec2, Vec3 or Color.
template <class T>
class Tweener : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  Tweener(Getter g, Setter s, T end, int64_t durationUs)
      : getter_(std::move(g)), setter_(std::move(s)), end_(end) {
    durationUs_ = durationUs;
  }
  // A fixed start value instead of the getter's value at start.
  void SetFrom(T from) {
    fixedFrom_ = true;
    from_ = from;
  }
  T startValue() const { return from_; }
  T endValue() const { return to_; }

 protected:
  void Startup() override;
  void Render(int64_t loopTimeUs) override;
  Getter getter_;
  Setter setter_;
  T end_;
  T from_{}, to_{};
  bool fixedFrom_ = false;
};

// The module that steps the tweens of an app. Tweens::* add it on first use when the app has
// none; engine::AddMotionModules adds it up front.
class TweenModule : public AppModule {
 public:
  void AfterRoutines() override;
  void Shutdown() override {
    tweens_.clear();
    pending_.clear();
  }
  void Add(std::shared_ptr<Tween> t);
  int Kill(const void* target, bool complete);
  int Complete(const void* target);
  int KillAll(bool complete = false);
  int ActiveCount() const;
  // Active tweens of a target (0 when it has none).
  int CountOf(const void* target) const;
  static TweenModule& Get();

 private:
  std::vector<std::shared_ptr<Tween>> tweens_;
  std::vector<std::shared_ptr<Tween>> pending_;
  bool stepping_ = false;
};

void AddMotionModules(App& app);

// Tween factories. Durations are seconds (or units per second with SetSpeedBased). Other
// headers add factories for their own types (render_tweens.h, ui_tweens.h).
namespace Tweens {

template <class T>
TweenHandle To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration);
// A plain number from `from` to `to`; onValue gets every step's value.
TweenHandle Float(float from, float to, float duration, std::function<void(float)> onValue);
Sequence NewSequence();

// Transform tweens (target: the transform).
TweenHandle Move(Transform* t, Vec3 world, float duration);
// One axis only, so two tweens may move x and y at once.
TweenHandle MoveX(Transform* t, float worldX, float duration);
TweenHandle MoveY(Transform* t, float worldY, float duration);
TweenHandle LocalMove(Transform* t, Vec3 local, float duration);
TweenHandle LocalMoveX(Transform* t, float localX, float duration);
TweenHandle LocalMoveY(Transform* t, float localY, float duration);
TweenHandle Scale(Transform* t, Vec3 scale, float duration);
TweenHandle Scale(Transform* t, float uniform, float duration);
// z rotation in degrees; the short way round unless beyond360.
TweenHandle Rotate(Transform* t, float zDegrees, float duration, bool beyond360 = false);
TweenHandle LocalRotate(Transform* t, float zDegrees, float duration, bool beyond360 = false);

struct PathOptions {
  bool closed = false;  // returns to the start
  int resolution = 10;  // samples per curved segment; linear paths are exact
  bool local = false;   // waypoints in the parent's space
};
// Moves along straight segments from the current position through `waypoints`, at an even
// speed along the whole length (the ease runs over the whole path).
TweenHandle Path(Transform* t, std::vector<Vec3> waypoints, float duration,
                 PathOptions options = {});

// Shakes the local position (or scale) around its value at start and comes back to it.
TweenHandle ShakePosition(Transform* t, float duration, Vec3 strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);
TweenHandle ShakeScale(Transform* t, float duration, Vec3 strength, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true);

// Kill (no completion) or complete every top-level tween of a target; returns how many.
int Kill(const Object* target, bool complete = false);
int Complete(const Object* target);
int KillAll(bool complete = false);
bool IsTweening(const Object* target);
int ActiveCount();

// Hands a tween to the module (for factories of other types).
TweenHandle Adopt(std::shared_ptr<Tween> t);

}  // namespace Tweens

// Seconds to microseconds for tween durations (negative and non-finite become 0).
int64_t TweenSecondsToUs(float seconds);

template <class T>
TweenHandle Tweens::To(std::function<T()> getter, std::function<void(T)> setter, T end,
                       float duration) {
  return Adopt(std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end,
                                            TweenSecondsToUs(duration)));
}

}  // namespace engine
