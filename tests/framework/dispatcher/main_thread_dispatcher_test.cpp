/*
 * Checks the queue that carries work from other threads to the main thread. Enqueue only stores an
 * action or a routine; app.Step() then lets the dispatcher run what is stored, in order, on the
 * thread that steps. The queue is static and outlives both the app and the dispatcher object, so
 * the fixture empties it after each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "framework/main_thread_dispatcher.h"

namespace {

using ZelkFramework::MainThreadDispatcher;

class Dispatcher : public ::testing::Test {
 protected:
  engine::App app;
  MainThreadDispatcher* dispatcher = nullptr;
  std::vector<int> ran;  // written on the main thread only
  // The dispatcher gets one frame to start before a test queues anything.
  void SetUp() override {
    dispatcher = MainThreadDispatcher::I();
    app.Step();
  }
  void TearDown() override {
    // The queue outlives the app; nothing may leak into the next case.
    app.StepFrames(3);
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
  }
};

TEST_F(Dispatcher, ActionsFromAnotherThreadRunAtTheNextFrameInOrder) {
  std::thread([this] {
    for (int i = 1; i <= 3; ++i)
      MainThreadDispatcher::I()->Enqueue([this, i] { ran.push_back(i); });
  }).join();
  EXPECT_TRUE(ran.empty());
  app.Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

// The inner action joins the end of the queue, behind 2, and the drain goes on until the queue is
// empty: 1, 2, 3.
TEST_F(Dispatcher, ActionQueuedByAnActionRunsInTheSameFrameAfterIt) {
  dispatcher->Enqueue([this] {
    ran.push_back(1);
    dispatcher->Enqueue([this] { ran.push_back(3); });
  });
  dispatcher->Enqueue([this] { ran.push_back(2); });
  app.Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

// The exception stays inside Step and ends that frame's drain. The throwing action is not tried
// again, or 2 would not run in the second frame.
TEST_F(Dispatcher, AThrowingActionDefersTheRestToTheNextFrame) {
  dispatcher->Enqueue([this] { ran.push_back(1); });
  dispatcher->Enqueue([] { throw std::runtime_error("callback failed"); });
  dispatcher->Enqueue([this] { ran.push_back(2); });
  app.Step();
  EXPECT_EQ(ran, std::vector<int>{1});
  app.Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(Dispatcher, AnActionMayWaitForAThreadThatEnqueues) {
  dispatcher->Enqueue([this] {
    std::thread([] {
      MainThreadDispatcher::I()->Enqueue([] {});
    }).join();  // would deadlock under the lock
    ran.push_back(1);
  });
  app.Step();
  EXPECT_EQ(ran, std::vector<int>{1});
  EXPECT_EQ(MainThreadDispatcher::PendingCount(),
            0u);  // and the worker's action ran in the same drain
}

TEST_F(Dispatcher, ManyThreadsEnqueueWhileFramesRun) {
  constexpr int kThreads = 4, kEach = 500;
  // Needs no lock, because the actions that fill it run on the main thread.
  std::vector<std::vector<int>> seen(kThreads);
  std::atomic<int> done{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t)
    workers.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i)
        MainThreadDispatcher::I()->Enqueue([&seen, t, i] { seen[t].push_back(i); });
      ++done;
    });
  while (done < kThreads) app.Step();
  for (auto& w : workers) w.join();
  // Runs what was queued after the last drain in the loop above.
  app.Step();
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<size_t>(kEach)) << "thread " << t;
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
}

// The routine gets what it needs as a parameter, which its coroutine frame keeps; the captures of
// a lambda coroutine would die with the lambda.
struct Steps {
  static engine::Routine TwoFrames(std::vector<int>* out) {
    out->push_back(1);
    co_await engine::NextFrame();
    out->push_back(2);
  }
};

TEST_F(Dispatcher, QueuedRoutineStartsInTheDrainAndGoesOn) {
  std::thread([this] { MainThreadDispatcher::I()->Enqueue(Steps::TwoFrames(&ran)); }).join();
  app.Step();
  EXPECT_EQ(ran, std::vector<int>{1});
  app.Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

// Destroying the dispatcher stops the drain after 1, and 2 waits in the static queue until another
// dispatcher drains it.
TEST_F(Dispatcher, QueuedWorkSurvivesTheDispatcherBeingReplaced) {
  dispatcher->Enqueue([this] {
    ran.push_back(1);
    engine::Object::Destroy(dispatcher->gameObject());
  });
  dispatcher->Enqueue([this] { ran.push_back(2); });
  app.Step();
  EXPECT_EQ(ran, std::vector<int>{1});
  MainThreadDispatcher::I();  // a new one, as a new scene would make
  app.Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

}  // namespace
