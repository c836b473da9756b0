// Where the outside services' stand-ins do their work: tasks that fall due after a delay on the
// engine's unscaled clock. The game runs them on one worker thread; unit tests run them by hand.
// Results reach the game only through PostToMainThread (main_thread.h).
//
//   engine::sdk::AttachExecutor(app, std::make_shared<engine::sdk::WorkerExecutor>(headless));
//   engine::sdk::PostTask(0.5, [] { ... });        // any thread; runs 0.5 s later, off the game
//
//   auto manual = std::make_shared<engine::sdk::ManualExecutor>();   // tests
//   manual->AdvanceSeconds(1.0);                   // runs what falls due, in due order
//
// At shutdown the executor drops what is pending and, for the worker, joins it, so nothing
// runs against a scene that is gone.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
class App;
}

namespace engine::sdk {

using Task = std::function<void()>;

class TaskExecutor {
 public:
  virtual ~TaskExecutor() = default;
  // Any thread. `task` runs once `delaySeconds` of unscaled time have passed (0: at the next
  // chance). Dropped after Shutdown.
  virtual void Post(double delaySeconds, Task task) = 0;
  // Main thread, once a frame: the engine's unscaled time has reached `nowUs`.
  virtual void Tick(int64_t nowUs) = 0;
  // Drops what is pending; later posts are dropped too. Safe to call twice.
  virtual void Shutdown() = 0;
};

// Makes `executor` the current one, ticked by `app`'s frames and shut down with it.
void AttachExecutor(App& app, std::shared_ptr<TaskExecutor> executor);
// The current executor, or none (before one is attached, and after its app shut down).
std::shared_ptr<TaskExecutor> CurrentExecutor();
// Posts to the current executor; without one the task is dropped (logged once).
void PostTask(double delaySeconds, Task task);

// Tasks in due order (ties in posting order), shared by both executors.
class TaskQueue {
 public:
  void Push(int64_t dueUs, Task task);
  // The first task due at or before `nowUs`; false when there is none.
  bool PopDue(int64_t nowUs, Task& out);
  // The earliest due time; false when empty.
  bool NextDue(int64_t& dueUs) const;
  size_t size() const { return items_.size(); }
  void Clear() { items_.clear(); }

 private:
  struct Item {
    int64_t dueUs;
    uint64_t seq;
    Task task;
  };
  std::vector<Item> items_;  // a heap on (dueUs, seq)
  uint64_t nextSeq_ = 0;
};

// One worker thread. With `lockstep`, each Tick waits until every task due by then has run,
// so a headless run delivers each result in the same frame every time.
class WorkerExecutor : public TaskExecutor {
 public:
  explicit WorkerExecutor(bool lockstep);
  ~WorkerExecutor() override;
  WorkerExecutor(const WorkerExecutor&) = delete;
  WorkerExecutor& operator=(const WorkerExecutor&) = delete;

  void Post(double delaySeconds, Task task) override;
  void Tick(int64_t nowUs) override;
  void Shutdown() override;

 private:
  void Run();
  bool HasDueLocked() const;

  const bool lockstep_;
  std::mutex mutex_;
  std::condition_variable wake_;  // the worker: something is due, or stop
  std::condition_variable idle_;  // the main thread: nothing due is left
  TaskQueue queue_;
  int64_t nowUs_ = 0;
  bool running_ = false;
  bool stopped_ = false;
  std::thread thread_;
};

// Runs tasks on the calling thread when told to. Ticked by an app, it follows the app's
// unscaled time; on its own, tests move it with AdvanceSeconds.
class ManualExecutor : public TaskExecutor {
 public:
  void Post(double delaySeconds, Task task) override;
  void Tick(int64_t nowUs) override;
  void Shutdown() override;

  // Runs every task due now, with those they post that are due now too.
  void RunUntilIdle();
  // Moves time on by `seconds`, running each task when its time comes, in due order.
  void AdvanceSeconds(double seconds);
  double NowSeconds() const;
  size_t PendingCount() const;

 private:
  void RunDue(int64_t untilUs);

  mutable std::mutex mutex_;
  TaskQueue queue_;
  int64_t nowUs_ = 0;
  bool stopped_ = false;
};

}  // namespace engine::sdk
