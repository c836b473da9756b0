// The effects' spawning pool: the SpawnPool on the EffectPool's object (added when missing),
// published as EffectPool::Pool() when the object is created. EffectAutoDespawn returns a
// spawned effect to it after Duration seconds of game time; an effect the pool did not spawn
// is left where it is.
#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/pool/spawn_pool.h"
#include "engine/ui/layout_binder.h"

namespace ZelkFramework {

class EffectPool : public engine::Behaviour {
 public:
  static engine::SpawnPool* Pool() { return sPool.get(); }
  void Awake() override;

 private:
  static inline engine::Ref<engine::SpawnPool> sPool;
};

class EffectAutoDespawn : public engine::Behaviour, public engine::ui::LayoutBound {
 public:
  float Duration = 1;

  void BindLayout(engine::ui::LayoutBinder& b) override { b.Value("Duration", Duration); }
  void OnEnable() override { StartCoroutine(CRDespawn(Duration)); }

 private:
  engine::Routine CRDespawn(float seconds);
};

}  // namespace ZelkFramework
