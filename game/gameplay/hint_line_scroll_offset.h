// Scrolls a hint line's texture along its path, so the outline reads as moving dashes.
#pragma once

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {
class LineRenderer;
}

class HintLineScrollOffset : public engine::Behaviour {
 public:
  engine::Ref<engine::LineRenderer> Line;
  float Speed = 1;  // texture units per second

  void OnEnable() override;
  void Update() override;
};
