#include "framework/main_thread_dispatcher.h"

#include <exception>
#include <utility>

#include <spdlog/spdlog.h>

namespace ZelkFramework {

void MainThreadDispatcher::Enqueue(std::function<void()> action) { Post(std::move(action)); }

void MainThreadDispatcher::Post(std::function<void()> action) {
  if (!action) return;
  Push(Item{std::move(action), {}});
}

void MainThreadDispatcher::Enqueue(engine::Routine action) {
  if (!action.valid()) return;
  Push(Item{nullptr, std::move(action)});
}

void MainThreadDispatcher::Push(Item item) {
  std::lock_guard lock(sQueueLock);
  _executionQueue.push_back(std::move(item));
}

size_t MainThreadDispatcher::PendingCount() {
  std::lock_guard lock(sQueueLock);
  return _executionQueue.size();
}

void MainThreadDispatcher::Update() {
  // Tested again after every action, so what an action queues runs in this same drain.
  // A dispatcher that an action disabled or destroyed leaves the rest to the next one.
  while (isActiveAndEnabled()) {
    Item item;
    {
      std::lock_guard lock(sQueueLock);
      if (_executionQueue.empty()) return;
      item = std::move(_executionQueue.front());
      _executionQueue.pop_front();
    }
    try {
      if (item.action) {
        item.action();
      } else {
        StartCoroutine(std::move(item.routine));
      }
    } catch (const std::exception& e) {
      spdlog::error("main-thread queue: an action failed: {}; the rest run next frame", e.what());
      return;
    } catch (...) {
      spdlog::error("main-thread queue: an action failed; the rest run next frame");
      return;
    }
  }
}

}  // namespace ZelkFramework
