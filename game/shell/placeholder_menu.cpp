/*
 * Sets the title on each Init, after the base Init, and wires the close button in Awake; parts the
 * layout did not bind are skipped, and HandleSafeChoice does nothing outside the Popup layer.
 */
#include "game/shell/placeholder_menu.h"

#include "framework/ui/e_ui_layer.h"
#include "framework/widgets/sound_ext.h"

void PlaceholderMenu::BindLayout(engine::ui::LayoutBinder& binder) {
  binder.Bind(Title, "Panel/Title");
  binder.Bind(ButtonClose, "Panel/ButtonClose");
}

void PlaceholderMenu::Awake() {
  if (ButtonClose) ZelkFramework::SoundExt::AddClickListener(ButtonClose.get(), [this] { Pop(); }, this);
}

void PlaceholderMenu::Init(const ZelkFramework::InitParams& initParams) {
  BaseUIMenu::Init(initParams);
  if (Title) Title->SetText(UIIdentifier);
}

void PlaceholderMenu::HandleSafeChoice() {
  if (_UILayer == ZelkFramework::eUILayer::Popup) Pop();
}
