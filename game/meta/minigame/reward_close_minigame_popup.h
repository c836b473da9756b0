// "Popup/RewardCloseMiniGamePopup": pays the coins and hints won in the minigame since the last
// claim and leaves it: to the next chapter when a level's win offered the duel and there is one,
// else home.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class RewardCloseMiniGamePopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  RewardCloseMiniGamePopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  engine::Ref<engine::ui::Button> buttonClaim;
  engine::Ref<engine::ui::Text> amountCoin, amountHint;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Init(const ZelkFramework::InitParams& args) override;
  void HandleSafeChoice() override { OnClaim(); }

  void OnClaim();
  void BackToHome();
};
