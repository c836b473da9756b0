/*
 * Exercises an object pool that copies a template, the survival of pools and kept objects across
 * scene loads, and a toggle that swaps two panels. The pool tests share a fixture that loads an
 * empty scene and creates the template in it. Copies go from the pool's free list to the caller
 * and come back through their own component, which holds a reference to the pool. Objects and
 * scene changes need frames to be stepped before their effects are checked.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "framework/pool/object_pool.h"
#include "framework/widgets/keep_across_scenes.h"
#include "framework/widgets/switch_panels.h"
#include "framework/widgets/widget_registration.h"

namespace ZelkFramework {
namespace {

using engine::GameObject;
using engine::Ref;

// The pool list is static and outlives each test's app, so it is cleared before anything is
// created; otherwise entries from an earlier test would remain. The scene is loaded before the
// template is made, so that the template belongs to the loaded scene.
class PoolTest : public ::testing::Test {
 protected:
  PoolTest() {
    RegisterFrameworkWidgets();
    ObjectPool::sPoolObjs.clear();
    auto& scenes = t_.app().scenes();
    scenes.Register(0, "First", [](engine::Scene&) {});
    // The object made here is the evidence that the second scene really was loaded.
    scenes.Register(1, "Second", [](engine::Scene&) { GameObject::Create("SecondRoot"); });
    scenes.LoadScene(0);
    templ_ = GameObject::Create("Bullet");
    templ_->AddComponent<PooledObject>();
  }
  engine::testing::TestApp t_;
  GameObject* templ_ = nullptr;
};

TEST_F(PoolTest, PoolsHandOutFreeCopiesFirstAndSkipThoseDestroyedMeanwhile) {
  // All three copies are made up front, inactive and parented to the pool's own object.
  ObjectPool* pool = ObjectPool::CachePool(templ_, 3);
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->gameObject()->name(), "Bullet Pool");
  EXPECT_EQ(ObjectPool::GetPool(templ_), pool);
  // The template is linked to the pool too, which lets its component be asked for instances at the
  // end of this test.
  EXPECT_EQ(templ_->GetComponent<PooledObject>()->Pool.get(), pool);
  ASSERT_EQ(pool->availableObjects.size(), 3u);
  for (auto& free : pool->availableObjects) {
    EXPECT_FALSE(free->activeSelf());
    EXPECT_EQ(free->parent(), pool->gameObject());
    EXPECT_EQ(free->GetComponent<PooledObject>()->Pool.get(), pool);
  }

  // The last free one goes first, shown.
  GameObject* last = pool->availableObjects.back().get();
  GameObject* got = pool->GetObject();
  EXPECT_EQ(got, last);
  EXPECT_TRUE(got->activeSelf());

  // Given back twice, listed once.
  got->GetComponent<PooledObject>()->ReturnToPool();
  // The list went from 3 to 2 and back to 3. A second entry for the same object would let the pool
  // hand it to two callers at once.
  pool->AddObject(got);
  EXPECT_EQ(pool->availableObjects.size(), 3u);
  EXPECT_FALSE(got->activeSelf());

  // Free copies destroyed while waiting are passed over; then a new copy is made.
  for (auto& free : pool->availableObjects) engine::Object::Destroy(free.get());
  // The list still holds three references to dead objects after this frame, and GetObject has to
  // discard them itself.
  t_.Step();
  GameObject* fresh = pool->GetObject();
  ASSERT_TRUE(engine::IsAlive(fresh));
  EXPECT_TRUE(fresh->activeSelf());
  EXPECT_EQ(fresh->parent(), pool->gameObject());
  // The dead entries are gone, and the new copy isn't listed because it is in use.
  EXPECT_TRUE(pool->availableObjects.empty());

  // The template's own component asks its pool.
  EXPECT_NE(templ_->GetComponent<PooledObject>()->GetPooledInstance<PooledObject>(), nullptr);
}

TEST_F(PoolTest, PoolsAndKeptObjectsOutliveASceneLoad) {
  ObjectPool* pool = ObjectPool::CachePool(templ_, 2);
  // A Ref tests false once its object is destroyed, so these can be checked after the load, where
  // a raw pointer could dangle.
  Ref<ObjectPool> poolRef(pool);
  Ref<GameObject> kept(GameObject::Create("Kept"));
  GameObject* child = GameObject::Create("Child", kept.get());
  // The component sits on the child, yet the root is expected to survive: keeping one object keeps
  // the whole tree it belongs to.
  child->AddComponent<KeepAcrossScenes>();
  Ref<GameObject> plain(GameObject::Create("Plain"));
  // The component needs this frame to do its work before the load begins.
  t_.Step();
  EXPECT_EQ(child->GetComponent<KeepAcrossScenes>(), nullptr);  // it removes itself

  t_.app().scenes().LoadSceneAsync(1);
  // The load is asynchronous, so its results are checked only after these frames.
  t_.StepFrames(2);
  EXPECT_FALSE(plain);
  ASSERT_TRUE(kept);
  ASSERT_TRUE(poolRef);
  // The free copies survive because they are children of the pool's object.
  EXPECT_EQ(poolRef->availableObjects.size(), 2u);
  EXPECT_EQ(GameObject::FindByName("Kept"), kept.get());
  EXPECT_NE(GameObject::FindByName("SecondRoot"), nullptr);
  // A child taken out of a kept tree stays with the kept objects.
  child->SetParent(nullptr);
  t_.app().scenes().LoadSceneAsync(0);
  t_.StepFrames(2);
  EXPECT_TRUE(engine::IsAlive(child));
}

TEST_F(PoolTest, AnInstanceWithoutAPoolIsDestroyed) {
  GameObject* loose = GameObject::Create("Loose");
  loose->AddComponent<PooledObject>()->ReturnToPool();
  // No frame is stepped first: a destroyed object stops counting as alive at once.
  EXPECT_FALSE(engine::IsAlive(loose));
  EXPECT_TRUE(t_.log().Contains("I die!"));
}

TEST(SwitchPanelsTest, TheToggleShowsOnePanelOrTheOther) {
  engine::testing::TestApp t;
  engine::testing::UiHarness ui(t.app());
  auto* canvas = GameObject::Create<engine::ui::RectTransform>("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  auto* switcher = GameObject::Create<engine::ui::RectTransform>("Switch", canvas);
  // The rect needs a size for the click to land on.
  engine::ui::RectOf(switcher)->SetSizeDelta({200, 100});
  switcher->AddComponent<engine::ui::Image>();
  auto* toggle = switcher->AddComponent<engine::ui::Toggle>();
  auto* check = GameObject::Create<engine::ui::RectTransform>("Check", switcher);
  toggle->SetGraphic(check->AddComponent<engine::ui::Image>());
  auto* menu = GameObject::Create("Menu", canvas);
  auto* panel = GameObject::Create("Panel", canvas);
  auto* panels = switcher->AddComponent<SwitchPanels>();
  // The toggle's on state shows Menu and hides Panel; off does the reverse.
  panels->Menu = menu;
  panels->Panel = panel;
  t.Step();

  EXPECT_FALSE(check->GetComponent<engine::ui::Image>()->enabled());
  ASSERT_TRUE(ui.Click("Canvas/Switch"));
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(check->GetComponent<engine::ui::Image>()->enabled());
  EXPECT_TRUE(menu->activeSelf());
  EXPECT_FALSE(panel->activeSelf());
  // This blocks clicks only; setting the value from code below still works and still switches the
  // panels.
  toggle->SetInteractable(false);
  ui.Click("Canvas/Switch");
  EXPECT_TRUE(toggle->isOn());
  toggle->SetIsOn(false);
  EXPECT_FALSE(menu->activeSelf());
  EXPECT_TRUE(panel->activeSelf());
}

}  // namespace
}  // namespace ZelkFramework
