// The stand-ins' executors: tasks fall due in time order (ties in posting order), the worker
// runs them off the calling thread and, in lockstep, before the frame's tick returns, and a
// shutdown drops what is pending.
#include "engine/sdk/task_executor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/time.h"
#include "engine/testing/harness.h"

namespace {

using engine::sdk::ManualExecutor;
using engine::sdk::WorkerExecutor;

TEST(ManualExecutor, RunsTasksInDueOrderAsTimeMovesOn) {
  ManualExecutor ex;
  std::vector<std::string> ran;
  ex.Post(1.0, [&] { ran.push_back("b1"); });
  ex.Post(0.5, [&] { ran.push_back("a"); });
  ex.Post(1.0, [&] { ran.push_back("b2"); });  // same time: posting order
  ex.Post(0, [&] {
    ran.push_back("now");
    // Due from its own time, 0.7 s: after "a", before "b1".
    ex.Post(0.7, [&] { ran.push_back("chained"); });
  });

  ex.RunUntilIdle();
  EXPECT_EQ(ran, (std::vector<std::string>{"now"}));
  ex.AdvanceSeconds(0.6);
  EXPECT_EQ(ran, (std::vector<std::string>{"now", "a"}));
  ex.AdvanceSeconds(0.5);
  EXPECT_EQ(ran, (std::vector<std::string>{"now", "a", "chained", "b1", "b2"}));
  EXPECT_NEAR(ex.NowSeconds(), 1.1, 1e-9);
  EXPECT_EQ(ex.PendingCount(), 0u);
}

TEST(ManualExecutor, ShutdownDropsWhatIsPendingAndLaterPosts) {
  ManualExecutor ex;
  int ran = 0;
  ex.Post(1, [&] { ++ran; });
  ex.Shutdown();
  ex.Post(0, [&] { ++ran; });
  ex.AdvanceSeconds(5);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(ex.PendingCount(), 0u);
}

TEST(WorkerExecutor, LockstepTickRunsWhatIsDueOnTheWorkerBeforeItReturns) {
  WorkerExecutor ex(true);
  std::mutex m;
  std::vector<int> ran;
  std::thread::id worker;
  auto record = [&](int i) {
    std::lock_guard lock(m);
    ran.push_back(i);
    worker = std::this_thread::get_id();
  };
  ex.Post(0.1, [&] { record(1); });
  ex.Post(0.2, [&] {
    record(2);
    ex.Post(0, [&] { record(3); });  // due at once: still within this tick
  });
  ex.Post(0.3, [&] { record(4); });

  ex.Tick(engine::SecondsToUs(0.05));
  {
    std::lock_guard lock(m);
    EXPECT_TRUE(ran.empty());
  }
  ex.Tick(engine::SecondsToUs(0.25));
  {
    std::lock_guard lock(m);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_NE(worker, std::this_thread::get_id());
  }
  ex.Shutdown();
  ex.Tick(engine::SecondsToUs(1));
  std::lock_guard lock(m);
  EXPECT_EQ(ran.size(), 3u) << "dropped at shutdown";
}

TEST(WorkerExecutor, ShutdownWithTasksRunningAndPendingEndsCleanly) {
  auto ex = std::make_unique<WorkerExecutor>(false);
  std::atomic<int> ran{0};
  std::atomic<bool> started{false};
  auto held = std::make_shared<int>(7);
  ex->Post(0, [&] {
    started = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ++ran;
  });
  for (int i = 0; i < 100; ++i) ex->Post(0.001 * i, [&, held] { ran += *held; });
  ex->Tick(0);
  while (!started) std::this_thread::yield();
  ex.reset();  // joins the worker; the pending tasks and what they hold go with it
  EXPECT_GE(ran.load(), 1);
  EXPECT_EQ(held.use_count(), 1);
}

TEST(TestAppExecutor, FramesTickTheExecutorOnTheFixedStepClock) {
  engine::testing::TestApp t;
  int ran = 0;
  engine::sdk::PostTask(0.5, [&] { ++ran; });
  t.StepSeconds(0.45);
  EXPECT_EQ(ran, 0);
  t.StepSeconds(0.1);
  EXPECT_EQ(ran, 1);
}

}  // namespace
