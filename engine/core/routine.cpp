/*
 * Runs coroutines in steps on the frame loop. Start adopts a coroutine frame, links its promise to
 * a shared RoutineState and runs the first step; each co_await then records a wait in that state,
 * and the two resume passes test the waits and continue the routine. Ending or stopping a routine
 * goes through Retire, which destroys the frame, while the state survives for handles and waiters.
 * The running flag protects a frame that is executing: Stop only marks it, and the code that
 * resumed it frees it afterwards.
 */
#include "engine/core/routine.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

namespace detail {

Routine RoutinePromise::get_return_object() { return Routine(RoutineCoro::from_promise(*this)); }

RoutineState::~RoutineState() {
  if (coro) coro.destroy();
}

// Marks a routine ended and frees its frame.
void Retire(RoutineState& s) {
  // Set before the frame is destroyed, so a Stop call from a destructor of one of its locals
  // returns early.
  s.done = true;
  if (s.coro) {
    s.coro.destroy();
    s.coro = {};
  }
}

void SetWait(RoutineCoro h, WaitKind kind, int64_t frameOrTarget, int64_t timeTarget,
             std::function<bool()> pred) {
  // The link is set by Start before the first resume; without it there is nowhere to record a
  // wait.
  RoutineState* s = h.promise().state;
  if (!s) return;
  s->wait = kind;
  s->waitFrame = frameOrTarget;
  s->waitTarget = timeTarget;
  s->predicate = std::move(pred);
}

}  // namespace detail

using detail::RoutineState;
using detail::WaitKind;

// ---- Routine -------------------------------------------------------------------------------

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (coro_) coro_.destroy();
    coro_ = o.coro_;
    o.coro_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (coro_) coro_.destroy();
}

bool Routine::await_suspend(detail::RoutineCoro parent) {
  RoutineState* ps = parent.promise().state;
  if (!ps) return false;
  auto& sched = App::Current().routines();
  // The child's first step runs inside this call. If it throws, Start rethrows and the exception
  // surfaces at the parent's co_await, where the parent can catch it.
  std::shared_ptr<RoutineState> child = sched.Start(ps->owner, std::move(*this), /*nested=*/true);
  // The child's first step may have stopped the parent, whose frame is still running and so has
  // not been freed yet.
  if (ps->stopped) {
    if (child) sched.Stop(child);
    return true;  // suspend; the scheduler frees the stopped parent
  }
  if (!child || child->done) return false;  // ran to its end in its first step: go straight on
  ps->wait = WaitKind::Child;
  // The parent holds the child strongly and the child points back weakly, so the pair forms no
  // ownership cycle.
  ps->child = child;
  child->waiter = ps->weak_from_this();
  return true;
}

// ---- RoutineHandle -------------------------------------------------------------------------

bool RoutineHandle::IsRunning() const { return state_ && !state_->done && !state_->stopped; }

void RoutineHandle::Stop() const {
  if (!state_) return;
  // A handle may outlive the app; with no current app, stopping does nothing.
  if (auto* app = App::CurrentOrNull()) app->routines().Stop(state_);
}

void RoutineHandle::await_suspend(detail::RoutineCoro waiter) const {
  RoutineState* ws = waiter.promise().state;
  if (!ws) return;
  ws->wait = WaitKind::Child;
  ws->child = state_;
  state_->waiter = ws->weak_from_this();
}

// ---- awaitables ----------------------------------------------------------------------------

void WaitFrames::await_suspend(detail::RoutineCoro h) const {
  // Waiting 3 frames from frame 10 stores 13, and Ready accepts frame 13 or later.
  detail::SetWait(h, WaitKind::Frames, Time::frameCount() + frames, 0);
}

void WaitForSeconds::await_suspend(detail::RoutineCoro h) const {
  detail::SetWait(h, WaitKind::GameTime, Time::frameCount(), Time::timeUs() + SecondsToUs(seconds));
}

void WaitForSecondsRealtime::await_suspend(detail::RoutineCoro h) const {
  detail::SetWait(h, WaitKind::RealTime, Time::frameCount(),
                  Time::unscaledTimeUs() + SecondsToUs(seconds));
}

void WaitUntil::await_suspend(detail::RoutineCoro h) const {
  detail::SetWait(h, WaitKind::Until, Time::frameCount(), 0, predicate);
}

void WaitWhile::await_suspend(detail::RoutineCoro h) const {
  detail::SetWait(h, WaitKind::While, Time::frameCount(), 0, predicate);
}

void WaitForEndOfFrame::await_suspend(detail::RoutineCoro h) const {
  // During the end-of-frame pass the wait moves to the next frame: at frame 10 it stores 11, so
  // the same pass cannot resume this routine again.
  bool inEof = App::Current().routines().inEndOfFramePass();
  detail::SetWait(h, WaitKind::EndOfFrame, Time::frameCount() + (inEof ? 1 : 0), 0);
}

// ---- scheduler -----------------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() { StopAll(); }

std::shared_ptr<RoutineState> RoutineScheduler::Start(Behaviour* owner, Routine routine,
                                                      bool nested) {
  if (!routine.valid()) return nullptr;
  // Active and enabled owners only; Awake counts (its object is active, OnEnable comes next).
  if (owner && (!owner->IsAlive() || !owner->enabled() || !owner->gameObject() ||
                !owner->gameObject()->activeInHierarchy())) {
    spdlog::warn("routine not started: '{}' is inactive or disabled", owner->name());
    return nullptr;  // `routine` frees its frame
  }
  auto s = std::make_shared<RoutineState>();
  s->coro = routine.Release();
  s->coro.promise().state = s.get();
  s->owner = owner;
  s->nested = nested;
  if (owner) {
    s->ownerToken = owner->Token();
    auto& list = owner->routines_;
    // Drops entries for states that no longer exist, so the owner's list does not grow with each
    // start.
    list.erase(std::remove_if(list.begin(), list.end(), [](auto& w) { return w.expired(); }),
               list.end());
    list.push_back(s);
  }
  // Registered before the first step, so a StopAll made during that step also reaches this
  // routine.
  entries_.push_back(s);

  // First step, synchronously. An exception here goes to the caller.
  s->running = true;
  s->coro.resume();
  s->running = false;
  // The error lives in the promise, inside the frame, so it must be copied out before Retire
  // destroys it.
  std::exception_ptr err = s->coro ? s->coro.promise().error : nullptr;
  if (err) {
    s->failed = true;
    detail::Retire(*s);
    std::rethrow_exception(err);
  }
  if (s->stopped || s->coro.done()) detail::Retire(*s);
  return s;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& s) {
  if (!s || s->done || s->stopped) return;
  s->stopped = true;
  // Only a nested child stops along with its parent; a routine awaited through a handle keeps
  // running.
  if (s->child && s->child->nested) Stop(s->child);
  if (!s->running) detail::Retire(*s);
  // Someone waiting on this routine through its handle goes on next frame.
  if (auto w = s->waiter.lock()) {
    if (w->child == s && !w->done && !w->stopped && !s->nested) {
      w->child.reset();
      w->wait = WaitKind::Frames;
      // Frame 0 has already passed, so Ready accepts the waiter the next time ResumeReady reaches
      // it.
      w->waitFrame = 0;
    }
  }
}

bool RoutineScheduler::Ready(const RoutineState& s) const {
  int64_t frame = Time::frameCount();
  switch (s.wait) {
    case WaitKind::None:
      return true;
    case WaitKind::Frames:
      return frame >= s.waitFrame;
    case WaitKind::GameTime:
      // Both conditions must hold, so even a zero-second wait lasts until a later frame. Waiting
      // 0.5 s from 2,000,000 us sets the target to 2,500,000.
      return frame > s.waitFrame && Time::timeUs() >= s.waitTarget;
    case WaitKind::RealTime:
      return frame > s.waitFrame && Time::unscaledTimeUs() >= s.waitTarget;
    case WaitKind::Until:
      // The awaitable already tested the predicate when it was awaited, so the next test waits for
      // a later frame.
      return frame > s.waitFrame && (!s.predicate || s.predicate());
    case WaitKind::While:
      return frame > s.waitFrame && (!s.predicate || !s.predicate());
    case WaitKind::EndOfFrame:
    case WaitKind::Child:
      // These waits end elsewhere: ResumeEndOfFrame handles the first, and Finish or Stop of the
      // child the second.
      return false;
  }
  return false;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
  if (s->done || s->stopped || s->running || !s->coro) return;
  // Cleared before resuming, because the step may record a new wait that must not be overwritten.
  s->wait = WaitKind::None;
  s->predicate = nullptr;
  s->running = true;
  s->coro.resume();
  s->running = false;
  if (s->stopped) {
    detail::Retire(*s);
    return;
  }
  if (s->coro.done()) Finish(s);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& s) {
  std::exception_ptr err = s->coro ? s->coro.promise().error : nullptr;
  detail::Retire(*s);
  if (err) {
    s->failed = true;
    try {
      std::rethrow_exception(err);
    } catch (const std::exception& e) {
      spdlog::error("routine of '{}' failed: {}", s->owner ? s->owner->name() : std::string("-"),
                    e.what());
    } catch (...) {
      spdlog::error("routine of '{}' failed", s->owner ? s->owner->name() : std::string("-"));
    }
  }
  auto w = s->waiter.lock();
  // The waiter may have ended or moved on to another wait since it was linked; only one still
  // waiting on this routine is continued.
  if (!w || w->child != s || w->done || w->stopped) return;
  w->child.reset();
  w->wait = WaitKind::None;
  // A nested failure ends the parent too, while a waiter that used a handle continues as after a
  // normal end.
  if (s->failed && s->nested) {
    Stop(w);
    return;
  }
  // This path continues the waiter directly, without the owner check in ResumeReady, so the check
  // is repeated here.
  if (w->ownerToken && !w->ownerToken->alive) {
    Stop(w);
    return;
  }
  Resume(w);
}

void RoutineScheduler::ResumeReady() {
  ++passDepth_;
  // Routines started during the pass are appended past n and wait for a later pass. The second
  // bound covers StopAll emptying the list midway.
  size_t n = entries_.size();
  for (size_t i = 0; i < n && i < entries_.size(); ++i) {
    // A copy, because a resumed routine can start others and reallocate entries_.
    std::shared_ptr<RoutineState> s = entries_[i];
    if (s->done || s->stopped || s->running) continue;
    if (s->ownerToken && !s->ownerToken->alive) {
      Stop(s);
      continue;
    }
    if (Ready(*s)) Resume(s);
  }
  --passDepth_;
  Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
  inEndOfFrame_ = true;
  ++passDepth_;
  int64_t frame = Time::frameCount();
  size_t n = entries_.size();
  for (size_t i = 0; i < n && i < entries_.size(); ++i) {
    std::shared_ptr<RoutineState> s = entries_[i];
    if (s->done || s->stopped || s->running || s->wait != WaitKind::EndOfFrame) continue;
    if (frame >= s->waitFrame) Resume(s);
  }
  --passDepth_;
  inEndOfFrame_ = false;
  Compact();
}

void RoutineScheduler::Compact() {
  // Erasing during a pass would shift the indexes its loop relies on, so only the outermost pass
  // compacts.
  if (passDepth_ > 0) return;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                [](auto& s) { return s->done || s->stopped; }),
                 entries_.end());
}

void RoutineScheduler::StopAll() {
  // Stopping destroys frames, and destructors in them may change entries_, so the loop walks a
  // copy.
  auto list = entries_;
  for (auto& s : list) Stop(s);
  entries_.clear();
}

size_t RoutineScheduler::activeCount() const {
  size_t n = 0;
  // Ended routines stay listed until the next Compact, so they are filtered out here.
  for (auto& s : entries_)
    if (!s->done && !s->stopped) ++n;
  return n;
}

}  // namespace engine
