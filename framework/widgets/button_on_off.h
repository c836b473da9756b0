// A switch button for one of the sound service's switches (sound, music, vibration): it shows
// the switch's state with a sprite and a background colour and flips the switch when pressed.
// Layout properties: "type" (0 sound, 1 music, 2 vibration), "OnSprite", "OffSprite",
// "OnColor", "OffColor", and optionally "img" (path of the image showing the sprite; the image
// on the same object when absent).
#pragma once

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_comp.h"

namespace engine::ui {
class Image;
}

namespace ZelkFramework {

enum class ButtonOnOffType : int32_t { Sound = 0, Music = 1, Vibration = 2 };

class ButtonOnOff : public BaseUIComp, public engine::ui::LayoutBound {
 public:
  engine::Ref<engine::ui::Image> _img;    // shows the state sprite
  engine::Ref<engine::ui::Image> _imgBg;  // the image on this object; takes the state colour
  engine::Sprite OnSprite, OffSprite;
  ButtonOnOffType type = ButtonOnOffType::Sound;
  engine::Ref<engine::ui::Button> button;  // the one on this object when not set
  engine::Color OnColor = engine::Color::White();
  engine::Color OffColor = engine::Color::White();

  static bool IsOn(ButtonOnOffType type);
  void UpdateState();
  void SetState(bool isOn);
  // The press: the click sound, the switch flipped (turning vibration on pulses once), the
  // state shown again.
  void OnClick();

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void OnEnable() override { UpdateState(); }
  void Start() override { UpdateState(); }
};

}  // namespace ZelkFramework
