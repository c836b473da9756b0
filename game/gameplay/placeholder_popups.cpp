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
  hold_ = LevelPlayHold(HoldKind());
  hold_.Begin();
}

void PlaceholderPopup::Pop() {
  hold_.End();
  BaseUIMenu::Pop();
}

void PlaceholderPopup::HandleSafeChoice() {
  if (Button) Button->Click();
}

void PlaceholderActionPopup::Init(const ZelkFramework::InitParams& args) {
  PlaceholderPopup::Init(args);
  // The floor information popup gets its action after the floor.
  onClose_ = nullptr;
  for (size_t i = 0; i < args.size() && !onClose_; ++i)
    if (const auto* action = ZelkFramework::ArgPtr<std::function<void()>>(args, i))
      onClose_ = *action;
}

void PlaceholderActionPopup::OnButton() {
  auto action = std::move(onClose_);
  onClose_ = nullptr;
  Pop();
  if (action) action();
}
