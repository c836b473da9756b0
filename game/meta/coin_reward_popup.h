// The coin reward offer after every tenth newly finished level: a rewarded video gives 20
// coins; a decline button grows in after a short delay. The caller's action runs once, by
// whichever way out comes first.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

class CoinRewardPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  static constexpr int32_t kRewardCoins = 20;
  static constexpr float kDeclineDelay = 1.7f;
  static constexpr float kDeclineGrow = 0.3f;

  CoinRewardPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  engine::Ref<engine::ui::Button> ButtonClaim;
  engine::Ref<engine::ui::Button> ButtonNo;
  // The caller's action; may be empty.
  std::function<void()> OnClose;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Init(const ZelkFramework::InitParams& args) override;

  // The reward of the video started while the popup showed `session`: 20 coins always, the
  // action and the close only while that showing is still open.
  void OnReward(uint64_t session);
  uint64_t session() const { return session_; }

 private:
  void OnClaim();
  void OnDecline();
  void RunOnClose();

  // Each push is a session; a reward from an earlier one runs nothing of a later one.
  uint64_t session_ = 0;
};
