// "Popup/BoosterPopup" and "Popup/X2CoinPopup": a floor's two rewarded-video offers, opened
// from its top bar. Each shows its offer, or, while its half hour runs, a countdown read from
// the clock. The booster doubles the floor's earnings; double coins doubles its whole coins,
// which the top bar counts up and claims. Argument: [the floor's FloorController].
#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_menu.h"

namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

class FloorController;

class FloorRewardPopup : public ZelkFramework::BaseUIMenu, public engine::ui::LayoutBound {
 public:
  FloorRewardPopup() { _UILayer = ZelkFramework::eUILayer::Popup; }

  engine::Ref<engine::ui::Button> buttonClose, buttonWatch;
  engine::Ref<engine::ui::Text> textCountdown;
  engine::Ref<engine::GameObject> activeGroup, deActiveGroup;
  engine::Ref<engine::ui::RectTransform> rectTranformCoin;
  engine::Ref<FloorController> controller;

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Init(const ZelkFramework::InitParams& args) override;
  // The back key does nothing: the popup is left by its close button.

  int floorId() const;
  void UpdateState();
  void OnWatch();
  // The countdown while the half hour runs, then the offer again.
  engine::Routine Tick();

 protected:
  // The whole seconds left of this popup's half hour (0 when it is not running).
  virtual int64_t SecondsLeft() const = 0;
  virtual void Watch() = 0;
  virtual void OnCountdownEnded() {}
  virtual engine::Vec2 CoinPlace(bool japanese) const = 0;

 private:
  void PlaceCoin();
  engine::RoutineHandle tick_;
};

class BoosterPopup : public FloorRewardPopup {
 protected:
  int64_t SecondsLeft() const override;
  void Watch() override;
  void OnCountdownEnded() override;
  engine::Vec2 CoinPlace(bool japanese) const override;
};

class X2CoinPopup : public FloorRewardPopup {
 protected:
  int64_t SecondsLeft() const override;
  void Watch() override;
  engine::Vec2 CoinPlace(bool japanese) const override;
};
