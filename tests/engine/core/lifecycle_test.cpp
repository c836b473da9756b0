/*
 * Runs small object trees through the App and compares the exact order of the calls they get.
 * Recorder and RecordingModule append a line for each call to one shared Log, so the order between
 * behaviours, modules and routines can be read from a single list. Recorder also writes from its
 * destructor, so a Log has to be declared before the App that frees the objects. The later tests
 * look at handles to destroyed objects, searches by name and type, and the order of siblings.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace {

using engine::App;
using engine::Behaviour;
using engine::GameObject;
using engine::Object;
using engine::Ref;

using Log = std::vector<std::string>;

// Writes every call it gets, prefixed by its name.
struct Recorder : Behaviour {
  // Borrowed; it has to outlive the component.
  Log* log;
  std::string tag;
  Recorder(Log* l, std::string t) : log(l), tag(std::move(t)) {}
  // Sets the release of the memory apart from OnDestroy, which comes earlier.
  ~Recorder() override { log->push_back(tag + ".freed"); }
  void Awake() override { log->push_back(tag + ".Awake"); }
  void OnEnable() override { log->push_back(tag + ".OnEnable"); }
  void Start() override { log->push_back(tag + ".Start"); }
  void Update() override { log->push_back(tag + ".Update"); }
  void LateUpdate() override { log->push_back(tag + ".LateUpdate"); }
  void OnDisable() override { log->push_back(tag + ".OnDisable"); }
  void OnDestroy() override { log->push_back(tag + ".OnDestroy"); }
  void OnApplicationPause(bool p) override { log->push_back(tag + (p ? ".Pause" : ".Resume")); }
  void OnApplicationFocus(bool f) override { log->push_back(tag + (f ? ".Focus" : ".Blur")); }
  void OnApplicationQuit() override { log->push_back(tag + ".Quit"); }
};

// A module that writes its turns, with the frame count it sees.
struct RecordingModule : engine::AppModule {
  Log* log;
  explicit RecordingModule(Log* l) : log(l) {}
  // The count here is still that of the frame before: the second frame logs input(1) and then
  // Update(2).
  void PollInput() override {
    log->push_back("input(" + std::to_string(engine::Time::frameCount()) + ")");
  }
  void AfterRoutines() override { log->push_back("tweens"); }
  void Render() override { log->push_back("render"); }
  void EndFrame() override { log->push_back("endframe"); }
};

// Its Update and LateUpdate write without the tag; the other calls still come from Recorder.
struct FrameProbe : Recorder {
  using Recorder::Recorder;
  void Update() override {
    log->push_back("Update(" + std::to_string(engine::Time::frameCount()) + ")");
    // Only the first frame sets things up, so the second shows the plain loop plus the routine
    // that resumes in it.
    if (engine::Time::frameCount() == 1) {
      StartCoroutine(Next());
      StartCoroutine(EndOfFrame());
      auto* doomed = GameObject::Create("doomed")->AddComponent<Recorder>(log, "doomed");
      log->clear();  // only the frame itself is of interest
      // Comes after the clear, so OnDisable and OnDestroy open the log of this frame. The object
      // is freed only after the modules' EndFrame.
      Object::Destroy(doomed->gameObject());
    }
  }
  void LateUpdate() override { log->push_back("LateUpdate"); }
  // Started in frame 1, it resumes in frame 2, after the updates and before the tweens.
  engine::Routine Next() {
    co_await engine::NextFrame();
    log->push_back("routine");
  }
  // Resumes in the frame that started it, after the modules have rendered and before their
  // EndFrame.
  engine::Routine EndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    log->push_back("endofframe-routine");
  }
};

TEST(FrameLoop, RunsItsStepsInOrder) {
  Log log;  // outlives the app, which writes to it as it ends
  App app;
  app.AddModule(std::make_unique<RecordingModule>(&log));
  GameObject::Create("probe")->AddComponent<FrameProbe>(&log, "probe");
  app.Step();  // frame 1: starts the routines, destroys "doomed" (the log restarts there)
  Log frame1 = log;
  log.clear();
  app.Step();
  EXPECT_EQ(frame1, (Log{"doomed.OnDisable", "doomed.OnDestroy", "tweens", "LateUpdate", "render",
                         "endofframe-routine", "endframe", "doomed.freed"}));
  EXPECT_EQ(
      log, (Log{"input(1)", "Update(2)", "routine", "tweens", "LateUpdate", "render", "endframe"}));
}

// Each script drives a fresh App, and the whole log is compared, so a call too many fails as
// surely as a missing one.
TEST(Lifecycle, CallsComeInOrder) {
  struct Case {
    const char* name;
    std::function<void(App&, Log&)> script;
    Log expected;
  } cases[] = {
      {"added to an active object, stepped, destroyed",
       [](App& app, Log& log) {
         auto* go = GameObject::Create("a");
         go->AddComponent<Recorder>(&log, "a");
         // Two frames show that Start comes once while the updates repeat.
         app.StepFrames(2);
         Object::Destroy(go);
         // Destroy alone does not free the object; the end of this frame does.
         app.Step();
       },
       {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate",
        "a.OnDisable", "a.OnDestroy", "a.freed"}},
      {"added to an inactive object, which is activated later",
       [](App& app, Log& log) {
         auto* go = GameObject::Create("a");
         // Has to come before AddComponent: on an active object Awake and OnEnable would run at
         // once.
         go->SetActive(false);
         go->AddComponent<Recorder>(&log, "a");
         app.Step();
         // A marker: the expected log has nothing before it, so the step on the inactive object
         // made no calls.
         log.push_back("--");
         go->SetActive(true);
         app.Step();
       },
       {"--", "a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
      {"disabled behaviour: awake, but no enable or start until enabled",
       [](App& app, Log& log) {
         auto* go = GameObject::Create("a");
         go->SetActive(false);
         auto* r = go->AddComponent<Recorder>(&log, "a");
         // Disabled while the object is still inactive, so the activation below finds it disabled
         // and runs Awake alone.
         r->SetEnabled(false);
         go->SetActive(true);
         app.Step();
         log.push_back("--");
         r->SetEnabled(true);
         app.Step();
       },
       {"a.Awake", "--", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
      {"parent deactivated and activated again: no second awake or start",
       [](App& app, Log& log) {
         auto* parent = GameObject::Create("p");
         GameObject::Create("c", parent)->AddComponent<Recorder>(&log, "c");
         app.Step();
         // The child's own active flag is not touched; the parent's state alone brings it
         // OnDisable and later OnEnable.
         parent->SetActive(false);
         app.Step();
         parent->SetActive(true);
         app.Step();
       },
       {"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate", "c.OnDisable", "c.OnEnable",
        "c.Update", "c.LateUpdate"}},
      {"destroyed before it was ever active: no calls at all",
       [](App& app, Log& log) {
         auto* go = GameObject::Create("a");
         go->SetActive(false);
         go->AddComponent<Recorder>(&log, "a");
         // It never woke, so there is nothing to disable or destroy by call; only the memory is
         // freed.
         Object::Destroy(go);
         app.Step();
       },
       {"a.freed"}},
      {"a destroyed parent takes its children, parent first",
       [](App& app, Log& log) {
         auto* parent = GameObject::Create("p");
         parent->AddComponent<Recorder>(&log, "p");
         GameObject::Create("c", parent)->AddComponent<Recorder>(&log, "c");
         log.clear();
         // The calls go to the parent first, but the memory goes the other way: the child is freed
         // before the parent.
         Object::Destroy(parent);
         app.Step();
       },
       {"p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy", "c.freed", "p.freed"}},
      {"added during an update: started next frame, before its update",
       [](App& app, Log& log) {
         // Its Update logs nothing, which is why the expected list has no "s.Update".
         struct Spawner : Recorder {
           using Recorder::Recorder;
           void Update() override {
             // Awake and OnEnable run in this frame, but Start, Update and LateUpdate wait for
             // frame 2.
             if (engine::Time::frameCount() == 1) gameObject()->AddComponent<Recorder>(log, "late");
           }
         };
         GameObject::Create("a")->AddComponent<Spawner>(&log, "s");
         log.clear();
         app.StepFrames(2);
       },
       {"s.Start", "late.Awake", "late.OnEnable", "s.LateUpdate", "late.Start", "late.Update",
        "s.LateUpdate", "late.LateUpdate"}},
      {"platform notifications: focus, then quit after a pause, quit only once",
       [](App& app, Log& log) {
         GameObject::Create("a")->AddComponent<Recorder>(&log, "a");
         app.Step();
         log.clear();
         app.SendApplicationFocus(false);
         // A repeated state is not passed on: two losses of focus give one "a.Blur".
         app.SendApplicationFocus(false);
         app.SendApplicationPause(true);
         app.SendApplicationPause(false);
         // The app had resumed, so quitting sends a pause first: this is the second "a.Pause" in
         // the list. The second quit adds nothing.
         app.SendApplicationQuit();
         app.SendApplicationQuit();
       },
       {"a.Blur", "a.Pause", "a.Resume", "a.Pause", "a.Quit"}},
  };
  for (const auto& c : cases) {
    Log log;
    Log seen;
    {
      App app;
      c.script(app, log);
      seen = log;  // what the app's end adds (disable, destroy, free) is not part of the case
    }
    EXPECT_EQ(seen, c.expected) << c.name;
  }
}

TEST(Handles, DestroyedObjectsReadAsNoneAtOnce) {
  Log log;  // outlives the app, which writes to it as it ends
  App app;
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", parent);
  auto* r = child->AddComponent<Recorder>(&log, "c");
  Ref<GameObject> parentRef = parent, childRef = child;
  Ref<Recorder> compRef = r;
  // A handle to a base class made from another handle must follow the same object and read as none
  // along with it.
  Ref<Behaviour> baseRef = compRef;
  ASSERT_TRUE(parentRef && childRef && compRef && baseRef);
  EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), r);

  // Only the parent is named, yet the handles to the child and to its component turn empty as
  // well.
  Object::Destroy(parent);
  // Still in memory until the end of the frame, but gone for every test.
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(compRef);
  EXPECT_FALSE(baseRef);
  EXPECT_TRUE(compRef == nullptr);
  EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(GameObject::FindByName("child"), nullptr);
  app.Step();
  // The memory is released by now, and the handle must still answer without reaching into it.
  EXPECT_FALSE(compRef);

  // A single component destroyed: its object stays.
  auto* go = GameObject::Create("keep");
  Ref<Recorder> only = go->AddComponent<Recorder>(&log, "k");
  // Given a component, Destroy takes that component alone.
  Object::Destroy(only.get());
  EXPECT_FALSE(only);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_TRUE(go->IsAlive());
}

TEST(Find, DeepFindIsDepthFirstAndIgnoresCase) {
  App app;
  // The tree is Root with A and "item" below it; A holds B, which holds "Item", and "item" holds
  // "Hidden".
  auto* root = GameObject::Create("Root");
  auto* a = GameObject::Create("A", root);
  auto* b = GameObject::Create("B", a);
  auto* deep = GameObject::Create("Item", b);
  auto* shallow = GameObject::Create("item", root);
  auto* hidden = GameObject::Create("Hidden", shallow);
  // "Hidden" becomes inactive through its parent, though its own flag stays on.
  shallow->SetActive(false);
  struct Case {
    const char* name;
    GameObject* expected;
  } cases[] = {
      {"ITEM", deep},                         // A's subtree comes before A's later sibling
      {"b", b},          {"hidden", hidden},  // inactive objects are searched too
      {"Root", nullptr},                      // only below the object
      {"Ite", nullptr},
  };
  for (const auto& c : cases) EXPECT_EQ(root->FindDeepChild(c.name), c.expected) << c.name;
  // Find takes a path with slashes, one child name per part.
  EXPECT_EQ(root->Find("A/B/Item"), deep);
  EXPECT_EQ(root->Find("A/b"), nullptr);  // path finds are exact
  EXPECT_EQ(root->FindChild("item"), shallow);

  struct Tag : engine::Component {};
  hidden->AddComponent<Tag>();
  // Searches by type skip inactive objects unless true is passed, unlike the deep find by name
  // above.
  EXPECT_EQ(GameObject::FindObjectOfType<Tag>(), nullptr);
  EXPECT_EQ(GameObject::FindObjectOfType<Tag>(true), hidden->GetComponent<Tag>());
  EXPECT_EQ(root->GetComponentInChildren<Tag>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Tag>(true), hidden->GetComponent<Tag>());
  // The search upwards begins at the object itself, so its own transform is the answer.
  EXPECT_EQ(hidden->GetComponentInParent<engine::Transform>(true), hidden->transform());
}

TEST(Tree, SiblingOrder) {
  App app;
  auto* p = GameObject::Create("p");
  auto* a = GameObject::Create("a", p);
  auto* b = GameObject::Create("b", p);
  auto* c = GameObject::Create("c", p);
  // Reads the children anew on each call, so one helper serves after every move.
  auto names = [&] {
    std::string s;
    for (auto& k : p->children()) s += k->name();
    return s;
  };
  c->SetAsFirstSibling();
  EXPECT_EQ(names(), "cab");
  c->SetAsLastSibling();
  EXPECT_EQ(names(), "abc");
  // The index counts after the object is taken out: "abc" without a is "bc", and a put in at 1
  // gives "bac".
  a->SetSiblingIndex(1);
  EXPECT_EQ(names(), "bac");
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  b->SetParent(c);
  EXPECT_EQ(names(), "ac");
  EXPECT_EQ(b->parent(), c);
  // Accepting this would close a loop in the tree, as b already sits under c.
  c->SetParent(b);  // under its own child: refused
  EXPECT_EQ(c->parent(), p);
}

}  // namespace
