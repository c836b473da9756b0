/*
 * Moves values over time, counted in whole microseconds. A factory builds a tween, Adopt gives it
 * to the TweenModule and returns a handle, and AfterRoutines steps it from the next frame on. Step
 * uses up the delay, calls StartOnce, where Startup reads the start value, and leaves the pose to
 * Render. Tweens inside a sequence are marked nested, skipped by the module and moved by
 * GotoNested instead. Delay, relative and speed-based are used at the start, so they must be set
 * before it. killed_ is final, and the module then drops the tween.
 */
#include "engine/motion/tween.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/motion/sequence_tween.h"

namespace engine {

namespace {

// Not clamped, so Back eases can overshoot: from 0 to 10 with t = 1.088 gives 10.88.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
Color Lerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
// Needed by Tweener<Color>::Startup, which adds the end to the start for relative tweens; the
// channels are not clamped.
Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
float Distance(float a, float b) { return std::fabs(b - a); }
float Distance(Vec2 a, Vec2 b) { return Vec2::Distance(a, b); }
float Distance(Vec3 a, Vec3 b) { return Vec3::Distance(a, b); }
// Straight-line distance over the four channels, alpha included; speed-based colour tweens get
// their duration from it.
float Distance(Color a, Color b) {
  return std::sqrt((b.r - a.r) * (b.r - a.r) + (b.g - a.g) * (b.g - a.g) +
                   (b.b - a.b) * (b.b - a.b) + (b.a - a.a) * (b.a - a.a));
}

float Eased(Ease ease, int64_t t, int64_t d) {
  // A tween without length is at its end at once, and the division by zero is avoided.
  if (d <= 0) return 1;
  // Divided as doubles, since a float cannot hold long microsecond counts exactly.
  return EaseValue(ease, static_cast<float>(static_cast<double>(t) / static_cast<double>(d)));
}

}  // namespace

int64_t TweenSecondsToUs(float seconds) {
  // NaN, infinite and negative times all become 0, which means no delay or an instant tween.
  if (!std::isfinite(seconds) || seconds <= 0) return 0;
  return SecondsToUs(seconds);
}

// ---------------------------------------------------------------------------------------------
// Tween

void Tween::SetTarget(const Object* target) {
  targetId_ = target;
  targetToken_ = target ? target->Token() : nullptr;
}

// Asks the token and not the object, whose pointer may no longer be valid. A tween without a
// target never counts as dead.
bool Tween::TargetDead() const { return targetToken_ && !targetToken_->alive; }

// An exception from a callback is logged and dropped, so it does not break off the step of the
// other tweens. Only types derived from std::exception are caught.
void Tween::Invoke(const std::function<void()>& f) {
  if (!f) return;
  try {
    f();
  } catch (const std::exception& e) {
    spdlog::error("tween callback failed: {}", e.what());
  }
}

// Called after Startup as well as guarded in SetLoops, because a speed-based length or that of a
// sequence is settled only at the start.
bool Tween::Refused() {
  if (loops < 0 && durationUs_ <= 0) {
    spdlog::error("tween refused: an endless loop of zero duration would never end");
    killed_ = true;
    return true;
  }
  return false;
}

int64_t Tween::TotalUs() const {
  int n = loops < 0 ? 1 : std::max(loops, 1);
  return delayUs + durationUs_ * n;
}

void Tween::RenderAt(int64_t position) {
  int64_t d = durationUs_;
  if (d <= 0) {
    Render(0);
    return;
  }
  int64_t lastPass = loops < 0 ? INT64_MAX : std::max(loops, 1) - 1;
  // The cap keeps the very end inside the last pass: with d = 500000, two loops and position
  // 1000000 the quotient is 2, but pass becomes 1 and local 500000, the end of that pass and not
  // the start of a third.
  int64_t pass = std::min(position / d, lastPass);
  int64_t local = std::min(position - pass * d, d);
  bool backwards = loopType == LoopType::Yoyo && (pass % 2) == 1;
  Render(backwards ? d - local : local);
}

// Runs Startup and onStart a single time, however often it is called. The result is false when the
// tween was refused or when onStart killed it, and the caller must then stop.
bool Tween::StartOnce() {
  if (started_) return !killed_;
  started_ = true;
  delayDoneUs_ = delayUs;  // stepped or skipped, the delay is over
  // Comes before onStart, so the start value is the one from before that callback, and before
  // Refused, which needs the final duration.
  Startup();
  if (Refused()) return false;
  Invoke(onStart);
  return !killed_;
}

void Tween::Step(int64_t deltaUs) {
  if (killed_ || paused_) return;
  // Checked before any callback or Render, because setters hold raw pointers to their objects.
  if (AnyTargetDead()) {
    killed_ = true;
    return;
  }
  if (delayDoneUs_ < delayUs) {
    delayDoneUs_ += deltaUs;
    if (delayDoneUs_ < delayUs) return;
    // What is left over after the delay goes into the first pass: with a delay of 100000 and two
    // steps of 60000, the second step moves the tween by 20000.
    deltaUs = delayDoneUs_ - delayUs;
    delayDoneUs_ = delayUs;
  }
  if (!StartOnce()) return;
  int64_t d = durationUs_;
  int64_t to = positionUs_ + deltaUs;
  // Each pass that ends inside this step: its end pose, then the next pass from its start.
  for (;;) {
    bool finite = loops >= 0;
    int n = finite ? std::max(loops, 1) : 0;
    int64_t passEnd = (completedLoops_ + 1) * d;
    // A step that lands exactly on the end counts as finishing the pass. With d = 100000, three
    // loops and one step of 250000, two passes end here and the third is left at 250000.
    if (d > 0 && to < passEnd) {
      positionUs_ = to;
      RenderAt(to);
      Invoke(onUpdate);
      return;
    }
    positionUs_ = passEnd;
    // Odd passes of a yoyo run back, so they end at the start pose.
    bool backwards = loopType == LoopType::Yoyo && (completedLoops_ % 2) == 1;
    Render(backwards ? 0 : d);
    completedLoops_ += 1;
    Invoke(onUpdate);
    Invoke(onStepComplete);
    // Either callback may have killed the tween; then onComplete is not called.
    if (killed_) return;
    if (finite && completedLoops_ >= n) {
      completed_ = true;
      // A nested tween stays usable, because its sequence may move it back or play it again. For
      // the others the flag is set before onComplete, so a Kill or Complete from that callback
      // does nothing.
      if (!nested_) killed_ = true;
      Invoke(onComplete);
      return;
    }
    // Lets a sequence put its items back to their start before the next pass; a yoyo goes on from
    // where it is.
    if (loopType == LoopType::Restart) RewindPass();
    if (d <= 0) return;  // endless zero-length loops are refused before this
  }
}

// Moves a tween to time t of its own span, counted from its start in the sequence with the delay
// included. Going forward uses Step, so callbacks fire; going back only sets the pose.
void Tween::GotoNested(int64_t t) {
  if (t < delayUs) {
    // A tween that has not moved is left alone, so it does not write a pose before its turn.
    // started_ stays set, so the start value is kept and onStart does not fire again.
    if (started_ && positionUs_ > 0) {
      positionUs_ = 0;
      completedLoops_ = 0;
      completed_ = false;
      Render(0);
    }
    return;
  }
  // The sequence has played the delay.
  StartOnce();
  // Computed after StartOnce, since a speed-based tween gets its real duration there.
  int64_t inner = std::min(t - delayUs, durationUs_ * std::max(loops, 1));
  // Without this a finished tween would write its end pose on each later step, over tweens that
  // move the same value after it.
  if (completed_ && inner >= durationUs_ * std::max(loops, 1)) return;
  if (inner >= positionUs_) {
    Step(inner - positionUs_);
  } else {
    positionUs_ = inner;
    // Passes already behind the new position: 700000 with d = 500000 gives 1, so the next Step
    // ends the second pass.
    completedLoops_ = durationUs_ > 0 ? static_cast<int>(inner / durationUs_) : 0;
    completed_ = false;
    RenderAt(inner);
  }
}

// Without complete the value stays where it is and onComplete is not called.
void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete) {
    Complete();
    return;
  }
  killed_ = true;
}

void Tween::Complete() {
  if (killed_) return;
  if (AnyTargetDead()) {
    killed_ = true;
    return;
  }
  // A tween still in its delay is started first, so its start value is read and onStart comes
  // before the end.
  if (!StartOnce()) return;
  // An endless loop ends with the pass it is in.
  if (loops < 0) loops = completedLoops_ + 1;
  // With two passes done and d = 500000, an endless tween now has three loops and ends at 1500000.
  int64_t end = durationUs_ * std::max(loops, 1);
  // Lets Step treat the tween as one of its own, with killed_ set before onComplete runs.
  nested_ = false;
  Step(std::max<int64_t>(end - positionUs_, 0));
  killed_ = true;
}

// ---------------------------------------------------------------------------------------------
// Tweener

template <class T>
void Tweener<T>::Startup() {
  // Read at the start and not at creation, so a tween later in a sequence begins where the earlier
  // one left the value.
  if (!fixedFrom_) from_ = getter_ ? getter_() : T{};
  to_ = relative ? from_ + end_ : end_;
  if (speedBased) {
    // For speed-based tweens the given duration is units per second: 2 is stored as 2000000 and
    // read back as speed 2, so a distance of 5 takes 2500000. Speed 0 gives no length, and the
    // value goes straight to the end.
    double speed = static_cast<double>(durationUs_) / 1e6;
    double dist = Distance(from_, to_);
    durationUs_ = speed > 0 ? static_cast<int64_t>(dist / speed * 1e6 + 0.5) : 0;
  }
}

template <class T>
void Tweener<T>::Render(int64_t loopTimeUs) {
  if (setter_) setter_(Lerp(from_, to_, Eased(ease, loopTimeUs, durationUs_)));
}

// The member definitions live in this source file, so a tween of another value type needs its own
// line here to link.
template class Tweener<float>;
template class Tweener<Vec2>;
template class Tweener<Vec3>;
template class Tweener<Color>;

// ---------------------------------------------------------------------------------------------
// Handles

Tween* TweenHandle::get() const { return t_.get(); }

// Like the other setters, does nothing on an empty handle, so calls can be chained on the result
// of a factory that was given null. The ease is read at each Render and may change while the tween
// runs.
TweenHandle& TweenHandle::SetEase(Ease e) {
  if (t_) t_->ease = e;
  return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (!t_) return *this;
  // Any negative count means endless; 0 is kept but plays once.
  t_->loops = loops < 0 ? -1 : loops;
  t_->loopType = type;
  // A speed-based or sequence length is known only when it starts; it is checked again then.
  if (t_->loops < 0 && t_->LengthKnown() && t_->durationUs() <= 0) {
    spdlog::error("tween refused: an endless loop of zero duration would never end");
    t_->Kill();
  }
  return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (t_) t_->delayUs = TweenSecondsToUs(seconds);
  return *this;
}
TweenHandle& TweenHandle::SetRelative(bool value) {
  if (t_) t_->relative = value;
  return *this;
}
TweenHandle& TweenHandle::SetSpeedBased(bool value) {
  if (t_) t_->speedBased = value;
  return *this;
}
TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
  if (t_) t_->unscaled = unscaledTime;
  return *this;
}
TweenHandle& TweenHandle::SetTarget(const Object* target) {
  if (t_) t_->SetTarget(target);
  return *this;
}
TweenHandle& TweenHandle::OnStart(std::function<void()> f) {
  if (t_) t_->onStart = std::move(f);
  return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> f) {
  if (t_) t_->onUpdate = std::move(f);
  return *this;
}
TweenHandle& TweenHandle::OnStepComplete(std::function<void()> f) {
  if (t_) t_->onStepComplete = std::move(f);
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> f) {
  if (t_) t_->onComplete = std::move(f);
  return *this;
}
bool TweenHandle::IsActive() const { return t_ && t_->IsActive(); }
bool TweenHandle::IsComplete() const { return t_ && t_->IsComplete(); }
void TweenHandle::Kill(bool complete) {
  if (t_) t_->Kill(complete);
}
void TweenHandle::Complete() {
  if (t_) t_->Complete();
}
void TweenHandle::Pause() {
  if (t_) t_->Pause();
}
void TweenHandle::Play() {
  if (t_) t_->Play();
}
float TweenHandle::Duration() const {
  return t_ ? static_cast<float>(UsToSeconds(t_->durationUs())) : 0;
}
float TweenHandle::Elapsed() const {
  return t_ ? static_cast<float>(UsToSeconds(t_->elapsedUs())) : 0;
}
WaitUntil TweenHandle::WaitForCompletion() const {
  // The copy keeps the tween alive while something waits on it. The wait also ends when the tween
  // is killed, and at once for an empty handle.
  std::shared_ptr<Tween> t = t_;
  return WaitUntil{[t] { return !t || !t->IsActive(); }};
}

Sequence::Sequence(std::shared_ptr<SequenceTween> s) : TweenHandle(std::move(s)) {}

// The cast holds because a Sequence is built from a SequenceTween; an empty handle gives null,
// which the methods below check.
SequenceTween* Sequence::seq() const { return static_cast<SequenceTween*>(t_.get()); }

Sequence& Sequence::Append(const TweenHandle& t) {
  if (seq()) seq()->Append(t.ptr());
  return *this;
}
Sequence& Sequence::Join(const TweenHandle& t) {
  if (seq()) seq()->Join(t.ptr());
  return *this;
}
Sequence& Sequence::Insert(float atSeconds, const TweenHandle& t) {
  if (seq()) seq()->Insert(TweenSecondsToUs(atSeconds), t.ptr());
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  if (seq()) seq()->AppendInterval(TweenSecondsToUs(seconds));
  return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
  if (seq()) seq()->PrependInterval(TweenSecondsToUs(seconds));
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> f) {
  // Placed at the present end, so tweens that started earlier have their end pose when it fires.
  if (seq()) seq()->InsertCallback(seq()->durationUs(), std::move(f));
  return *this;
}
Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> f) {
  if (seq()) seq()->InsertCallback(TweenSecondsToUs(atSeconds), std::move(f));
  return *this;
}

Sequence Tweens::NewSequence() {
  auto s = std::make_shared<SequenceTween>();
  // Registered while still empty. It is not stepped in this frame, which leaves the caller time to
  // fill it; an empty one finishes on its first step.
  TweenModule::Get().Add(s);
  return Sequence(std::move(s));
}

// ---------------------------------------------------------------------------------------------
// Module

void TweenModule::Add(std::shared_ptr<Tween> t) {
  const TimeState& ts = App::Current().time();
  // Not stepped in the frame that made it, so options can still be set and the tween can be put
  // into a sequence.
  t->startFrame = ts.frameCount + 1;
  (stepping_ ? pending_ : tweens_).push_back(std::move(t));
}

void TweenModule::AfterRoutines() {
  const TimeState& ts = App::Current().time();
  // Callbacks in the loop may create tweens. While this is set Add collects them in pending_, so
  // tweens_ is not reallocated under the loop.
  stepping_ = true;
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tween* t = tweens_[i].get();
    if (t->nested() || !t->IsActive() || ts.frameCount < t->startFrame) continue;
    // Each tween picks its own clock, the scaled or the unscaled one.
    t->Step(t->unscaled ? ts.unscaledDeltaUs : ts.deltaUs);
  }
  stepping_ = false;
  // Nested tweens leave the list here but live on, since their sequence holds them.
  std::erase_if(tweens_,
                [](const std::shared_ptr<Tween>& t) { return t->nested() || !t->IsActive(); });
  for (auto& t : pending_) tweens_.push_back(std::move(t));
  pending_.clear();
}

// Returns how many tweens it ended. Tweens in a sequence are not matched by their own target; the
// sequence is, under the target it took from its first tween that had one.
int TweenModule::Kill(const void* target, bool complete) {
  int n = 0;
  // Copies: completing may start or kill other tweens.
  auto list = tweens_;
  list.insert(list.end(), pending_.begin(), pending_.end());
  for (auto& t : list) {
    // Tested again for each entry, because completing an earlier one may have ended it or put it
    // into a sequence.
    if (t->nested() || !t->IsActive() || t->target() != target) continue;
    t->Kill(complete);
    ++n;
  }
  return n;
}

int TweenModule::Complete(const void* target) { return Kill(target, true); }

int TweenModule::KillAll(bool complete) {
  int n = 0;
  // Works on a copy, so tweens started by completion callbacks are not in it and keep running.
  auto list = tweens_;
  list.insert(list.end(), pending_.begin(), pending_.end());
  for (auto& t : list) {
    if (t->nested() || !t->IsActive()) continue;
    t->Kill(complete);
    ++n;
  }
  return n;
}

// Looks at both lists, so tweens made during the current step count too; a sequence counts as one.
int TweenModule::ActiveCount() const {
  int n = 0;
  for (auto* v : {&tweens_, &pending_})
    for (auto& t : *v)
      if (!t->nested() && t->IsActive()) ++n;
  return n;
}

int TweenModule::CountOf(const void* target) const {
  int n = 0;
  for (auto* v : {&tweens_, &pending_})
    for (auto& t : *v)
      if (!t->nested() && t->IsActive() && t->target() == target) ++n;
  return n;
}

// Adds the module on first use, so tweens work even when AddMotionModules was not called.
TweenModule& TweenModule::Get() {
  App& app = App::Current();
  if (auto* m = app.GetModule<TweenModule>()) return *m;
  return *app.AddModule(std::make_unique<TweenModule>());
}

// The test keeps a second call, or one after Get, from adding another module with its own list.
void AddMotionModules(App& app) {
  if (!app.GetModule<TweenModule>()) app.AddModule(std::make_unique<TweenModule>());
}

// ---------------------------------------------------------------------------------------------
// Factories

TweenHandle Tweens::Adopt(std::shared_ptr<Tween> t) {
  TweenModule::Get().Add(t);
  return TweenHandle(std::move(t));
}

TweenHandle Tweens::Float(float from, float to, float duration,
                          std::function<void(float)> onValue) {
  auto t =
      std::make_shared<Tweener<float>>(nullptr, std::move(onValue), to, TweenSecondsToUs(duration));
  // The start is given here, so the missing getter is not needed. The tween has no target until
  // the caller sets one, so it does not end with the objects that onValue uses.
  t->SetFrom(from);
  return Adopt(std::move(t));
}

namespace {

// The getters and setters hold the bare Transform pointer; this target is what stops the tween
// before they touch a dead one.
TweenHandle OnTransform(Transform* tr, TweenHandle h) {
  h.SetTarget(tr);
  return h;
}

// z rotation: the short way round unless told otherwise.
class RotateTweener : public Tweener<float> {
 public:
  RotateTweener(Getter g, Setter s, float end, int64_t d, bool beyond)
      : Tweener(std::move(g), std::move(s), end, d), beyond_(beyond) {}

 protected:
  void Startup() override {
    // Must run first, as it sets from_ and to_.
    Tweener::Startup();
    if (beyond_ || relative) return;
    // From 350 to 10 the difference is -340, which becomes 20, so the turn goes up to 370. From 10
    // to 350 it goes down to -10. The end may therefore lie outside 0 to 360.
    float diff = std::fmod(to_ - from_, 360.0f);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    to_ = from_ + diff;
  }
  bool beyond_;
};

}  // namespace

TweenHandle Tweens::Move(Transform* t, Vec3 world, float duration) {
  if (!t) return {};
  return OnTransform(t, To<Vec3>([t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); },
                                 world, duration));
}

TweenHandle Tweens::LocalMove(Transform* t, Vec3 local, float duration) {
  if (!t) return {};
  return OnTransform(t, To<Vec3>([t] { return t->localPosition(); },
                                 [t](Vec3 v) { t->SetLocalPosition(v); }, local, duration));
}

namespace {
// One coordinate (0 x, 1 y) of the world or local position.
TweenHandle MoveAxis(Transform* t, int axis, bool local, float value, float duration) {
  if (!t) return {};
  auto get = [t, axis, local] {
    Vec3 p = local ? t->localPosition() : t->position();
    return axis == 0 ? p.x : p.y;
  };
  auto set = [t, axis, local](float v) {
    // Reads the position afresh on each write and changes one coordinate, so tweens of x and y can
    // run on the same transform together.
    Vec3 p = local ? t->localPosition() : t->position();
    (axis == 0 ? p.x : p.y) = v;
    if (local) {
      t->SetLocalPosition(p);
    } else {
      t->SetPosition(p);
    }
  };
  return OnTransform(t, Tweens::To<float>(get, set, value, duration));
}
}  // namespace

TweenHandle Tweens::MoveX(Transform* t, float worldX, float duration) {
  return MoveAxis(t, 0, false, worldX, duration);
}
TweenHandle Tweens::MoveY(Transform* t, float worldY, float duration) {
  return MoveAxis(t, 1, false, worldY, duration);
}
TweenHandle Tweens::LocalMoveX(Transform* t, float localX, float duration) {
  return MoveAxis(t, 0, true, localX, duration);
}
TweenHandle Tweens::LocalMoveY(Transform* t, float localY, float duration) {
  return MoveAxis(t, 1, true, localY, duration);
}

TweenHandle Tweens::Scale(Transform* t, Vec3 scale, float duration) {
  if (!t) return {};
  return OnTransform(t, To<Vec3>([t] { return t->localScale(); },
                                 [t](Vec3 v) { t->SetLocalScale(v); }, scale, duration));
}

TweenHandle Tweens::Scale(Transform* t, float uniform, float duration) {
  // Sets z as well as x and y.
  return Scale(t, Vec3{uniform, uniform, uniform}, duration);
}

TweenHandle Tweens::Rotate(Transform* t, float zDegrees, float duration, bool beyond360) {
  if (!t) return {};
  return OnTransform(t, Adopt(std::make_shared<RotateTweener>(
                            [t] { return t->rotation(); }, [t](float r) { t->SetRotation(r); },
                            zDegrees, TweenSecondsToUs(duration), beyond360)));
}

TweenHandle Tweens::LocalRotate(Transform* t, float zDegrees, float duration, bool beyond360) {
  if (!t) return {};
  return OnTransform(
      t, Adopt(std::make_shared<RotateTweener>([t] { return t->localRotation(); },
                                               [t](float r) { t->SetLocalRotation(r); }, zDegrees,
                                               TweenSecondsToUs(duration), beyond360)));
}

namespace {

// Straight segments from the start through the waypoints, walked at an even speed.
class PathTween : public Tween {
 public:
  PathTween(Transform* t, std::vector<Vec3> waypoints, int64_t d, Tweens::PathOptions o)
      : t_(t), waypoints_(std::move(waypoints)), options_(o) {
    durationUs_ = d;
  }

 protected:
  void Startup() override {
    points_.clear();
    // The path begins where the transform is when the tween starts, not where it was at creation.
    points_.push_back(options_.local ? t_->localPosition() : t_->position());
    for (const Vec3& w : waypoints_) points_.push_back(w);
    if (options_.closed) points_.push_back(points_.front());
    // Length walked up to each point: points at x = 0, 3 and 7 give 0, 3 and 7. Equal speed over
    // uneven segments depends on it.
    cumulative_.assign(points_.size(), 0.0);
    for (size_t i = 1; i < points_.size(); ++i)
      cumulative_[i] = cumulative_[i - 1] + Vec3::Distance(points_[i - 1], points_[i]);
    if (speedBased) {
      // As in Tweener, the duration is read as a speed, here over the whole length of the path.
      double speed = static_cast<double>(durationUs_) / 1e6;
      durationUs_ = speed > 0 ? static_cast<int64_t>(cumulative_.back() / speed * 1e6 + 0.5) : 0;
    }
  }
  void Render(int64_t loopTimeUs) override {
    double total = cumulative_.back();
    double at = Eased(ease, loopTimeUs, durationUs_) * total;
    Vec3 p = points_.back();
    // Covers a path of no length, which includes one without waypoints, so the search below has at
    // least two points. An ease that dips below 0 holds the first point.
    if (at <= 0 || total <= 0) {
      p = at <= 0 && total > 0 ? points_.front() : points_.back();
    } else {
      // Finds the segment that holds the distance: with lengths 0, 3, 7 and at = 5, i is 2 and f
      // is (5 - 3) / 4 = 0.5. Past the end i stays on the last segment and f on 1.
      auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), at);
      size_t i =
          std::clamp<size_t>(static_cast<size_t>(it - cumulative_.begin()), 1, points_.size() - 1);
      double seg = cumulative_[i] - cumulative_[i - 1];
      // Two equal waypoints make a segment of no length, which must not be divided by.
      float f = seg > 0 ? static_cast<float>((at - cumulative_[i - 1]) / seg) : 1.0f;
      p = Vec3::Lerp(points_[i - 1], points_[i], std::min(f, 1.0f));
    }
    if (options_.local) {
      t_->SetLocalPosition(p);
    } else {
      t_->SetPosition(p);
    }
  }

 private:
  Transform* t_;
  std::vector<Vec3> waypoints_;
  Tweens::PathOptions options_;
  std::vector<Vec3> points_;
  std::vector<double> cumulative_;
};

// Offsets around the value at start, each pass of the shake the other way with some
// randomness, shrinking when fading out, back to the start value at the end.
class ShakeTween : public Tween {
 public:
  ShakeTween(std::function<Vec3()> g, std::function<void(Vec3)> s, int64_t d, Vec3 strength,
             int vibrato, float randomness, bool fadeOut)
      : getter_(std::move(g)),
        setter_(std::move(s)),
        strength_(strength),
        vibrato_(vibrato),
        randomness_(randomness),
        fadeOut_(fadeOut) {
    durationUs_ = d;
    // Spaces the swings evenly in time; an ease set later changes their pace.
    ease = Ease::Linear;
  }

 protected:
  void Startup() override {
    // The centre stays fixed for the whole shake, so what others write to the same value meanwhile
    // is overwritten.
    base_ = getter_();
    // vibrato counts swings per second: 10 over 0.5 s gives 5 segments. Two is the least that
    // leaves an offset between the zero ones at start and end.
    int n = std::max(2, static_cast<int>(std::lround(vibrato_ * UsToSeconds(durationUs_))));
    offsets_.assign(static_cast<size_t>(n) + 1, Vec3{});
    float angle = Random::Range(0.0f, 360.0f);
    for (int k = 1; k < n; ++k) {
      // With five segments and fadeOut the strength goes 0.8, 0.6, 0.4, 0.2.
      float f = fadeOut_ ? 1.0f - static_cast<float>(k) / static_cast<float>(n) : 1.0f;
      // Half a turn plus or minus the randomness in degrees, so each swing goes roughly opposite
      // to the one before.
      angle += 180.0f + Random::Range(-randomness_, randomness_);
      float r = angle * kDeg2Rad;
      offsets_[static_cast<size_t>(k)] =
          Vec3{std::cos(r) * strength_.x, std::sin(r) * strength_.y, 0} * f;
    }
  }
  void Render(int64_t loopTimeUs) override {
    float p = Eased(ease, loopTimeUs, durationUs_);
    float at = p * static_cast<float>(offsets_.size() - 1);
    // At the end the index would be the last offset, which has no successor; the cap keeps it one
    // lower and the fraction becomes 1, which lands on the zero offset and so on base_.
    size_t i = std::min(static_cast<size_t>(at), offsets_.size() - 2);
    Vec3 off = Vec3::Lerp(offsets_[i], offsets_[i + 1], std::min(at - static_cast<float>(i), 1.0f));
    setter_(base_ + off);
  }

 private:
  std::function<Vec3()> getter_;
  std::function<void(Vec3)> setter_;
  Vec3 strength_;
  int vibrato_;
  float randomness_;
  bool fadeOut_;
  Vec3 base_;
  std::vector<Vec3> offsets_;
};

}  // namespace

TweenHandle Tweens::Path(Transform* t, std::vector<Vec3> waypoints, float duration,
                         Tweens::PathOptions options) {
  if (!t) return {};
  return OnTransform(t, Adopt(std::make_shared<PathTween>(t, std::move(waypoints),
                                                          TweenSecondsToUs(duration), options)));
}

TweenHandle Tweens::ShakePosition(Transform* t, float duration, Vec3 strength, int vibrato,
                                  float randomness, bool fadeOut) {
  if (!t) return {};
  // Shakes the local position, so a moving parent still carries the object along.
  return OnTransform(
      t, Adopt(std::make_shared<ShakeTween>(
             [t] { return t->localPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); },
             TweenSecondsToUs(duration), strength, vibrato, randomness, fadeOut)));
}

TweenHandle Tweens::ShakeScale(Transform* t, float duration, Vec3 strength, int vibrato,
                               float randomness, bool fadeOut) {
  if (!t) return {};
  return OnTransform(t, Adopt(std::make_shared<ShakeTween>(
                            [t] { return t->localScale(); }, [t](Vec3 v) { t->SetLocalScale(v); },
                            TweenSecondsToUs(duration), strength, vibrato, randomness, fadeOut)));
}

int Tweens::Kill(const Object* target, bool complete) {
  // Null is turned away here because it would match the tweens that have no target.
  return target ? TweenModule::Get().Kill(target, complete) : 0;
}
int Tweens::Complete(const Object* target) {
  return target ? TweenModule::Get().Complete(target) : 0;
}
int Tweens::KillAll(bool complete) { return TweenModule::Get().KillAll(complete); }
// A tween inside a sequence counts only through the target of that sequence.
bool Tweens::IsTweening(const Object* target) {
  return target && TweenModule::Get().CountOf(target) > 0;
}
int Tweens::ActiveCount() { return TweenModule::Get().ActiveCount(); }

}  // namespace engine
