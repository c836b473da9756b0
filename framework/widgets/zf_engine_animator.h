// The animator interface over the engine's animator on the same object (taken when this is
// created). States are named by engine::StringHash32 of their names. A forced play restarts
// the state from its beginning; an unforced one leaves a state that already plays running.
#pragma once

#include "engine/core/ref.h"
#include "framework/widgets/zf_base_animator.h"

namespace engine {
class Animator;
}

namespace ZelkFramework {

class ZFEngineAnimator : public ZFBaseAnimator {
 public:
  engine::Ref<engine::Animator> mAnimator;

  // The normalised time of the current state (1.5: halfway through its second pass).
  float normalizedTime() const override;
  float GetAnimDuration(const std::string& name) const override;
  bool status() const override;
  void SetStatus(bool value) override;
  float playSpeed() const override;
  void SetPlaySpeed(float value) override;
  void Play(const std::string& animationName, bool loop, bool force) override;
  // `loop` is the state's own business.
  void Play(int32_t animationId, bool loop, bool force) override;

  void Awake() override;
};

}  // namespace ZelkFramework
