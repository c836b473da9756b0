// The one bridge from other threads to the game state: any thread queues an action, and the
// dispatcher runs everything queued, in order, on the main thread at its next Update.
//
//   MainThreadDispatcher::I();                       // once on the main thread, before workers
//   MainThreadDispatcher::I()->Enqueue([=] { ... }); // then from any thread
//
// Each action is taken out of the queue under the lock and run outside it, so an action may
// enqueue more (they run in the same drain, after it) and may even wait for a thread that
// enqueues, without deadlock. An action that throws is logged and ends this frame's drain; the
// rest run at the next frame. The queue is static, so what was queued survives the dispatcher
// object being replaced (a scene switch) and runs on the next one.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "engine/core/routine.h"
#include "framework/singleton.h"

namespace ZelkFramework {

class MainThreadDispatcher : public SingletonComponent<MainThreadDispatcher> {
 public:
  // Any thread. The action runs at once when the drain reaches it.
  void Enqueue(std::function<void()> action);
  // Any thread. The routine is started on the dispatcher when the drain reaches it (its first
  // step runs there), and goes on in later frames like any routine.
  void Enqueue(engine::Routine action);
  // Any thread, without reaching for the instance (which may be going away at shutdown): the
  // outside services' results. Runs at the next drain of whichever dispatcher is live.
  static void Post(std::function<void()> action);

  void Update() override;

  // Actions waiting for the next drain.
  static size_t PendingCount();

 private:
  struct Item {
    std::function<void()> action;
    engine::Routine routine;
  };
  static void Push(Item item);

  static inline std::mutex sQueueLock;
  static inline std::deque<Item> _executionQueue;
};

}  // namespace ZelkFramework
