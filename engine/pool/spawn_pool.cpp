/*
 * Spawns are served from a list of objects made earlier, and something new is made only when no
 * free one fits. Both Spawn overloads boil down to a key pointer and meet in SpawnKey, which scans
 * entries_, then tries the prefab's builder, then the cloner shared by all pools. Despawn clears
 * the entry's flag and parks the object under the pool. Entries stay in the list for good, so the
 * scans check for an object that has gone.
 */
#include "engine/pool/spawn_pool.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {
std::function<GameObject*(const GameObject*, Transform*)>& Cloner() {
  static std::function<GameObject*(const GameObject*, Transform*)> cloner;
  return cloner;
}
}  // namespace

void SpawnPool::SetCloner(std::function<GameObject*(const GameObject*, Transform*)> cloner) {
  Cloner() = std::move(cloner);
}

void SpawnPool::RegisterPrefab(const std::string& name, Builder builder) {
  // Registering a name again swaps the builder but keeps the key, so objects pooled earlier under
  // that name are still handed out.
  for (auto& p : prefabs_)
    if (!p.name.empty() && p.name == name) {
      p.builder = std::move(builder);
      return;
    }
  // A name prefab's key is its own stored name, which lives as long as the pool.
  names_.push_back(std::make_unique<std::string>(name));
  // The string sits behind a unique_ptr, so its address holds when names_ grows and the keys
  // copied into entries_ still match.
  prefabs_.push_back(Prefab{names_.back().get(), name, std::move(builder)});
}

void SpawnPool::RegisterPrefab(const GameObject* templ, Builder builder) {
  for (auto& p : prefabs_)
    if (p.key == templ && p.name.empty()) {
      p.builder = std::move(builder);
      return;
    }
  prefabs_.push_back(Prefab{templ, {}, std::move(builder)});
}

Transform* SpawnPool::Spawn(const std::string& name, Transform* parent) {
  for (const auto& p : prefabs_)
    if (!p.name.empty() && p.name == name) return SpawnKey(p.key, nullptr, name, parent);
  spdlog::error("pool: no prefab named {}", name);
  return nullptr;
}

Transform* SpawnPool::Spawn(const GameObject* templ, Transform* parent) {
  if (!templ || !templ->IsAlive()) {
    spdlog::error("pool: spawn of a missing template");
    return nullptr;
  }
  // A template is its own key; its name serves only the error log.
  return SpawnKey(templ, templ, templ->name(), parent);
}

Transform* SpawnPool::SpawnKey(const void* key, const GameObject* templ, const std::string& label,
                               Transform* parent) {
  GameObject* parentObject = parent ? parent->gameObject() : nullptr;
  for (auto& e : entries_) {
    GameObject* go = e.object.get();
    if (e.key != key || e.spawned || !go) continue;
    e.spawned = true;
    go->SetParent(parentObject, false);
    Transform* t = go->transform();
    // The first pose is put back after reparenting, so moves made during the last use do not carry
    // over. Other state is left as it was.
    t->SetLocalPosition(e.localPosition);
    t->SetLocalRotation(e.localRotation);
    t->SetLocalScale(e.localScale);
    go->SetActive(true);
    return t;
  }
  GameObject* made = nullptr;
  const Prefab* prefab = nullptr;
  for (const auto& p : prefabs_)
    if (p.key == key) prefab = &p;
  // A registered builder wins over the cloner. Name prefabs come with a null template and so never
  // reach the cloner.
  if (prefab && prefab->builder) {
    made = prefab->builder(parent);
  } else if (templ && Cloner()) {
    made = Cloner()(templ, parent);
  }
  if (!made) {
    spdlog::error("pool: cannot make {} (no builder)", label);
    return nullptr;
  }
  // A builder may ignore the parent it was given.
  if (made->parent() != parentObject) made->SetParent(parentObject, false);
  made->SetActive(true);
  Transform* t = made->transform();
  entries_.push_back(
      Entry{key, made, true, t->localPosition(), t->localScale(), t->localRotation()});
  return t;
}

bool SpawnPool::Despawn(Transform* t) {
  if (!t) return false;
  for (auto& e : entries_) {
    if (!e.spawned || e.object.get() != t->gameObject()) continue;
    e.spawned = false;
    t->gameObject()->SetActive(false);
    t->gameObject()->SetParent(gameObject(), false);
    return true;
  }
  return false;
}

void SpawnPool::DespawnAll() {
  // Despawn changes flags but does not resize entries_, which this loop relies on.
  for (auto& e : entries_)
    if (e.spawned && e.object) Despawn(e.object->transform());
}

bool SpawnPool::IsSpawned(const Transform* t) const {
  if (!t) return false;
  for (const auto& e : entries_)
    if (e.spawned && e.object.get() == t->gameObject()) return true;
  return false;
}

// An entry whose object is gone counts neither here nor as despawned.
int SpawnPool::spawnedCount() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [](const Entry& e) { return e.spawned && e.object; }));
}

int SpawnPool::despawnedCount() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [](const Entry& e) { return !e.spawned && e.object; }));
}

}  // namespace engine
