/*
 * Turns the transform stored by Awake; until Awake has run, Update does nothing.
 */
#include "framework/widgets/auto_rotate.h"

#include "engine/core/time.h"

namespace ZelkFramework {

void AutoRotate::Update() {
  if (_transform)
    _transform->SetLocalRotation(_transform->localRotation() - Speed * engine::Time::deltaTime());
}

}  // namespace ZelkFramework
