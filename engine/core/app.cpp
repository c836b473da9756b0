/*
 * Runs the frame loop: the Step functions pick a time delta and RunFrame carries out one frame
 * with it. Components are raw pointers in a vector whose slots stay put while callbacks run:
 * Unregister leaves a null hole, the loops skip it, and CompactComponents closes holes at the end
 * of a frame. Objects given to QueueFree live on in owning lists until FreeQueued. Apps nest
 * through previous_, so they must be destroyed in reverse order.
 */
#include "engine/core/app.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/object.h"
#include "engine/core/random.h"

namespace engine {

namespace {
App* gCurrent = nullptr;
}  // namespace

App::App(AppConfig config) : config_(config), mainThread_(std::this_thread::get_id()) {
  previous_ = gCurrent;
  gCurrent = this;
  Random::Seed(config_.seed);
  scenes_.EnsureScene();
}

App::~App() {
  // Teardown runs before gCurrent is put back, so code called from it still finds this app through
  // Current().
  Shutdown();
  gCurrent = previous_;
}

App& App::Current() {
  if (!gCurrent) throw std::logic_error("no engine::App is running");
  return *gCurrent;
}

App* App::CurrentOrNull() { return gCurrent; }

bool App::IsMainThread() { return gCurrent && std::this_thread::get_id() == gCurrent->mainThread_; }

void App::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  scenes_.UnloadAll();
  routines_.StopAll();
  // Queued objects are freed while the modules still exist, so their destructors can still reach
  // them.
  FreeQueued();
  for (auto it = modules_.rbegin(); it != modules_.rend(); ++it) (*it)->Shutdown();
  modules_.clear();
  moduleIndex_.clear();
}

void App::Register(Component* c) {
  if (c->slot_ >= 0) return;
  c->slot_ = static_cast<int>(components_.size());
  components_.push_back(c);
  ++liveComponents_;
}

void App::Unregister(Component* c) {
  if (c->slot_ < 0) return;
  components_[static_cast<size_t>(c->slot_)] = nullptr;
  c->slot_ = -1;
  --liveComponents_;
  ++deadSlots_;
}

void App::QueueFree(std::unique_ptr<GameObject> go) { freeObjects_.push_back(std::move(go)); }
void App::QueueFree(std::unique_ptr<Component> c) { freeComponents_.push_back(std::move(c)); }

void App::FreeQueued() {
  // Freeing may run destructors that queue more (children of freed objects are freed with
  // them, so this settles quickly).
  while (!freeObjects_.empty() || !freeComponents_.empty()) {
    // The batch moves into locals first, so a destructor that queues more appends to the members
    // and not to the vector being cleared.
    auto objs = std::move(freeObjects_);
    auto comps = std::move(freeComponents_);
    freeObjects_.clear();
    freeComponents_.clear();
    objs.clear();
    comps.clear();
  }
}

void App::CompactComponents() {
  // Waits for at least 64 holes that fill half the vector: with 100 slots 64 holes are enough,
  // with 200 it takes 100.
  if (deadSlots_ < 64 || deadSlots_ * 2 < components_.size()) return;
  size_t w = 0;
  for (size_t r = 0; r < components_.size(); ++r) {
    Component* c = components_[r];
    if (!c) continue;
    c->slot_ = static_cast<int>(w);
    components_[w++] = c;
  }
  components_.resize(w);
  deadSlots_ = 0;
}

void App::CallStarts() {
  // Components added during a Start get theirs in the same pass.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c || c->started_ || !c->enabledCalled_) continue;
    c->started_ = true;
    c->Start();
  }
}

void App::CallUpdates(bool late) {
  // The count is fixed up front: a component registered by an update waits for the next frame's
  // CallStarts.
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!c || !c->started_ || !c->enabledCalled_) continue;
    if (late) {
      c->LateUpdate();
    } else {
      c->Update();
    }
  }
}

template <class F>
void App::ForEachEnabled(F f) {
  std::vector<Ref<Component>> list;
  list.reserve(components_.size());
  for (Component* c : components_)
    if (c && c->enabledCalled_) list.emplace_back(c);
  // Checked again before each call, since an earlier callback may have destroyed or disabled the
  // component.
  for (auto& r : list)
    if (Component* c = r.get(); c && c->enabledCalled_) f(c);
}

void App::Step() { RunFrame(config_.fixedStepUs); }

void App::StepWithRealDelta(int64_t realDeltaUs) {
  RunFrame(std::clamp<int64_t>(realDeltaUs, 0, config_.maxDeltaUs));
}

void App::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void App::StepSeconds(double seconds) {
  // With the default step, an end 1,000,000 us ahead takes 60 frames (60 * 16667 = 1,000,020).
  // fixedStepUs must be positive for the loop to end.
  int64_t end = time_.realUs + SecondsToUs(seconds);
  while (time_.realUs < end) Step();
}

void App::RunFrame(int64_t realDeltaUs) {
  inFrame_ = true;
  for (auto& m : modules_) m->PollInput();

  time_.frameCount += 1;
  time_.unscaledDeltaUs = realDeltaUs;
  // Adding 0.5 rounds to the nearest microsecond: 16667 at scale 0.5 gives 8334. A scale of 0
  // stops game time while real time runs on.
  time_.deltaUs = static_cast<int64_t>(static_cast<double>(realDeltaUs) * time_.timeScale + 0.5);
  time_.realUs += time_.unscaledDeltaUs;
  time_.gameUs += time_.deltaUs;

  scenes_.ProcessPending();

  CallStarts();
  CallUpdates(false);
  routines_.ResumeReady();
  for (auto& m : modules_) m->AfterRoutines();
  CallUpdates(true);
  for (auto& m : modules_) m->Render();
  routines_.ResumeEndOfFrame();
  for (auto& m : modules_) m->EndFrame();
  FreeQueued();
  CompactComponents();
  inFrame_ = false;
}

void App::SendApplicationPause(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  spdlog::info("application {}", paused ? "paused" : "resumed");
  ForEachEnabled([paused](Component* c) { c->OnApplicationPause(paused); });
}

void App::SendApplicationFocus(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  ForEachEnabled([focused](Component* c) { c->OnApplicationFocus(focused); });
}

void App::SendApplicationQuit() {
  if (quitSent_) return;
  // Set before the callbacks, so one that calls back in returns at once.
  quitSent_ = true;
  if (!paused_) SendApplicationPause(true);
  spdlog::info("application quit");
  ForEachEnabled([](Component* c) { c->OnApplicationQuit(); });
}

}  // namespace engine
