// "Popup/MinigameRockWinPopup": a minigame level won. It shows the pending coins and hints (the
// duel advanced them when the level was won), and leads to the reward popup, or, after a video,
// on to the next level with the rewards still pending.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class MinigameRockWinPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  MinigameRockWinPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  engine::Ref<engine::ui::Button> buttonClaim, buttonWatch;
  engine::Ref<engine::ui::Text> amountCoin, amountHint;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Init(const ZelkFramework::InitParams& args) override;
  void HandleSafeChoice() override { OnClaim(); }

  void OnClaim();
  void UseAds();
};
