// The settings popup, opened from the home screen: sound, music and vibration switches (each an
// on/off switch widget that plays the click and keeps its key-value entry) and close. The
// language row is taken out: the game offers no language choice.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"

namespace engine::ui {
class Button;
}

class SettingPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  SettingPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  engine::Ref<engine::ui::Button> ButtonSound, ButtonMusic, ButtonVibration, ButtonClose;
  engine::Ref<engine::ui::Button> LanguageButton_EN, LanguageButton_CN, LanguageButton_JP,
      LanguageButton_KR;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void HandleSafeChoice() override;

  // Sets the texts' language; nothing calls it.
  static void SwitchLanguage(const std::string& lang);
};
