// Plays a sound each time its particle system gives birth: after each frame it looks at the
// youngest living particle, and a particle at least half a second younger than the one seen
// the frame before counts as a birth. Only while sound effects are on. Layout property:
// "Sound" (clip resource path).
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/particle_system.h"
#include "engine/ui/layout_binder.h"

namespace ZelkFramework {

class PlaySoundForParticle : public engine::Behaviour, public engine::ui::LayoutBound {
 public:
  std::string Sound;  // clip resource path
  engine::Ref<engine::ParticleSystem> partSys;
  float lowestLifetime = 99;

  void BindLayout(engine::ui::LayoutBinder& b) override { b.Value("Sound", Sound); }
  void Start() override;
  void LateUpdate() override;
};

}  // namespace ZelkFramework
