/*
 * Hands out copies of a template object and takes them back for reuse. A static map leads from a
 * template's key to its pool, and GetObject gives an instance to its user. ReturnToPool brings it
 * back through AddObject, using the Pool reference set when the copy was made. References to
 * destroyed objects test false, and the code relies on this to pass over dead pools and instances.
 */
#include "framework/pool/object_pool.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/ui/layout_loader.h"

namespace ZelkFramework {

using engine::GameObject;

ObjectPool* ObjectPool::GetPool(GameObject* templ) {
  if (!engine::IsAlive(templ)) return nullptr;
  // The key is built from the name alone, so templates need different names to have different
  // pools.
  const std::string key = PoolKey(templ);
  auto it = sPoolObjs.find(key);
  // An entry whose pool has been destroyed fails this test and is replaced by the new pool below.
  if (it != sPoolObjs.end() && it->second) return it->second.get();
  GameObject* holder = GameObject::Create(key);
  engine::DontDestroyOnLoad(holder);
  auto* pool = holder->AddComponent<ObjectPool>();
  pool->templateObject = templ;
  if (auto* pooled = templ->GetComponent<PooledObject>()) pooled->Pool = pool;
  sPoolObjs[key] = pool;
  return pool;
}

ObjectPool* ObjectPool::CachePool(GameObject* templ, int cacheNum) {
  ObjectPool* pool = GetPool(templ);
  if (!pool) return nullptr;
  // Dead references would otherwise count towards cacheNum and leave fewer usable instances than
  // asked for.
  std::erase_if(pool->availableObjects, [](const auto& o) { return !o; });
  while (static_cast<int>(pool->availableObjects.size()) < cacheNum) {
    GameObject* copy = pool->MakeCopy();
    // A failed copy adds nothing to the list, so without this exit the loop would not end.
    if (!copy) break;
    pool->AddObject(copy);
  }
  return pool;
}

void ObjectPool::UseCustomPool(GameObject* templ, ObjectPool* custompool) {
  if (engine::IsAlive(templ)) sPoolObjs[PoolKey(templ)] = custompool;
}

GameObject* ObjectPool::GetObject() {
  while (!availableObjects.empty()) {
    engine::Ref<GameObject> last = availableObjects.back();
    availableObjects.pop_back();
    if (!last) continue;
    last->SetActive(true);
    return last.get();
  }
  return MakeCopy();
}

void ObjectPool::AddObject(GameObject* obj) {
  if (!engine::IsAlive(obj)) return;
  obj->SetParent(gameObject(), false);
  obj->SetActive(false);
  // Listing an object twice would let GetObject hand it to two users at once.
  bool listed = std::any_of(availableObjects.begin(), availableObjects.end(),
                            [&](const auto& o) { return o.get() == obj; });
  if (!listed) availableObjects.emplace_back(obj);
}

GameObject* ObjectPool::MakeCopy() {
  if (!templateObject) {
    spdlog::error("pool '{}' has no template to copy", gameObject()->name());
    return nullptr;
  }
  GameObject* copy = engine::ui::Instantiate(templateObject.get(), gameObject());
  if (!copy) return nullptr;
  if (auto* pooled = copy->GetComponent<PooledObject>()) pooled->Pool = this;
  return copy;
}

void PooledObject::ReturnToPool() {
  if (Pool) {
    Pool->AddObject(gameObject());
    return;
  }
  spdlog::info("I die!");
  engine::Object::Destroy(gameObject());
}

}  // namespace ZelkFramework
