/*
 * Accumulates frame time during a hold and clicks the button whenever a full RateTime has built
 * up.
 */
#include "framework/widgets/hold_to_trigger_button.h"

#include "engine/core/time.h"
#include "engine/ui/button.h"

namespace ZelkFramework {

void HoldToTriggerButton::Awake() { mButton = GetComponent<engine::ui::Button>(); }

void HoldToTriggerButton::OnPointerDown(engine::ui::PointerEventData&) {
  mHoldingTime = 0;
  mOnHold = mButton && mButton->IsInteractable();
}

void HoldToTriggerButton::OnPointerUp(engine::ui::PointerEventData&) { mOnHold = false; }

void HoldToTriggerButton::Update() {
  if (!mOnHold || !mButton || !mButton->IsInteractable() || RateTime <= 0) return;
  mHoldingTime += engine::Time::deltaTime();
  if (mHoldingTime >= RateTime) {
    // Subtracting instead of zeroing keeps the average rate: at 0.15, a total of 0.16 clicks and
    // leaves 0.01.
    mHoldingTime -= RateTime;
    mButton->Click();
  }
}

}  // namespace ZelkFramework
