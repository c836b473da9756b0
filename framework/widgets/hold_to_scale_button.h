// Enlarges a button while it is pressed: to "ScaleValue" (default 1.2) while the finger holds
// it and stays over it, back to the scale it had when created on release, on leaving it, and
// when the component is disabled. A press on a button that is not interactable changes
// nothing. Use it instead of the button's own press scale (leave "pressedScale" at 1).
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "engine/ui/pointer_events.h"
#include "framework/ui/base_ui_comp.h"

namespace engine::ui {
class Button;
}

namespace ZelkFramework {

class HoldToScaleButton : public BaseUIComp,
                          public engine::ui::LayoutBound,
                          public engine::ui::PointerDownHandler,
                          public engine::ui::PointerUpHandler,
                          public engine::ui::PointerEnterHandler,
                          public engine::ui::PointerExitHandler {
 public:
  engine::Vec3 ScaleValue{1.2f, 1.2f, 1.2f};
  engine::Vec3 mBaseScale{1, 1, 1};
  bool mOnHold = false;
  engine::Ref<engine::ui::Button> mButton;

  void OnPointerDown(engine::ui::PointerEventData& e) override;
  void OnPointerUp(engine::ui::PointerEventData& e) override;
  void OnPointerEnter(engine::ui::PointerEventData& e) override;
  void OnPointerExit(engine::ui::PointerEventData& e) override;

  void BindLayout(engine::ui::LayoutBinder& b) override { b.Value("ScaleValue", ScaleValue); }
  void Awake() override;
  void OnDisable() override;
};

}  // namespace ZelkFramework
