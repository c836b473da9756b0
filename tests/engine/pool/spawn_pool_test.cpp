/*
 * Tests a pool that hands out objects, takes them back and reuses them. Objects come from a
 * builder registered under a name or a template, or from a process-wide cloner when there is no
 * builder. The fixture counts builds, which lets a test tell a reused object from a new one.
 */
#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/pool/spawn_pool.h"

namespace {

struct PoolTest : ::testing::Test {
  // Declared first because members are initialised in this order: the app exists before the
  // initialisers below create objects.
  engine::App app;
  engine::SpawnPool* pool = engine::GameObject::Create("pool")->AddComponent<engine::SpawnPool>();
  engine::Transform* parent = engine::GameObject::Create("parent")->transform();
  int built = 0;
  engine::GameObject* Coin(engine::Transform* under) {
    ++built;
    auto* go = engine::GameObject::Create("coin", under ? under->gameObject() : nullptr);
    go->transform()->SetLocalScale({0.5f, 0.5f, 1});
    return go;
  }
};

TEST_F(PoolTest, SpawnDespawnReuseAndIsSpawned) {
  pool->RegisterPrefab("Coin", [this](engine::Transform* p) { return Coin(p); });
  auto* a = pool->Spawn("Coin", parent);
  auto* b = pool->Spawn("Coin", parent);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->parent(), parent);
  EXPECT_TRUE(pool->IsSpawned(a));
  // The changed scale would show through on reuse if Spawn did not reset it to the built 0.5.
  a->SetLocalScale({3, 3, 3});
  EXPECT_TRUE(pool->Despawn(a));
  EXPECT_FALSE(pool->Despawn(a));  // already back
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(a->parent(), pool->transform());
  EXPECT_FALSE(pool->IsSpawned(a));
  // The next spawn reuses it, reset to how it was first made.
  auto* c = pool->Spawn("Coin", nullptr);
  EXPECT_EQ(c, a);
  // Three spawns but two builds, which shows the third came from the returned objects.
  EXPECT_EQ(built, 2);
  EXPECT_TRUE(c->gameObject()->activeSelf());
  EXPECT_EQ(c->localScale(), engine::Vec3(0.5f, 0.5f, 1));
  EXPECT_EQ(c->parent(), nullptr);
  // Something the pool never made is not its to take back.
  EXPECT_FALSE(pool->Despawn(parent));
  EXPECT_FALSE(pool->IsSpawned(parent));
}

TEST_F(PoolTest, TemplatesDespawnAllAndFailures) {
  auto* templ = engine::GameObject::Create("Scanner");
  pool->RegisterPrefab(templ, [this](engine::Transform* p) { return Coin(p); });
  auto* a = pool->Spawn(templ->transform(), parent);
  auto* b = pool->Spawn(templ->transform(), parent);
  EXPECT_EQ(pool->spawnedCount(), 2);
  pool->DespawnAll();
  EXPECT_EQ(pool->spawnedCount(), 0);
  EXPECT_EQ(pool->despawnedCount(), 2);
  EXPECT_FALSE(pool->IsSpawned(a) || pool->IsSpawned(b));
  // A pooled object destroyed elsewhere is not handed out again.
  engine::Object::Destroy(a->gameObject());
  // Two were idle and one of them is destroyed, so b is the object left to hand out.
  auto* c = pool->Spawn(templ->transform(), parent);
  EXPECT_EQ(c, b);
  EXPECT_EQ(pool->Spawn("Unknown", parent), nullptr);
  auto* other = engine::GameObject::Create("Other");
  EXPECT_EQ(pool->Spawn(other, parent), nullptr);  // no builder and no copier
  engine::SpawnPool::SetCloner(
      [this](const engine::GameObject*, engine::Transform* p) { return Coin(p); });
  EXPECT_NE(pool->Spawn(other, parent), nullptr);
  // The cloner is static and holds this fixture, so it must not outlive the test.
  engine::SpawnPool::SetCloner(nullptr);
}

}  // namespace
