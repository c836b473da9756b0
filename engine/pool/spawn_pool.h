// A spawning pool: objects made from a registered prefab (a builder, by name or by a template
// object) are handed out under a parent and taken back instead of being destroyed. A taken-back
// object is hidden under the pool's own object and reused by the next spawn of its prefab, with
// the local position, rotation and scale it had when it was first made.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class SpawnPool : public Behaviour {
 public:
  // Makes a new instance under `parent` (or at the scene root for none).
  using Builder = std::function<GameObject*(Transform* parent)>;

  void RegisterPrefab(const std::string& name, Builder builder);
  void RegisterPrefab(const GameObject* templ, Builder builder);
  // How a template without a registered builder is copied (the engine's object copy, when it
  // has one). Without either, spawning that template logs an error and gives none.
  static void SetCloner(
      std::function<GameObject*(const GameObject* templ, Transform* parent)> cloner);

  Transform* Spawn(const std::string& name, Transform* parent = nullptr);
  Transform* Spawn(const GameObject* templ, Transform* parent = nullptr);
  Transform* Spawn(const Transform* templ, Transform* parent = nullptr) {
    return Spawn(templ ? templ->gameObject() : nullptr, parent);
  }
  // False (and nothing happens) for an object this pool did not spawn or already took back.
  bool Despawn(Transform* t);
  void DespawnAll();
  bool IsSpawned(const Transform* t) const;
  int spawnedCount() const;
  int despawnedCount() const;

 private:
  struct Entry {
    const void* key = nullptr;
    Ref<GameObject> object;
    bool spawned = false;
    Vec3 localPosition, localScale{1, 1, 1};
    float localRotation = 0;
  };
  struct Prefab {
    const void* key;
    std::string name;
    Builder builder;
  };
  Transform* SpawnKey(const void* key, const GameObject* templ, const std::string& label,
                      Transform* parent);
  std::vector<Prefab> prefabs_;
  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<std::string>> names_;
};

}  // namespace engine
