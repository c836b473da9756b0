/*
 * Steps an App by hand to check the order of behaviour callbacks around a coroutine, then checks
 * how a record turns into JSON and back. The first test gathers callback names in one log and
 * compares the whole sequence at the end. The second compares exact text, then reads a partly bad
 * object.
 */
#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/core/json.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace {

struct Recorder : engine::Behaviour {
  std::vector<std::string>* log;
  explicit Recorder(std::vector<std::string>* l) : log(l) {}
  void Awake() override { log->push_back("Awake"); }
  void OnEnable() override { log->push_back("OnEnable"); }
  void Start() override { log->push_back("Start"); }
  void Update() override { log->push_back("Update"); }
  void LateUpdate() override { log->push_back("LateUpdate"); }
  void OnDisable() override { log->push_back("OnDisable"); }
  void OnDestroy() override { log->push_back("OnDestroy"); }
  engine::Routine Wait(float s) {
    log->push_back("r0");
    co_await engine::WaitForSeconds{s};
    log->push_back("r1");
  }
};

TEST(Smoke, LifecycleAndRoutine) {
  engine::App app;
  std::vector<std::string> log;
  auto* go = engine::GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>(&log);
  engine::Ref<Recorder> ref = r;
  // The routine runs up to its wait before Start is called. At 16667 us a frame, 0.05 s is reached
  // in the third frame (50001 us), so r1 falls between that frame's Update and LateUpdate.
  r->StartCoroutine(r->Wait(0.05f));
  app.StepFrames(4);
  engine::Object::Destroy(go);
  EXPECT_FALSE(ref);
  app.Step();
  std::vector<std::string> want = {"Awake",      "OnEnable",   "r0",         "Start",
                                   "Update",     "LateUpdate", "Update",     "LateUpdate",
                                   "Update",     "r1",         "LateUpdate", "Update",
                                   "LateUpdate", "OnDisable",  "OnDestroy"};
  EXPECT_EQ(log, want);
}

struct Rec {
  int a = 1;
  std::string b = "x";
  std::vector<engine::Vec3> pts;
  engine::SerializableDictionary<std::string, int> d;
};
ENGINE_RECORD(Rec, a, b, pts, d)

TEST(Smoke, Json) {
  Rec r;
  r.pts.push_back({1, 2, 3});
  r.d["k"] = 5;
  std::string t = engine::json::ToText(r);
  EXPECT_EQ(
      t, R"({"a":1,"b":"x","pts":[{"x":1.0,"y":2.0,"z":3.0}],"d":{"_keys":["k"],"_values":[5]}})");
  Rec back;
  // A value of the wrong type does not fail the read: a keeps its default 1 and b is still taken.
  ASSERT_TRUE(engine::json::FromText(R"({"a":"bad","b":"y"})", back));
  EXPECT_EQ(back.a, 1);
  EXPECT_EQ(back.b, "y");
}

}  // namespace
