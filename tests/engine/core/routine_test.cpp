/*
 * Checks when coroutines owned by a behaviour start, resume and stop. Runner holds the routines,
 * each of which writes a word with the current frame count, so "end@6" states both what happened
 * and when. StartCoroutine runs a routine up to its first wait, and the App's steps carry it on
 * from there. The tests compare the whole log, which also shows steps that should not have run.
 * TestApp takes the App's place where logged messages are counted or a fixed step is used.
 */
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <functional>
#include <stdexcept>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/testing/harness.h"

namespace {

using engine::App;
using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;
using engine::Time;

using Log = std::vector<std::string>;

// The count is 0 until the first step, so whatever runs before it reads "@0".
std::string At(const char* what) {
  return std::string(what) + "@" + std::to_string(Time::frameCount());
}

// Routines written as the game writes them: members returning Routine, parameters by value.
struct Runner : engine::Behaviour {
  // Has to be set before a routine runs, since each one writes through it.
  Log* log = nullptr;
  bool flag = false;

  // At most one of the waits applies; a kind that matches none, such as "none", runs straight to
  // the end. The text is compared again after a wait, when the caller's argument may be gone, so
  // the routine needs its own copy.
  Routine Wait(std::string kind, float seconds) {
    log->push_back(At("start"));
    if (kind == "game") co_await engine::WaitForSeconds{seconds};
    if (kind == "real") co_await engine::WaitForSecondsRealtime{seconds};
    if (kind == "next") co_await engine::NextFrame();
    if (kind == "frames") co_await engine::WaitFrames{3};
    if (kind == "until") co_await engine::WaitUntil{[this] { return flag; }};
    if (kind == "while") co_await engine::WaitWhile{[this] { return !flag; }};
    if (kind == "eof") co_await engine::WaitForEndOfFrame{};
    log->push_back(At("end"));
  }
  Routine Child(int frames) {
    log->push_back(At("child"));
    co_await engine::WaitFrames{frames};
    log->push_back(At("child-end"));
  }
  Routine Parent(int frames) {
    log->push_back(At("parent"));
    // Awaiting the routine itself makes it part of this one, with no handle of its own.
    // AwaitHandle instead waits for a routine started separately.
    co_await Child(frames);
    log->push_back(At("parent-end"));
  }
  // Has no end of its own and writes nothing before its first wait, so each line in the log is one
  // frame it lived through.
  Routine Forever() {
    for (;;) {
      co_await engine::NextFrame();
      log->push_back(At("tick"));
    }
  }
  Routine AwaitHandle(RoutineHandle other) {
    co_await other;
    log->push_back(At("after-other"));
  }
  Routine Throws() {
    // Moves the exception out of StartCoroutine and into a later step of the app.
    co_await engine::NextFrame();
    throw std::runtime_error("bad level data");
  }
};

// The log is set only after AddComponent returns, so this does not suit a Runner that already logs
// in Awake.
Runner* MakeRunner(Log* log) {
  auto* r = GameObject::Create("runner")->AddComponent<Runner>();
  r->log = log;
  return r;
}

TEST(Routine, WaitsResumeOnTheRightFrame) {
  // Started before frame 1; 16667 us a frame. 0.1 s of game time is reached after 6 frames at
  // scale 1, 12 at 0.5, never at 0; real time ignores the scale.
  struct Case {
    std::string kind;
    float scale;
    std::string end;  // "" : not within 20 frames
  } cases[] = {
      {"game", 1, "end@6"},   {"game", 0.5f, "end@12"}, {"game", 0, ""},
      {"real", 1, "end@6"},   {"real", 0, "end@6"},     {"next", 0, "end@1"},
      {"frames", 1, "end@3"}, {"until", 1, "end@5"},    {"while", 1, "end@5"},
      {"eof", 1, "end@1"},
  };
  for (const auto& c : cases) {
    Log log;
    App app;
    // Five steps of 16667 us make 83335 us and six make 100002 us, just past 0.1 s. At scale 0.5
    // each step counts half, hence frame 12.
    Time::SetTimeScale(c.scale);
    auto* r = MakeRunner(&log);
    r->StartCoroutine(r->Wait(c.kind, 0.1f));
    // 20 frames are well past the latest expected end, 12, so a missing "end" means that the wait
    // did not finish.
    for (int i = 0; i < 20; ++i) {
      if (Time::frameCount() == 4) r->flag = true;  // seen from frame 5 on
      app.Step();
    }
    Log expected = {"start@0"};
    if (!c.end.empty()) expected.push_back(c.end);
    EXPECT_EQ(log, expected) << c.kind << " at scale " << c.scale;
  }
}

TEST(Routine, FirstStepRunsInsideStartCoroutine) {
  Log log;
  App app;
  auto* r = MakeRunner(&log);
  RoutineHandle h = r->StartCoroutine(r->Wait("next", 0));
  EXPECT_EQ(log, (Log{"start@0"}));
  EXPECT_TRUE(h.IsRunning());
  // A routine with no wait is over before StartCoroutine returns.
  Log done;
  r->log = &done;
  // No step of the app comes between the start and the checks, so the routine can only have ended
  // inside StartCoroutine.
  RoutineHandle quick = r->StartCoroutine(r->Wait("none", 0));
  EXPECT_EQ(done, (Log{"start@0", "end@0"}));
  EXPECT_FALSE(quick.IsRunning());
}

TEST(Routine, StoppedWithItsOwner) {
  struct Case {
    const char* name;
    std::function<void(Runner*, RoutineHandle&)> stop;
  } cases[] = {
      {"stopped by handle", [](Runner*, RoutineHandle& h) { h.Stop(); }},
      {"owner disabled", [](Runner* r, RoutineHandle&) { r->SetEnabled(false); }},
      {"object deactivated", [](Runner* r, RoutineHandle&) { r->gameObject()->SetActive(false); }},
      {"parent deactivated",
       [](Runner* r, RoutineHandle&) {
         auto* p = GameObject::Create("p");
         // Moved under p while still active, so only the parent's state changes and the runner's
         // own flag stays on.
         r->gameObject()->SetParent(p);
         p->SetActive(false);
       }},
      {"owner destroyed", [](Runner* r, RoutineHandle&) { engine::Object::Destroy(r); }},
      {"object destroyed",
       [](Runner* r, RoutineHandle&) { engine::Object::Destroy(r->gameObject()); }},
      {"stop all", [](Runner* r, RoutineHandle&) { r->StopAllCoroutines(); }},
  };
  for (const auto& c : cases) {
    Log log;
    App app;
    auto* r = MakeRunner(&log);
    // Tells whether the runner may still be used after the stop; in the two destroyed cases r must
    // not be touched.
    engine::Ref<Runner> alive = r;
    RoutineHandle h = r->StartCoroutine(r->Forever());
    app.StepFrames(2);
    c.stop(r, h);
    // Checked before any further step: the routine counts as stopped at once, not from the next
    // frame.
    EXPECT_FALSE(h.IsRunning()) << c.name;
    app.StepFrames(3);
    if (alive) {
      // Coming back does not bring the routine back.
      r->gameObject()->SetActive(true);
      r->SetEnabled(true);
      app.StepFrames(2);
    }
    EXPECT_EQ(log, (Log{"tick@1", "tick@2"})) << c.name;
  }
}

TEST(Routine, NoStartOnAnInactiveOwner) {
  Log log;
  engine::testing::TestApp t;
  auto* r = MakeRunner(&log);
  r->gameObject()->SetActive(false);
  RoutineHandle h = r->StartCoroutine(r->Wait("next", 0));
  EXPECT_FALSE(h.IsRunning());
  // Not even the part before the first wait has run.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(t.log().Count(spdlog::level::warn, "routine not started"), 1);
}

// A manager's creation step may start its routines: its object is active then.
struct StartsInAwake : Runner {
  void Awake() override { StartCoroutine(Wait("next", 0)); }
};

TEST(Routine, StartsFromAwakeButNotOnADisabledBehaviour) {
  Log log;
  engine::testing::TestApp t;
  auto* go = GameObject::Create("awake");
  // Keeps Awake from running inside AddComponent, when the log is not yet set.
  go->SetActive(false);
  auto* r = go->AddComponent<StartsInAwake>();
  r->log = &log;
  go->SetActive(true);  // Awake runs now
  t.StepFrames(1);
  EXPECT_EQ(log, (Log{"start@0", "end@1"}));

  log.clear();
  // The object is still active here; the disabled behaviour alone is enough to refuse the start.
  r->SetEnabled(false);
  RoutineHandle h = r->StartCoroutine(r->Wait("next", 0));
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(log.empty());
}

TEST(Routine, NestedRoutinesRunToTheirEndFirst) {
  Log log;
  App app;
  auto* r = MakeRunner(&log);
  r->StartCoroutine(r->Parent(2));
  app.StepFrames(4);
  // The parent goes on in the frame in which its child ends, not one later.
  EXPECT_EQ(log, (Log{"parent@0", "child@0", "child-end@2", "parent-end@2"}));

  // Stopping the parent stops the child it waits for.
  log.clear();
  RoutineHandle parent = r->StartCoroutine(r->Parent(5));
  app.StepFrames(2);
  parent.Stop();
  // Left alone, the child would end at frame 9. The stop comes at frame 6 and these steps reach
  // 12, so its silence shows that it was stopped too.
  app.StepFrames(6);
  EXPECT_EQ(log, (Log{"parent@4", "child@4"}));

  // Waiting on a handle: on to the next frame when that routine is stopped.
  log.clear();
  RoutineHandle other = r->StartCoroutine(r->Forever());
  r->StartCoroutine(r->AwaitHandle(other));
  app.Step();
  // Stopped after frame 13; the waiting routine goes on in frame 14, and only once though two
  // frames follow.
  other.Stop();
  app.StepFrames(2);
  EXPECT_EQ(log, (Log{"tick@13", "after-other@14"}));
}

TEST(Routine, AFailingStepIsLoggedAndEndsTheRoutine) {
  Log log;
  engine::testing::TestApp t;
  auto* r = MakeRunner(&log);
  RoutineHandle h = r->StartCoroutine(r->Throws());
  // The first step throws; the second shows that the routine is not resumed and the error not
  // logged again.
  t.StepFrames(2);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(t.log().Count(spdlog::level::err, "bad level data"), 1);
}

// A 0.5 s wait under the fixed step lands on the same frame, run after run.
TEST(Routine, FixedStepTimingIsDeterministic) {
  std::vector<Log> runs;
  for (int run = 0; run < 3; ++run) {
    Log log;
    engine::testing::TestApp t;
    // Starts the wait at frame 7, so the result does not rest on a start at frame 0.
    t.StepFrames(7);
    auto* r = MakeRunner(&log);
    r->StartCoroutine(r->Wait("game", 0.5f));
    t.StepSeconds(1.0);
    runs.push_back(log);
  }
  // 29 steps make only 483343 us, while 30 make 500010 us, so the wait ends at 7 + 30 = 37.
  EXPECT_EQ(runs[0], (Log{"start@7", "end@37"}));  // 30 steps of 16667 us pass 0.5 s
  EXPECT_EQ(runs[1], runs[0]);
  EXPECT_EQ(runs[2], runs[0]);
}

}  // namespace
