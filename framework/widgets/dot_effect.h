// Lets a dot wander: it drifts toward a random target within 0.1 units of its parent's origin
// at 0.1 units a second, and picks a new target on arrival. Layout property: "Dot" (path of
// the object to move).
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"

namespace ZelkFramework {

class DotEffect : public engine::Behaviour, public engine::ui::LayoutBound {
 public:
  static constexpr float kRange = 0.1f;
  static constexpr float kSpeed = 0.1f;
  static constexpr float kArrived = 0.01f;

  engine::Ref<engine::Transform> Dot;
  engine::Vec3 targetOffset() const { return _targetOffset; }

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Update() override;

 private:
  engine::Vec3 _targetOffset{};
};

}  // namespace ZelkFramework
