/*
 * Shares one pool through a static reference, which the latest EffectPool to awake replaces.
 */
#include "framework/widgets/effect_pool.h"

namespace ZelkFramework {

void EffectPool::Awake() {
  auto* pool = GetComponent<engine::SpawnPool>();
  if (!pool) pool = gameObject()->AddComponent<engine::SpawnPool>();
  sPool = pool;
}

engine::Routine EffectAutoDespawn::CRDespawn(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  engine::SpawnPool* pool = EffectPool::Pool();
  // The effect may have been returned during the wait, so it is checked first.
  if (pool && pool->IsSpawned(transform())) pool->Despawn(transform());
}

}  // namespace ZelkFramework
