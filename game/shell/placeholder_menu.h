// The stand-in for a screen the game names but does not have yet: it shows its identifier and
// a close button, so that every push of the screen table opens something and the road through
// the game can be followed.
#pragma once

#include "engine/core/ref.h"
// Before the binder, whose engine::ui::detail would hide engine::detail from the button's events.
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"

class PlaceholderMenu : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  engine::Ref<engine::ui::Text> Title;
  engine::Ref<engine::ui::Button> ButtonClose;

  void BindLayout(engine::ui::LayoutBinder& binder) override;
  void Awake() override;
  void Init(const ZelkFramework::InitParams& initParams) override;
  // The back key closes a placeholder popup; a full-screen one stays.
  void HandleSafeChoice() override;
};
