/*
 * Moves the dot in a straight line toward _targetOffset each frame, drawing a new random offset
 * once it is close enough.
 */
#include "framework/widgets/dot_effect.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/widgets/layout_paths.h"

namespace ZelkFramework {

void DotEffect::BindLayout(engine::ui::LayoutBinder& b) { BindPathProperty(b, "Dot", Dot); }

void DotEffect::Update() {
  if (!Dot) return;
  engine::Vec3 p = Dot->localPosition();
  engine::Vec2 toTarget{_targetOffset.x - p.x, _targetOffset.y - p.y};
  if (toTarget.Length() <= kArrived) {
    _targetOffset = {engine::Random::Range(-kRange, kRange), engine::Random::Range(-kRange, kRange),
                     0};
    toTarget = {_targetOffset.x - p.x, _targetOffset.y - p.y};
  }
  float step = kSpeed * engine::Time::deltaTime();
  float distance = toTarget.Length();
  // A step that would overshoot lands on the target instead, which also avoids dividing by zero.
  // With a step of 0.002 and 0.05 to go, the move is 0.04 of the way.
  engine::Vec2 move = distance <= step || distance <= 0 ? toTarget : toTarget * (step / distance);
  Dot->SetLocalPosition({p.x + move.x, p.y + move.y, 0});
}

}  // namespace ZelkFramework
