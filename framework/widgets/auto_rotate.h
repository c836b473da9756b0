// Spins its object clockwise about z at Speed degrees a second of game time (loading spinners).
// Layout property: "Speed".
#pragma once

#include "engine/core/object.h"
#include "engine/ui/layout_binder.h"

namespace ZelkFramework {

class AutoRotate : public engine::Behaviour, public engine::ui::LayoutBound {
 public:
  float Speed = 300;

  void BindLayout(engine::ui::LayoutBinder& b) override { b.Value("Speed", Speed); }
  void Awake() override { _transform = transform(); }
  void Update() override;

 private:
  engine::Transform* _transform = nullptr;
};

}  // namespace ZelkFramework
