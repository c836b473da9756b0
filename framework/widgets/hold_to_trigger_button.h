// Repeats a button's click while it is held: every "RateTime" seconds of game time (default
// 0.15; it stops while the game is paused) at most one click a frame, the remainder carried
// over, then the button's own click on release as usual. A hold ends on release and when the
// component is disabled.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "engine/ui/pointer_events.h"
#include "framework/ui/base_ui_comp.h"

namespace engine::ui {
class Button;
}

namespace ZelkFramework {

class HoldToTriggerButton : public BaseUIComp,
                            public engine::ui::LayoutBound,
                            public engine::ui::PointerDownHandler,
                            public engine::ui::PointerUpHandler {
 public:
  float RateTime = 0.15f;
  engine::Ref<engine::ui::Button> mButton;
  bool mOnHold = false;
  float mHoldingTime = 0;

  void OnPointerDown(engine::ui::PointerEventData& e) override;
  void OnPointerUp(engine::ui::PointerEventData& e) override;

  void BindLayout(engine::ui::LayoutBinder& b) override { b.Value("RateTime", RateTime); }
  void Awake() override;
  void Update() override;
  // A button disabled mid-hold never sees its release; it must not go on clicking later.
  void OnDisable() override { mOnHold = false; }
};

}  // namespace ZelkFramework
