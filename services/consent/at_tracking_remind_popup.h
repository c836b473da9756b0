// The full-screen reminder of how to allow tracking later: the instruction steps grow in one
// a second, then the two buttons; both close it (the scale never blocks a press).
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

class ATTrackingRemindPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  static constexpr float kGrowSeconds = 0.3f;

  ATTrackingRemindPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  engine::Ref<engine::ui::Button> NextButton, ExitButton;
  std::vector<engine::Ref<engine::ui::Image>> instructionImage;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Init(const ZelkFramework::InitParams& initParams) override;
  void HandleSafeChoice() override;
};
