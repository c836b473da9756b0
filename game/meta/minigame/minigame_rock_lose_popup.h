// "Popup/MinigameRockLosePopup": a minigame level lost. A 5-second countdown (each tap on the
// background takes a second off) leads out: to the reward popup while coins are pending, to the
// next chapter when a level's win offered the duel, else home. Replay starts the same level again.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class MinigameRockLosePopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  static constexpr float MaxAdsWaitTime = 5.0f;
  static constexpr float MaxExitWaitTime = 2.0f;

  MinigameRockLosePopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  engine::Ref<engine::ui::Button> buttonRePlay, buttonBackground;
  engine::Ref<engine::ui::Image> imageCountdown;
  engine::Ref<engine::ui::Text> textCountdown;
  float mRemainTime = -1;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Init(const ZelkFramework::InitParams& args) override;
  void Update() override;
  // The back key waits for the countdown, as the player must.
  void HandleSafeChoice() override {}

  void CountdownTime();
  void OnClickBackground();
  void OnReplay();
  void BackToHome();

 private:
  void ShowRemain();
  void TimeUp();
  bool shaken_ = false;
};
