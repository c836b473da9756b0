// Pools of copies of a template object: a copy given back is hidden under its pool and handed
// out again instead of a new one. One pool per template, found by the template's name; the
// pools' objects are kept across scene loads.
//
//   ObjectPool* pool = ObjectPool::CachePool(bulletTemplate, 10);
//   engine::GameObject* bullet = pool->GetObject();
//   bullet->GetComponent<PooledObject>()->ReturnToPool();
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace ZelkFramework {

class ObjectPool : public engine::Behaviour {
 public:
  // Every pool by its key: the template's name followed by " Pool".
  static inline std::map<std::string, engine::Ref<ObjectPool>> sPoolObjs;

  // The template this pool copies ("template" is a keyword here).
  engine::Ref<engine::GameObject> templateObject;
  // Free instances, the next one handed out last.
  std::vector<engine::Ref<engine::GameObject>> availableObjects;

  static std::string PoolKey(const engine::GameObject* templ) { return templ->name() + " Pool"; }
  // The template's pool; a new object of the key's name, kept across scene loads, when it has
  // none (also recorded as the template's own pool when it carries a PooledObject).
  static ObjectPool* GetPool(engine::GameObject* templ);
  // The same, with copies made until the pool holds `cacheNum` free instances.
  static ObjectPool* CachePool(engine::GameObject* templ, int cacheNum);
  // Makes `custompool` the template's pool.
  static void UseCustomPool(engine::GameObject* templ, ObjectPool* custompool);

  // The last free instance, shown; a new copy under the pool when none is left. Instances
  // destroyed while free (with a scene, or with a parent) are passed over.
  engine::GameObject* GetObject();
  // Puts `obj` under the pool, hidden, on the free list (once, however often it is added).
  void AddObject(engine::GameObject* obj);

 private:
  engine::GameObject* MakeCopy();
};

// The component of a pooled template and its copies.
class PooledObject : public engine::Behaviour {
 public:
  engine::Ref<ObjectPool> Pool;
  engine::Ref<ObjectPool> poolInstanceForTemplate;

  // Back to its pool; without one it is destroyed ("I die!" in the log).
  void ReturnToPool();

  // An instance of this template from its pool.
  template <class T>
  T* GetPooledInstance() {
    if (!poolInstanceForTemplate) poolInstanceForTemplate = ObjectPool::GetPool(gameObject());
    engine::GameObject* instance = poolInstanceForTemplate->GetObject();
    return instance ? instance->GetComponent<T>() : nullptr;
  }
};

}  // namespace ZelkFramework
