// The running app: the frame loop, the clock of frames, the scenes, the routines and the
// modules (input, rendering, tweens, audio) that plug into the loop. One app is current at a
// time; tests make a fresh one per case.
//
// Every frame, in this order:
//   input poll -> time advance -> (pending scene switch) -> Start/Update -> routines resumed ->
//   module step (tweens) -> LateUpdate -> render -> end-of-frame routines -> destroy queue
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace engine {

class Component;
class GameObject;

// A part of the engine that takes a turn in the frame loop. Modules run in the order they
// were added, and shut down in reverse order.
class AppModule {
 public:
  virtual ~AppModule() = default;
  virtual void PollInput() {}
  virtual void AfterRoutines() {}  // tweens and other per-frame animation
  virtual void Render() {}
  virtual void EndFrame() {}
  virtual void Shutdown() {}
};

struct AppConfig {
  bool headless = true;
  // Fixed step for headless runs (game and real time both advance by it).
  int64_t fixedStepUs = 16667;
  uint64_t seed = 0;
  // Upper bound for one frame's real delta in a windowed run, so a stall does not jump time.
  int64_t maxDeltaUs = 100000;
};

class App {
 public:
  explicit App(AppConfig config = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The current app; there must be one while objects exist.
  static App& Current();
  static App* CurrentOrNull();
  // True on the thread that created the current app (the main thread).
  static bool IsMainThread();

  const AppConfig& config() const { return config_; }
  bool headless() const { return config_.headless; }
  TimeState& time() { return time_; }
  SceneManager& scenes() { return scenes_; }
  RoutineScheduler& routines() { return routines_; }

  template <class T>
  T* AddModule(std::unique_ptr<T> m) {
    T* raw = m.get();
    moduleIndex_[std::type_index(typeid(T))] = raw;
    modules_.push_back(std::move(m));
    return raw;
  }
  template <class T>
  T* GetModule() const {
    auto it = moduleIndex_.find(std::type_index(typeid(T)));
    return it == moduleIndex_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // One frame. Headless: time advances by the fixed step. Windowed: by the measured real time
  // (capped at maxDeltaUs); the caller paces the frames.
  void Step();
  void StepWithRealDelta(int64_t realDeltaUs);
  void StepFrames(int frames);
  // Steps until at least `seconds` of real time have passed (headless: exact frames).
  void StepSeconds(double seconds);

  // Platform notifications, sent to every active and enabled component.
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  // The quit path: pause first (when not paused already), then quit calls. Runs once.
  void SendApplicationQuit();
  bool paused() const { return paused_; }
  bool focused() const { return focused_; }

  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_ || signalQuit_.load(); }
  // Safe from a signal handler.
  void RequestQuitFromSignal() { signalQuit_.store(true); }
  bool quitSent() const { return quitSent_; }

  // Engine internals.
  void Register(Component* c);
  void Unregister(Component* c);
  void QueueFree(std::unique_ptr<GameObject> go);
  void QueueFree(std::unique_ptr<Component> c);
  size_t componentCount() const { return liveComponents_; }
  bool inFrame() const { return inFrame_; }

  // Called once at the end, before modules shut down: unloads the scene.
  void Shutdown();

 private:
  void RunFrame(int64_t realDeltaUs);
  void CallStarts();
  void CallUpdates(bool late);
  void FreeQueued();
  void CompactComponents();
  template <class F>
  void ForEachEnabled(F f);

  AppConfig config_;
  TimeState time_;
  SceneManager scenes_;
  RoutineScheduler routines_;
  std::vector<std::unique_ptr<AppModule>> modules_;
  std::unordered_map<std::type_index, AppModule*> moduleIndex_;
  std::vector<Component*> components_;  // every component with a per-frame life
  size_t liveComponents_ = 0;
  size_t deadSlots_ = 0;
  std::vector<std::unique_ptr<GameObject>> freeObjects_;
  std::vector<std::unique_ptr<Component>> freeComponents_;
  bool paused_ = false;
  bool focused_ = true;
  bool quitRequested_ = false;
  std::atomic<bool> signalQuit_{false};
  bool quitSent_ = false;
  bool inFrame_ = false;
  bool shutDown_ = false;
  App* previous_ = nullptr;
  std::thread::id mainThread_;
};

}  // namespace engine
