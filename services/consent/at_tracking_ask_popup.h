// The full-screen note shown before the platform asks for permission to track the player
// across apps. Next (also the back key) closes it, asks for the permission and records that
// the note was shown, so the start-up never shows it again.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"

namespace engine::ui {
class Button;
}

class ATTrackingAskPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  ATTrackingAskPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  engine::Ref<engine::ui::Button> NextButton;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void HandleSafeChoice() override;

  void OnNext();
};
