/*
 * Connects a button press to a switch held by SoundController and paints the result. The widget
 * keeps no copy of the on/off state: UpdateState reads it from the service through IsOn and hands
 * it to SetState. Awake fills the references that are still unset and subscribes to the button.
 */
#include "framework/widgets/button_on_off.h"

#include <spdlog/spdlog.h>

#include "engine/haptics/haptics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/widgets/layout_paths.h"
#include "framework/widgets/sound_controller.h"
#include "framework/widgets/sound_ext.h"

namespace ZelkFramework {

void ButtonOnOff::BindLayout(engine::ui::LayoutBinder& b) {
  b.Value("type", type);
  b.Value("OnSprite", OnSprite);
  b.Value("OffSprite", OffSprite);
  b.Value("OnColor", OnColor);
  b.Value("OffColor", OffColor);
  BindPathProperty(b, "img", _img);
}

void ButtonOnOff::Awake() {
  _imgBg = GetComponent<engine::ui::Image>();
  // With no separate image set, both references point to one image, which then takes the sprite
  // and the colour.
  if (!_img) _img = _imgBg;
  if (!button) button = GetComponent<engine::ui::Button>();
  if (!button) {
    spdlog::warn("switch button '{}' has no button to listen to", gameObject()->name());
    return;
  }
  // The click sound is part of OnClick, so the plain listener.
  button->onClick.AddListener([this] { OnClick(); }, this);
}

bool ButtonOnOff::IsOn(ButtonOnOffType type) {
  switch (type) {
    case ButtonOnOffType::Sound:
      return SoundController::IsSoundOn();
    case ButtonOnOffType::Music:
      return SoundController::IsMusicOn();
    case ButtonOnOffType::Vibration:
      return SoundController::IsVibration();
  }
  // Reached only by a value outside the three enumerators, which reads as off.
  return false;
}

void ButtonOnOff::UpdateState() { SetState(IsOn(type)); }

void ButtonOnOff::SetState(bool isOn) {
  if (_img) {
    _img->SetSprite(isOn ? OnSprite : OffSprite);
    // Comes after SetSprite because the size is taken from the sprite now shown.
    _img->SetNativeSize();
  }
  if (_imgBg) _imgBg->SetColor(isOn ? OnColor : OffColor);
}

void ButtonOnOff::OnClick() {
  // Requested before the flip, while the old setting still holds.
  SoundExt::PlayClick();
  switch (type) {
    case ButtonOnOffType::Sound:
      SoundController::SetIsSoundOn(!SoundController::IsSoundOn());
      break;
    case ButtonOnOffType::Music:
      SoundController::SetIsMusicOn(!SoundController::IsMusicOn());
      break;
    case ButtonOnOffType::Vibration:
      SoundController::SetIsVibration(!SoundController::IsVibration());
      if (SoundController::IsVibration()) engine::Haptics::LightImpact();
      break;
  }
  UpdateState();
}

}  // namespace ZelkFramework
