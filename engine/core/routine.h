// Routines: C++20 coroutines owned by a behaviour and resumed by the frame loop after their
// waits. Write them as functions returning engine::Routine, take parameters by value, and do
// not write coroutine lambdas that capture.
//
//   engine::Routine Fader::CRFade(float seconds) {
//     co_await engine::WaitForSeconds(seconds);   // game time
//     co_await engine::NextFrame();
//     co_await CRChild();                         // nested: runs to its end first
//   }
//   StartCoroutine(CRFade(0.5f));                 // runs to the first wait at once
//
// A routine stops when stopped by handle, when its owner is disabled or destroyed, or when the
// owner's object becomes inactive. An exception in the first step (inside StartCoroutine)
// reaches the caller; one in a later step is logged and ends the routine (and the routines
// waiting on it as nested children).
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Behaviour;
class Routine;

namespace detail {

enum class WaitKind : uint8_t { None, Frames, GameTime, RealTime, Until, While, EndOfFrame, Child };

struct RoutineState;

struct RoutinePromise {
  RoutineState* state = nullptr;
  std::exception_ptr error;
  Routine get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }
};

using RoutineCoro = std::coroutine_handle<RoutinePromise>;

struct RoutineState : std::enable_shared_from_this<RoutineState> {
  RoutineCoro coro;
  Behaviour* owner = nullptr;
  std::shared_ptr<LifeToken> ownerToken;
  // The current wait.
  WaitKind wait = WaitKind::None;
  int64_t waitFrame = 0;   // frame at which the wait began (or, for Frames, the target frame)
  int64_t waitTarget = 0;  // microseconds target for the time waits
  std::function<bool()> predicate;
  std::shared_ptr<RoutineState> child;  // the routine this one waits for
  std::weak_ptr<RoutineState> waiter;   // the routine waiting for this one
  bool nested = false;                  // stops with its waiter
  bool running = false;
  bool done = false;
  bool stopped = false;
  bool failed = false;
  ~RoutineState();
};

// Sets the current wait of the routine that is suspending.
void SetWait(RoutineCoro h, WaitKind kind, int64_t frameOrTarget, int64_t timeTarget,
             std::function<bool()> pred = nullptr);

}  // namespace detail

class RoutineHandle;

class Routine {
 public:
  using promise_type = detail::RoutinePromise;
  Routine() = default;
  explicit Routine(detail::RoutineCoro h) : coro_(h) {}
  Routine(Routine&& o) noexcept : coro_(o.coro_) { o.coro_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();
  bool valid() const { return static_cast<bool>(coro_); }
  detail::RoutineCoro Release() {
    auto h = coro_;
    coro_ = {};
    return h;
  }

  // Awaiting a routine inside another runs it as a nested child of the same owner.
  bool await_ready() const noexcept { return !coro_; }
  bool await_suspend(detail::RoutineCoro parent);
  void await_resume() const noexcept {}

 private:
  detail::RoutineCoro coro_;
};

// A handle to a started routine; empty when nothing started.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const;
  void Stop() const;
  explicit operator bool() const { return IsRunning(); }
  const std::shared_ptr<detail::RoutineState>& state() const { return state_; }

  // Awaiting a handle waits until that routine has ended (or was stopped).
  bool await_ready() const noexcept { return !IsRunning(); }
  void await_suspend(detail::RoutineCoro waiter) const;
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<detail::RoutineState> state_;
};

// Awaitables.
struct WaitFrames {
  int frames = 1;
  bool await_ready() const noexcept { return frames <= 0; }
  void await_suspend(detail::RoutineCoro h) const;
  void await_resume() const noexcept {}
};
inline WaitFrames NextFrame() { return WaitFrames{1}; }

struct WaitForSeconds {  // game time: stops while the time scale is 0
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(detail::RoutineCoro h) const;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {  // real time: ignores the time scale
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(detail::RoutineCoro h) const;
  void await_resume() const noexcept {}
};

// Checked at once, then once per frame after Update.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return !predicate || predicate(); }
  void await_suspend(detail::RoutineCoro h) const;
  void await_resume() const noexcept {}
};
struct WaitWhile {
  std::function<bool()> predicate;
  bool await_ready() const { return !predicate || !predicate(); }
  void await_suspend(detail::RoutineCoro h) const;
  void await_resume() const noexcept {}
};

// Resumes after this frame has been rendered.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(detail::RoutineCoro h) const;
  void await_resume() const noexcept {}
};

// Drives every routine of an app; owned by App.
class RoutineScheduler {
 public:
  ~RoutineScheduler();
  // Adopts `routine` for `owner` and runs it to its first wait.
  std::shared_ptr<detail::RoutineState> Start(Behaviour* owner, Routine routine,
                                              bool nested = false);
  void Stop(const std::shared_ptr<detail::RoutineState>& s);
  // Resumes every routine whose wait is over (not end-of-frame waits).
  void ResumeReady();
  void ResumeEndOfFrame();
  void StopAll();
  size_t activeCount() const;
  bool inEndOfFramePass() const { return inEndOfFrame_; }

 private:
  void Resume(const std::shared_ptr<detail::RoutineState>& s);
  void Finish(const std::shared_ptr<detail::RoutineState>& s);
  bool Ready(const detail::RoutineState& s) const;
  void Compact();
  std::vector<std::shared_ptr<detail::RoutineState>> entries_;
  bool inEndOfFrame_ = false;
  int passDepth_ = 0;
};

}  // namespace engine
