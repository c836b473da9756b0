// "Popup/DailyRewardPopupV2": the seven day tiles, the claim of today's coins, and the gift
// that days 3 and 7 open before they pay. The cycle itself rolls when the record loads.
#pragma once

#include <array>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"
#include "game/data/daily_reward.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class DailyRewardItem;

class DailyRewardPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  DailyRewardPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  engine::Ref<engine::ui::Text> textGiftValue;
  engine::Ref<engine::GameObject> bgGiftValue;
  engine::Ref<engine::ui::Button> ButtonClose;
  engine::Ref<engine::ui::Button> ButtonClaim;
  std::array<DailyRewardItem*, daily_reward::kDays> DailyRewardItems{};  // in day order
  ::DailyRewardConfig DailyRewardConfig;
  engine::Ref<engine::ui::Image> imgGift;
  engine::Ref<engine::GameObject> imgGiftBox;
  engine::Ref<engine::ui::Image> panelGift;
  int ClaimStep = 0;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Init(const ZelkFramework::InitParams& args) override;
  void Pop() override;
  void HandleSafeChoice() override;

  engine::Routine CoShowGift();

 private:
  void OnClaim();
  void OnClose();
  void Pay();

  engine::RoutineHandle gift_;
};
