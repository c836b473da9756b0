/*
 * Checks three kinds of shared instance: a component that is found or created on first access, a
 * component that registers itself when it wakes and is not created by access, and a plain object
 * that needs no app. The component tests each create their own App, but the accessors are static
 * and shared between tests. Tests that begin by expecting no instance therefore rely on the end of
 * an earlier App having left none valid.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "framework/singleton.h"

namespace {

using ZelkFramework::ManualSingletonComponent;
using ZelkFramework::Singleton;
using ZelkFramework::SingletonComponent;

// Counts its wake-ups so a test can tell that creation woke it exactly once.
struct Radio : SingletonComponent<Radio> {
  int awakeCount = 0;
  void Awake() override { ++awakeCount; }
};

struct Keeper : ManualSingletonComponent<Keeper> {
  bool ownAwake = false;
  void Awake() override {
    // This override replaces the base Awake, which does the registering, so it must call it;
    // otherwise I() would keep returning null.
    ManualSingletonComponent::Awake();
    ownAwake = true;
  }
};

int CountObjectsNamed(const std::string& name) {
  int n = 0;
  // Goes through transforms because each object has one, so an object is counted once whatever
  // components it carries.
  for (auto* r : engine::GameObject::FindObjectsOfType<engine::Transform>(true))
    if (r->gameObject()->name() == name) ++n;
  return n;
}

TEST(SingletonComponent, CreatesOneNamedObjectOnFirstUse) {
  engine::App app;
  EXPECT_FALSE(Radio::IsInstanceValid());
  Radio* first = Radio::I();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "[@Radio]");
  EXPECT_EQ(first->awakeCount, 1);
  EXPECT_EQ(Radio::I(), first);
  EXPECT_EQ(Radio::instance(), first);
  EXPECT_EQ(CountObjectsNamed("[@Radio]"), 1);
  EXPECT_TRUE(Radio::IsInstanceValid());
}

TEST(SingletonComponent, TakesTheFirstSceneObjectAndKeepsIt) {
  engine::App app;
  auto* a = engine::GameObject::Create("a")->AddComponent<Radio>();
  auto* b = engine::GameObject::Create("b")->AddComponent<Radio>();
  EXPECT_FALSE(Radio::IsInstanceValid());  // nothing searched yet
  EXPECT_EQ(Radio::I(), a);
  // With b now ahead of a, a fresh search could pick b. Still getting a shows that the first
  // answer is kept.
  b->gameObject()->SetAsFirstSibling();
  EXPECT_EQ(Radio::I(), a);
  // The extra component is left alone, not destroyed.
  EXPECT_TRUE(b->IsAlive());
  EXPECT_EQ(CountObjectsNamed("[@Radio]"), 0);
}

TEST(SingletonComponent, DestroyedInstanceCountsAsAbsent) {
  engine::App app;
  auto* inactive = engine::GameObject::Create("off");
  inactive->SetActive(false);
  inactive->AddComponent<Radio>();
  Radio* first = Radio::I();
  EXPECT_EQ(first->gameObject()->name(), "[@Radio]");  // the inactive one is not taken
  engine::Object::Destroy(first->gameObject());
  // No frame is stepped after Destroy, so the instance must stop counting as valid at once, even
  // though its address was stored.
  EXPECT_FALSE(Radio::IsInstanceValid());
  Radio* second = Radio::I();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_TRUE(second->IsAlive());
}

TEST(SingletonComponent, OffMainThreadReadsButNeverCreates) {
  engine::App app;
  // A non-null marker, never dereferenced: finding null afterwards proves that the worker thread
  // really stored its result. Joining before the read keeps the two threads from racing.
  Radio* fromWorker = reinterpret_cast<Radio*>(1);
  std::thread([&] { fromWorker = Radio::I(); }).join();
  EXPECT_EQ(fromWorker, nullptr);
  EXPECT_EQ(CountObjectsNamed("[@Radio]"), 0);

  Radio* made = Radio::I();
  std::thread([&] { fromWorker = Radio::I(); }).join();
  EXPECT_EQ(fromWorker, made);
}

// A manager that reads its own accessor while it wakes must not make a second object.
struct SelfReader : SingletonComponent<SelfReader> {
  SelfReader* seenInAwake = nullptr;
  // Runs while the outer I() is still creating this component, so the inner call has to find the
  // one being made.
  void Awake() override { seenInAwake = I(); }
};

TEST(SingletonComponent, AccessFromItsOwnAwakeFindsItself) {
  engine::App app;
  SelfReader* made = SelfReader::I();
  EXPECT_EQ(made->seenInAwake, made);
  EXPECT_EQ(CountObjectsNamed("[@SelfReader]"), 1);
}

TEST(ManualSingletonComponent, FirstRegistersLaterOnesAreIgnored) {
  engine::App app;
  EXPECT_EQ(Keeper::I(), nullptr);  // read before any object woke
  auto* first = engine::GameObject::Create("k1")->AddComponent<Keeper>();
  auto* second = engine::GameObject::Create("k2")->AddComponent<Keeper>();
  EXPECT_TRUE(first->ownAwake);
  EXPECT_EQ(Keeper::I(), first);
  EXPECT_EQ(Keeper::instance(), first);

  // Destroying a component that never became the instance must not clear the one that did.
  engine::Object::Destroy(second->gameObject());
  EXPECT_EQ(Keeper::I(), first);

  auto* third = engine::GameObject::Create("k3")->AddComponent<Keeper>();
  // The third woke while the first was still registered and was ignored. Losing the first does not
  // promote it, because registration happens only on waking.
  engine::Object::Destroy(first->gameObject());
  EXPECT_EQ(Keeper::I(), nullptr);  // third lives on, unregistered
  EXPECT_FALSE(Keeper::IsInstanceValid());
  EXPECT_TRUE(third->IsAlive());
}

TEST(ManualSingletonComponent, NeverCreatesAndWaitsForActivation) {
  engine::App app;
  auto* go = engine::GameObject::Create("later");
  go->SetActive(false);
  go->AddComponent<Keeper>();
  EXPECT_EQ(Keeper::I(), nullptr);  // not awake while inactive
  // Activation wakes the component within this call, since the instance is expected on the next
  // line with no frame between.
  go->SetActive(true);
  EXPECT_EQ(Keeper::I(), go->GetComponent<Keeper>());
}

struct Counter : Singleton<Counter> {
  int value = 0;
};

// No App is created here: the instance does not depend on one, and the value written on this
// thread must be seen through the same object from another.
TEST(Singleton, OneInstanceForTheRun) {
  Counter::I().value = 7;
  Counter* fromWorker = nullptr;
  std::thread([&] { fromWorker = &Counter::I(); }).join();
  EXPECT_EQ(fromWorker, &Counter::instance());
  EXPECT_EQ(fromWorker->value, 7);
}

}  // namespace
