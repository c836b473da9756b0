// One interface for animated objects whatever plays them. The base does nothing: its time is
// 0, it knows no clip (-1) and plays nothing; ZFEngineAnimator drives the engine's animator.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "framework/ui/init_params.h"

namespace ZelkFramework {

class ZFBaseAnimator : public engine::Behaviour {
 public:
  // Hooks for animation events and completions; nothing raises them yet.
  std::function<void(const std::string&, const InitParams&)> onAnimTriggerEvent;
  std::function<void(const std::string&)> onAnimCompleteCallback;

  virtual float normalizedTime() const { return 0; }
  // Seconds of the named clip; -1 when there is none.
  virtual float GetAnimDuration(const std::string& /*name*/) const { return -1; }
  virtual bool status() const { return status_; }
  virtual void SetStatus(bool value) { status_ = value; }
  virtual float playSpeed() const { return playSpeed_; }
  virtual void SetPlaySpeed(float value) { playSpeed_ = value; }
  virtual void Play(const std::string& /*animationName*/, bool /*loop*/, bool /*force*/) {}
  virtual void Play(int32_t /*animationId*/, bool /*loop*/, bool /*force*/) {}
  virtual void SetTimeScale(float /*timeScale*/) {}

 protected:
  bool status_ = false;
  float playSpeed_ = 1;
};

}  // namespace ZelkFramework
