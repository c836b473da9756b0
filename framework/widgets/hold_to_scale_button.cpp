/*
 * Swaps the local scale between two values on pointer events. mOnHold is decided at the press and
 * gates enter and exit, so sliding off and back shrinks and enlarges again, while hovering without
 * a press does nothing.
 */
#include "framework/widgets/hold_to_scale_button.h"

#include "engine/ui/button.h"

namespace ZelkFramework {

void HoldToScaleButton::Awake() {
  // Later restores write this value, overriding any scale set after Awake.
  mBaseScale = transform()->localScale();
  mButton = GetComponent<engine::ui::Button>();
}

void HoldToScaleButton::OnPointerDown(engine::ui::PointerEventData&) {
  mOnHold = mButton && mButton->IsInteractable();
  if (mOnHold) transform()->SetLocalScale(ScaleValue);
}

void HoldToScaleButton::OnPointerExit(engine::ui::PointerEventData&) {
  if (mOnHold) transform()->SetLocalScale(mBaseScale);
}

void HoldToScaleButton::OnPointerEnter(engine::ui::PointerEventData&) {
  if (mOnHold) transform()->SetLocalScale(ScaleValue);
}

void HoldToScaleButton::OnPointerUp(engine::ui::PointerEventData&) {
  mOnHold = false;
  transform()->SetLocalScale(mBaseScale);
}

void HoldToScaleButton::OnDisable() {
  mOnHold = false;
  transform()->SetLocalScale(mBaseScale);
}

}  // namespace ZelkFramework
