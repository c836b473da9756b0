/*
 * Shows the steps and buttons by scaling them up from zero on staggered delays, set up in Init,
 * while either button closes the popup.
 */
#include "services/consent/at_tracking_remind_popup.h"

#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/widgets/sound_ext.h"

namespace {

void Grow(engine::Transform* t, float delay) {
  if (!t) return;
  // Ends a tween left from an earlier Init, which would otherwise compete for the scale.
  engine::Tweens::Kill(t);
  t->SetLocalScale({0, 0, 0});
  engine::Tweens::Scale(t, 1.0f, ATTrackingRemindPopup::kGrowSeconds).SetDelay(delay);
}

}  // namespace

void ATTrackingRemindPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(NextButton, "Panel/NextButton");
  b.Bind(ExitButton, "Panel/ExitButton");
  b.Bind(instructionImage,
         {"Panel/Steps/Step1/Image", "Panel/Steps/Step2/Image", "Panel/Steps/Step3/Image"});
}

void ATTrackingRemindPopup::Awake() {
  ZelkFramework::SoundExt::AddClickListener(
      NextButton.get(), [this] { Pop(); }, this);
  ZelkFramework::SoundExt::AddClickListener(
      ExitButton.get(), [this] { Pop(); }, this);
}

void ATTrackingRemindPopup::Init(const ZelkFramework::InitParams& initParams) {
  BaseUIMenu::Init(initParams);
  float delay = 0;
  for (const auto& image : instructionImage) {
    if (image) Grow(image->transform(), delay);
    // Advances even for an empty image, so the timing holds: three steps start at 0, 1 and 2
    // seconds, and both buttons at 3.
    delay += 1.0f;
  }
  for (const auto& button : {NextButton, ExitButton})
    if (button) Grow(button->transform(), delay);
}

void ATTrackingRemindPopup::HandleSafeChoice() {
  if (ExitButton) ExitButton->Click();
}
