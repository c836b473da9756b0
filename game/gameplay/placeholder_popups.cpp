/*
 * Runs a one-button popup that holds the level from Init until Pop, so each opening must end in
 * Pop to release the hold.
 */
#include "game/gameplay/placeholder_popups.h"

#include <spdlog/spdlog.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_ext.h"

void PlaceholderPopup::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(Button, "Panel/Button");
  b.Bind(Title, "Panel/Title");
}

void PlaceholderPopup::Awake() {
  if (Button)
    ZelkFramework::SoundExt::AddClickListener(
        Button.get(), [this] { OnButton(); }, this);
}

void PlaceholderPopup::Init(const ZelkFramework::InitParams& args) {
  BaseUIMenu::Init(args);
  if (Title) Title->SetText(UIIdentifier);
  // HoldKind is asked here because a virtual call in the constructor would miss a subclass's
  // override.
  hold_ = LevelPlayHold(HoldKind());
  hold_.Begin();
}

void PlaceholderPopup::Pop() {
  hold_.End();
  BaseUIMenu::Pop();
}

void PlaceholderPopup::HandleSafeChoice() {
  // Clicking the real button keeps this path the same as a player's tap.
  if (Button) Button->Click();
}
