/*
 * Runs delayed tasks on a clock that moves only when an executor is ticked or advanced. PostTask
 * hands work to the executor that AttachExecutor made current; a task falls due at the executor's
 * present time plus its delay and waits in a heap. WorkerExecutor runs due tasks on its own
 * thread, while ManualExecutor runs them on the thread that advances it. Shutdown drops what has
 * not run, and later posts are ignored.
 */
#include "engine/sdk/task_executor.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <utility>

#include "engine/core/app.h"
#include "engine/core/time.h"

namespace engine::sdk {

namespace {

std::mutex gCurrentMutex;
std::shared_ptr<TaskExecutor> gCurrent;
std::atomic<bool> gWarnedNoExecutor{false};

// An exception leaving the worker's thread function would end the process, so a failing task is
// logged and the next one still runs.
void RunGuarded(const Task& task) {
  try {
    task();
  } catch (const std::exception& e) {
    spdlog::error("service task failed: {}", e.what());
  } catch (...) {
    spdlog::error("service task failed");
  }
}

// Zero, negative and NaN delays all fail the comparison and mean due at once.
int64_t DelayUs(double seconds) { return seconds > 0 ? SecondsToUs(seconds) : 0; }

// Ticks the executor after the frame's routines, and stops it when the app shuts down.
class ExecutorModule : public AppModule {
 public:
  explicit ExecutorModule(std::shared_ptr<TaskExecutor> executor)
      : executor_(std::move(executor)) {}
  void AfterRoutines() override { executor_->Tick(Time::unscaledTimeUs()); }
  void Shutdown() override {
    executor_->Shutdown();
    std::lock_guard lock(gCurrentMutex);
    // Another app may have attached its own executor by now; that one must stay current.
    if (gCurrent == executor_) gCurrent.reset();
  }

 private:
  std::shared_ptr<TaskExecutor> executor_;
};

}  // namespace

void AttachExecutor(App& app, std::shared_ptr<TaskExecutor> executor) {
  {
    std::lock_guard lock(gCurrentMutex);
    gCurrent = executor;
  }
  gWarnedNoExecutor = false;
  // Brings the executor's clock to the present before the first frame, so that delays posted until
  // then count from now and not from an older time.
  executor->Tick(Time::unscaledTimeUs());
  app.AddModule(std::make_unique<ExecutorModule>(std::move(executor)));
}

std::shared_ptr<TaskExecutor> CurrentExecutor() {
  std::lock_guard lock(gCurrentMutex);
  return gCurrent;
}

void PostTask(double delaySeconds, Task task) {
  if (auto executor = CurrentExecutor()) {
    executor->Post(delaySeconds, std::move(task));
  } else if (!gWarnedNoExecutor.exchange(true)) {
    spdlog::warn("services: no task executor is running; service work is dropped");
  }
}

// ---- TaskQueue ----------------------------------------------------------------------------

namespace {
// The standard heap keeps the largest item in front, so "later" as the order puts the earliest
// there. Equal due times go by sequence number: of two tasks due at 500, the one pushed first runs
// first.
struct Later {
  template <class I>
  bool operator()(const I& a, const I& b) const {
    return a.dueUs != b.dueUs ? a.dueUs > b.dueUs : a.seq > b.seq;
  }
};
}  // namespace

void TaskQueue::Push(int64_t dueUs, Task task) {
  items_.push_back({dueUs, nextSeq_++, std::move(task)});
  std::push_heap(items_.begin(), items_.end(), Later{});
}

bool TaskQueue::PopDue(int64_t nowUs, Task& out) {
  if (items_.empty() || items_.front().dueUs > nowUs) return false;
  std::pop_heap(items_.begin(), items_.end(), Later{});
  out = std::move(items_.back().task);
  items_.pop_back();
  return true;
}

bool TaskQueue::NextDue(int64_t& dueUs) const {
  if (items_.empty()) return false;
  dueUs = items_.front().dueUs;
  return true;
}

// ---- WorkerExecutor -----------------------------------------------------------------------

WorkerExecutor::WorkerExecutor(bool lockstep) : lockstep_(lockstep) {
  // Started in the body, once the members exist, because Run uses the mutex and the queue at once.
  thread_ = std::thread([this] { Run(); });
}

WorkerExecutor::~WorkerExecutor() { Shutdown(); }

void WorkerExecutor::Post(double delaySeconds, Task task) {
  std::lock_guard lock(mutex_);
  if (stopped_ || !task) return;
  queue_.Push(nowUs_ + DelayUs(delaySeconds), std::move(task));
  wake_.notify_one();
}

bool WorkerExecutor::HasDueLocked() const {
  int64_t due = 0;
  return queue_.NextDue(due) && due <= nowUs_;
}

void WorkerExecutor::Tick(int64_t nowUs) {
  std::unique_lock lock(mutex_);
  if (stopped_) return;
  nowUs_ = std::max(nowUs_, nowUs);
  wake_.notify_one();
  // Lockstep holds the caller until nothing due is left, including zero-delay tasks posted by
  // other tasks. A task must therefore not wait for the thread that ticks.
  if (lockstep_) idle_.wait(lock, [this] { return stopped_ || (!running_ && !HasDueLocked()); });
}

void WorkerExecutor::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopped_ || HasDueLocked(); });
    if (stopped_) return;
    Task task;
    // The wait ended with a task due and the lock has been held since, so this pop succeeds.
    queue_.PopDue(nowUs_, task);
    running_ = true;
    lock.unlock();
    RunGuarded(task);
    task = nullptr;  // what the task holds goes with it, outside the lock
    lock.lock();
    running_ = false;
    if (!HasDueLocked()) idle_.notify_all();
  }
}

// Waits for a running task to finish, so it must not be called from one: a thread cannot join
// itself. A second call, such as the destructor's, returns early.
void WorkerExecutor::Shutdown() {
  TaskQueue dropped;
  {
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    stopped_ = true;
    std::swap(dropped, queue_);
    wake_.notify_all();
    idle_.notify_all();
  }
  if (thread_.joinable()) thread_.join();
  // `dropped` goes here, on the thread that shuts down, after the worker has ended.
}

// ---- ManualExecutor -----------------------------------------------------------------------

void ManualExecutor::Post(double delaySeconds, Task task) {
  std::lock_guard lock(mutex_);
  if (stopped_ || !task) return;
  queue_.Push(nowUs_ + DelayUs(delaySeconds), std::move(task));
}

// Runs tasks in due order without holding the lock, so they may post more. Advancing from 0 to 1
// s, a task due at 0.5 s that posts one with a delay of 0.25 s sees it run at 0.75 s in the same
// call.
void ManualExecutor::RunDue(int64_t untilUs) {
  for (;;) {
    Task task;
    {
      std::lock_guard lock(mutex_);
      if (stopped_) return;
      int64_t due = 0;
      if (!queue_.NextDue(due) || due > untilUs) {
        nowUs_ = std::max(nowUs_, untilUs);
        return;
      }
      // Time moves to each task's own due time, so what it posts is due relative to that.
      nowUs_ = std::max(nowUs_, due);
      queue_.PopDue(nowUs_, task);
    }
    RunGuarded(task);
  }
}

void ManualExecutor::Tick(int64_t nowUs) { RunDue(nowUs); }

// Leaves the time where it is, so tasks with a delay still ahead stay queued; a zero-delay task
// that keeps posting itself would never let this return.
void ManualExecutor::RunUntilIdle() {
  int64_t now = 0;
  {
    std::lock_guard lock(mutex_);
    now = nowUs_;
  }
  RunDue(now);
}

void ManualExecutor::AdvanceSeconds(double seconds) {
  int64_t until = 0;
  {
    std::lock_guard lock(mutex_);
    until = nowUs_ + DelayUs(seconds);
  }
  RunDue(until);
}

double ManualExecutor::NowSeconds() const {
  std::lock_guard lock(mutex_);
  return UsToSeconds(nowUs_);
}

size_t ManualExecutor::PendingCount() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

void ManualExecutor::Shutdown() {
  // Declared before the lock, so the dropped tasks are destroyed after it is released, and a
  // destructor among them may call back into the executor.
  TaskQueue dropped;
  std::lock_guard lock(mutex_);
  stopped_ = true;
  std::swap(dropped, queue_);
}

}  // namespace engine::sdk
