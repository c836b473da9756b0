/*
 * Connects the settings popup to its layout: it binds the buttons by path, gives the close button
 * its handler and takes the language row out as the popup wakes. BindLayout has to run before
 * Awake, which reads the bound buttons.
 */
#include "game/shell/popups/setting_popup.h"

#include "engine/locale/localization.h"
#include "engine/ui/button.h"
#include "framework/widgets/sound_ext.h"

void SettingPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(ButtonSound, "Panel/ButtonSound");
  b.Bind(ButtonMusic, "Panel/ButtonMusic");
  b.Bind(ButtonVibration, "Panel/ButtonVibration");
  b.Bind(ButtonClose, "Panel/ButtonClose");
  b.BindOptional(LanguageButton_EN, "Panel/LanguageRow/LanguageButton_EN");
  b.BindOptional(LanguageButton_CN, "Panel/LanguageRow/LanguageButton_CN");
  b.BindOptional(LanguageButton_JP, "Panel/LanguageRow/LanguageButton_JP");
  b.BindOptional(LanguageButton_KR, "Panel/LanguageRow/LanguageButton_KR");
}

void SettingPopup::Awake() {
  // The switches' own widget plays the click and flips the switch: a second listener here
  // would click twice per press.
  ZelkFramework::SoundExt::AddClickListener(ButtonClose.get(), [this] { Pop(); }, this);
  // The EN button leads to the whole row: its parent holds all four language buttons, so removing
  // that one object removes them together. A layout without the button is left as it is.
  if (LanguageButton_EN) {
    engine::GameObject* row = LanguageButton_EN->transform()->parent()
                                  ? LanguageButton_EN->transform()->parent()->gameObject()
                                  : nullptr;
    if (row) {
      row->SetActive(false);
      engine::Object::Destroy(row);
    }
  }
}

void SettingPopup::HandleSafeChoice() {
  // Goes through the button's own click, so this way out stays the same as a press.
  if (ButtonClose) ButtonClose->Click();
}

void SettingPopup::SwitchLanguage(const std::string& lang) { engine::Localization::SetLanguage(lang); }
